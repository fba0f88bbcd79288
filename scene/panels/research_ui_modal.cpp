/*
 * Keeps one tab index and derives both the button colours and the visible content from it.
 * OnEnable and SwitchTab only set the index and then call UpdateTabs, which repaints everything.
 */
#include "scene/panels/research_ui_modal.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "scene/panels/panel_util.h"

namespace gigsmith {

void ResearchUIModal::Reflect(engine::TypeBuilder<ResearchUIModal>& type) {
  type.Field("TabSwitchers", &ResearchUIModal::TabSwitchers)
      .Field("TabControls", &ResearchUIModal::TabControls)
      .Op("UpdateTabs", &ResearchUIModal::UpdateTabs)
      .Op("SwitchTab", &ResearchUIModal::SwitchTab);
}

void ResearchUIModal::OnEnable() {
  _current_tab = 0;
  UpdateTabs();
}

void ResearchUIModal::SwitchTab(int tab) {
  _current_tab = tab;
  UpdateTabs();
}

void ResearchUIModal::UpdateTabs() {
  // The two lists are walked separately, so their lengths may differ. An index that matches no
  // entry, such as -1, leaves every button light and all contents hidden.
  for (std::size_t i = 0; i < TabSwitchers.size(); ++i) {
    engine::Button* button = TabSwitchers[i];
    if (button == nullptr) continue;
    if (auto* image = button->gameObject()->GetComponent<engine::Image>())
      image->color = static_cast<int>(i) == _current_tab ? kCurrentTabColor : kOtherTabColor;
  }
  for (std::size_t i = 0; i < TabControls.size(); ++i)
    panels::SetShown(TabControls[i], static_cast<int>(i) == _current_tab);
}

}  // namespace gigsmith
