#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace gigsmith {

// The common part of the room objects' action panels: a tap on the object (its 2D collider's
// Tappable) calls ShowActionPanel, which opens the small panel of buttons `ActionUI` and
// replays its animation; the panel's buttons call DoAction of the concrete controller; a
// press anywhere outside the open panel closes it.
class ActionPanelController : public engine::Component {
 public:
  engine::GameObject* ActionUI = nullptr;

  void ShowActionPanel();
  // Hides `panel` while the pointer is held (a touch counts) outside its rectangle on screen.
  void HideIfClickedOutside(engine::GameObject* panel);

 protected:
  template <class T>
  static void ReflectPanel(engine::TypeBuilder<T>& type) {
    type.template Field<engine::GameObject*>("ActionUI", &T::ActionUI)
        .Op("ShowActionPanel", static_cast<void (T::*)()>(&T::ShowActionPanel));
  }

  void Update(float delta_time) override;
  void HidePanel();

  // Whether the panel may open now (the tutorial keeps some closed); true by default.
  virtual bool MayOpen() const { return true; }
  // Sets up the panel's buttons once it is open.
  virtual void AfterOpen() {}
};

}  // namespace gigsmith
