// The computer's service panels: the store, chatting, playing, the courses, the repair offer
// and the short notices of a repair and of a tuning.

#include "core/game_manager.h"
#include "engine/ui/text.h"
#include "scene/game_controller.h"
#include "scene/scene_util.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

using scene::SetShown;

void GameController::ShowPCUpgrade() { SetShown(PCStore, true); }

void GameController::ShowPCChating() { Manager().GoToChat(); }

void GameController::ShowPCGames() { Manager().GoToPlay(); }

// The courses open only while no work is started; during work the player gets the running work's
// skip panel instead.
void GameController::ShowPCEducation() {
  if (!Model().work_info.work_started) {
    SetShown(PCLearn, true);
    return;
  }
  OpenSkipPanelOfRunningWork();
}

void GameController::ShowPCFix() {
  SetShown(PCFix, true);
  // The price depends on the computer's current tuning, so it is worked out at each opening.
  widgets::SetLabel(PCFIxPrice, "$" + FormatN0(GameManager::RepairPrice(Model().room_state.pc_tune)));
}

// When money is short the bank opens and the repair offer stays, since the second test returns
// before hiding it.
void GameController::RepairPC() {
  const Refusal refusal = Manager().RepairComputer();
  if (refusal == Refusal::NotEnoughMoney) SetShown(BankUI, true);
  if (refusal != Refusal::None) return;
  SetShown(PCFix, false);
  StartRoutine(RPREND());
}

// Shows the same notice as a paid repair, without charging or touching the offer window.
void GameController::RepairEnded() { StartRoutine(RPREND()); }

// The routine gives control back at the wait and hides the notice once kNoticeSeconds have passed.
engine::Routine GameController::RPREND() {
  SetShown(RepairUI, true);
  PlaySound(kSoundUpgrade);
  PlaySound(kSoundPurchase);
  co_await engine::WaitForSeconds(kNoticeSeconds);
  SetShown(RepairUI, false);
}

void GameController::ShowTunePCResult(bool success) { StartRoutine(TPPR(success)); }

engine::Routine GameController::TPPR(bool success) {
  // Chosen once and kept across the wait, so the notice hidden at the end is the one that was
  // shown.
  engine::GameObject* notice = success ? TuneSuccessUI : TuneFailUI;
  SetShown(notice, true);
  PlaySound(success ? kSoundUpgrade : kSoundTuneFail);
  PlaySound(kSoundPurchase);
  co_await engine::WaitForSeconds(kNoticeSeconds);
  SetShown(notice, false);
}

}  // namespace gigsmith
