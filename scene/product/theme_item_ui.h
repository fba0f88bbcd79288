#pragma once

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class Text;
}

namespace gigsmith {

class GameController;

// One product theme on the design screen's theme tab: its name and the button that chooses it.
// It hides itself when the theme does not suit the product type being designed; the design
// screen activates it again each time it shows the tab.
class ThemeItemUI : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ThemeItemUI";
  static void Reflect(engine::TypeBuilder<ThemeItemUI>& type);

  int item = 0;  // index into the catalogue's themes
  engine::Text* Headline = nullptr;
  GameController* GI_Instance = nullptr;  // the design screen sits beside it

  void UpdateItem();
  void Choose();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  EventSubscription locale_changed_;
};

}  // namespace gigsmith
