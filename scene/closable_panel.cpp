/*
 * Keeps one list of the enabled panels for the whole process and finds the one enabled last. Open
 * and Close only switch the object's active state; OnEnable stamps the panel with the next number
 * and lists it, while OnDisable and the destructor take it out, so the list keeps no pointer to a
 * destroyed panel.
 */
#include "scene/closable_panel.h"

#include <algorithm>
#include <vector>

namespace gigsmith {

namespace {
// The windows that are open now; a window leaves the list when it is hidden or destroyed.
std::vector<ClosablePanel*>& OpenPanels() {
  static std::vector<ClosablePanel*> panels;
  return panels;
}
long next_opening = 0;

void Forget(ClosablePanel* panel) {
  auto& panels = OpenPanels();
  panels.erase(std::remove(panels.begin(), panels.end(), panel), panels.end());
}
}  // namespace

void ClosablePanel::Reflect(engine::TypeBuilder<ClosablePanel>& type) {
  type.Op("Open", &ClosablePanel::Open).Op("Close", &ClosablePanel::Close);
}

ClosablePanel::~ClosablePanel() { Forget(this); }

void ClosablePanel::Open() { gameObject()->SetActive(true); }
void ClosablePanel::Close() { gameObject()->SetActive(false); }
bool ClosablePanel::is_open() const { return gameObject()->activeInHierarchy(); }

void ClosablePanel::OnEnable() {
  opened_at_ = ++next_opening;
  // Removing the panel before adding it keeps it listed once, even if it is enabled twice in a
  // row.
  Forget(this);
  OpenPanels().push_back(this);
}

void ClosablePanel::OnDisable() { Forget(this); }

ClosablePanel* ClosablePanel::Topmost() {
  ClosablePanel* top = nullptr;
  // A listed panel must also be active in the hierarchy to count; of open panels stamped 3, 7 and
  // 5, the one stamped 7 wins.
  for (ClosablePanel* panel : OpenPanels())
    if (panel->is_open() && (top == nullptr || panel->opened_at_ > top->opened_at_)) top = panel;
  return top;
}

}  // namespace gigsmith
