/*
 * Runs the computer window: one tab index decides which switcher is highlighted and which panel is
 * shown, and the tuning panel gets its labels from the current tune level. OnEnable, SwitchTab and
 * the tune event all lead to UpdateTabs, which redraws everything from `_current_tab` and the game
 * state. TunePC makes the attempt and passes the outcome to the game scene.
 */
#include "widgets/pc_ui_modal.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {
namespace {

// A tuning level as the window counts it: a save file's negative value counts as 0.
int TuneLevelOf(const GameManager& manager) { return std::max(manager.Model().room_state.pc_tune, 0); }

}  // namespace

void PCUIModal::Reflect(engine::TypeBuilder<PCUIModal>& type) {
  type.Field("TabSwitchers", &PCUIModal::TabSwitchers)
      .Field("TabControls", &PCUIModal::TabControls)
      .Field("TuneLevel", &PCUIModal::TuneLevel)
      .Field("TuneChance", &PCUIModal::TuneChance)
      .Field("TunePrice", &PCUIModal::TunePrice)
      .Field("BankUI", &PCUIModal::BankUI)
      .Field("GCInstance", &PCUIModal::GCInstance)
      .Op("SwitchTab", &PCUIModal::SwitchTab)
      .Op("UpdateTabs", &PCUIModal::UpdateTabs)
      .Op("UpdateTune", &PCUIModal::UpdateTune)
      .Op("TunePC", &PCUIModal::TunePC);
}

std::string PCUIModal::ChanceText(int tune) {
  const int chance = GameManager::TuneChance(tune);
  return chance < 0 ? "0%" : std::to_string(chance) + "%";
}

void PCUIModal::OnEnable() {
  // Set before UpdateTabs, which reads it: the window starts on the first tab whichever one was
  // open last.
  _current_tab = 0;
  UpdateTabs();
  // A computer repaired or tuned while the window is open keeps its labels right.
  if (GameManager* manager = GameManager::Instance())
    tune_subscription_ = manager->OnPCTuneChanged.SubscribeScoped(this, &PCUIModal::UpdateTabs);
}

// A disabled window hears no tune changes. It needs none, because OnEnable redraws before
// subscribing again.
void PCUIModal::OnDisable() { tune_subscription_.Reset(); }

void PCUIModal::SwitchTab(int tab) {
  _current_tab = tab;
  UpdateTabs();
}

// Without a manager the computer counts as incomplete, so the tuning tab falls back to the notice.
bool PCUIModal::ComputerComplete() const {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return false;
  const RoomObjectsStates& room = manager->Model().room_state;
  return widgets::InstalledIndex(room.pc_box, manager->game_database.PC_Blocks) != -1 &&
         widgets::InstalledIndex(room.pc_monitor, manager->game_database.PC_Monitors) != -1;
}

void PCUIModal::UpdateTabs() {
  for (std::size_t i = 0; i < TabSwitchers.size(); ++i) {
    engine::Button* tab = TabSwitchers[i];
    if (tab == nullptr) continue;
    if (auto* image = tab->gameObject()->GetComponent<engine::Image>())
      image->color = static_cast<int>(i) == _current_tab ? kSelectedTab : kOtherTab;
  }
  // Tells whether the chosen tab really has a panel on screen. It stays false for an incomplete
  // computer, a null panel or a tab number outside the list.
  bool shown = false;
  for (std::size_t i = 0; i < TabControls.size(); ++i) {
    const int tab = static_cast<int>(i);
    if (tab != _current_tab) {
      widgets::SetShown(TabControls[i], false);
    } else if (tab != kTuningTab) {
      widgets::SetShown(TabControls[i], true);
      shown = TabControls[i] != nullptr;
    } else if (ComputerComplete()) {
      widgets::SetShown(TabControls[i], true);
      UpdateTune();
      shown = TabControls[i] != nullptr;
    }
  }
  // Must follow the loop, which hides the notice's panel like any other unchosen one. With tab 2
  // chosen and no monitor, the loop hides panel 3 and this line shows it again.
  if (!shown && kIncompleteNotice < static_cast<int>(TabControls.size()))
    widgets::SetShown(TabControls[kIncompleteNotice], true);
}

void PCUIModal::UpdateTune() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const int tune = TuneLevelOf(*manager);
  // The label names the level being bought, while chance and price are looked up by the level
  // already held: a stored 0, or a negative value counted as 0, shows "1" but asks for
  // TuneChance(0) and TunePrice(0).
  widgets::SetLabel(TuneLevel, std::to_string(tune + 1));
  widgets::SetLabel(TuneChance, ChanceText(tune));
  widgets::SetLabel(TunePrice, "$" + FormatN0(GameManager::TunePrice(tune)));
}

void PCUIModal::TunePC() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  // Short money leaves the window open behind the bank panel, so the player can try again.
  if (manager->TuneComputer() == Refusal::NotEnoughMoney) {
    widgets::ShowAndRestart(BankUI);
    return;
  }
  // A failed attempt breaks the computer.
  const bool success = !manager->Model().room_state.is_damaged;
  if (GCInstance != nullptr)
    GCInstance->ShowTunePCResult(success);
  else
    engine::Log::Warning(gameObject()->Path() + ": no game scene controller to show the tuning's result");
  gameObject()->SetActive(false);
}

}  // namespace gigsmith
