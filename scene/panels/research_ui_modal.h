#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"

namespace engine {
class Button;
}

namespace gigsmith {

// The research window's tabs: one button and one content object per category. The window
// opens on the first tab; the current tab's button is dark, the others light.
class ResearchUIModal : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ResearchUIModal";
  static void Reflect(engine::TypeBuilder<ResearchUIModal>& type);

  static constexpr engine::Color kCurrentTabColor{0.2823514f, 0.3209708f, 0.4433962f, 1.0f};
  static constexpr engine::Color kOtherTabColor{0.5518868f, 0.5967556f, 0.7358490f, 1.0f};

  std::vector<engine::Button*> TabSwitchers;
  std::vector<engine::GameObject*> TabControls;
  int _current_tab = 0;

  void UpdateTabs();
  void SwitchTab(int tab);

 protected:
  void OnEnable() override;
};

}  // namespace gigsmith
