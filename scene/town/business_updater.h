#pragma once

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace gigsmith {

// On a business's purchase button: the button can be pressed only while the business is not
// owned, and its label says which ("BUSINESS_BUY0" to buy, "BUSINESS_BUY1" owned). It redraws
// when the ownership changes, on start and when the language changes.
class BusinessUpdater : public engine::Component {
 public:
  static constexpr const char* kTypeName = "BusinessUpdater";
  static void Reflect(engine::TypeBuilder<BusinessUpdater>& type);

  int current_business = 0;  // 0 bar, 1 store, 2 consulting
  bool latest_state = false;

  void UpdateState(bool force_update);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update(float delta_time) override;

 private:
  void Redraw() { UpdateState(true); }

  EventSubscription locale_changed_;
  engine::Button* _btn = nullptr;
  engine::Text* _txt = nullptr;
};

}  // namespace gigsmith
