/*
 * Runs the windows about one employee, all of which share a single remembered place. Opening the
 * details, the holiday or the dismissal stores the place first and then looks up who sits there;
 * the upgrade and both confirmations act on the place stored last. The manager decides whether an
 * upgrade or dismissal goes through, and its answer picks the windows, notices and sounds.
 * Employee data is read from the model at each use and no pointer to it is kept between calls.
 */
#include "scene/company/team_controller.h"

#include <string>

#include "core/game_manager.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene/scene_util.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

using scene::SetShown;
using widgets::SetLabel;
using widgets::Tr;

void TeamController::Reflect(engine::TypeBuilder<TeamController>& type) {
  type.Field("EmployerPanel", &TeamController::EmployerPanel)
      .Field("EmployerInfoPanel", &TeamController::EmployerInfoPanel)
      .Field("EmpAva", &TeamController::EmpAva)
      .Field("EmpName", &TeamController::EmpName)
      .Field("EmpEnergy", &TeamController::EmpEnergy)
      .Field("EmpLevel", &TeamController::EmpLevel)
      .Field("EmpSalary", &TeamController::EmpSalary)
      .Field("EmpPower", &TeamController::EmpPower)
      .Field("EmpUpgradePrice", &TeamController::EmpUpgradePrice)
      .Field("EmployerHollydayPanel", &TeamController::EmployerHollydayPanel)
      .Field("EmployerKickPanel", &TeamController::EmployerKickPanel)
      .Field("HolidayName", &TeamController::HolidayName)
      .Field("KickName", &TeamController::KickName)
      .Field("EmployerUpdated", &TeamController::EmployerUpdated)
      .Field("EmployerKicked", &TeamController::EmployerKicked)
      .Field("Avatars", &TeamController::Avatars)
      .Field("BankUI", &TeamController::BankUI)
      .Field("UpgradeSound", &TeamController::UpgradeSound)
      .Field("PurchaseSound", &TeamController::PurchaseSound)
      .Field("DismissalSound", &TeamController::DismissalSound)
      .Op("AddEmployer", &TeamController::AddEmployer)
      .Op("ShowEmployerInfo", &TeamController::ShowEmployerInfo)
      .Op("UpgradeEmployer", &TeamController::UpgradeEmployer)
      .Op("GoToHoliday", &TeamController::GoToHoliday)
      .Op("ConfirmHolliday", &TeamController::ConfirmHolliday)
      .Op("KickEmployer", &TeamController::KickEmployer)
      .Op("ConfirmKickout", &TeamController::ConfirmKickout);
}

// The bounds check keeps an unknown skin from reading past the table: skin 0 gives portrait 2,
// skin 3 gives 3, and skin 4 or -1 gives -1.
int TeamController::PortraitOf(int skin) {
  return skin >= 0 && skin < static_cast<int>(std::size(kPortraitOfSkin)) ? kPortraitOfSkin[skin] : -1;
}

// Gives null for a missing manager, a place without an entry and a desk nobody occupies, so
// callers need just one test.
const TeamMemeber* TeamController::SeatMember() const {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return nullptr;
  const TeamMemeber* member = scene::AtValue(manager->Model().team.members, _place_tmp);
  return member != nullptr && member->has_employer ? member : nullptr;
}

void TeamController::AddEmployer(int) { SetShown(EmployerPanel, true); }

void TeamController::ShowEmployerInfo(int place) {
  // Stored before the test because SeatMember reads it; a free desk therefore still replaces the
  // remembered place.
  _place_tmp = place;
  if (SeatMember() == nullptr) return;  // the card of a free desk offers no details
  SetShown(EmployerInfoPanel, true);
  FillInfo();
}

void TeamController::FillInfo() {
  const TeamMemeber* m = SeatMember();
  if (m == nullptr) return;
  // An appearance without a portrait keeps the one shown before.
  if (const engine::SpriteRef* portrait = scene::AtValue(Avatars, PortraitOf(m->skin)))
    scene::SetSprite(EmpAva, *portrait);
  SetLabel(EmpName, m->name);
  // Reads as current over maximum, for example "40 / 100".
  SetLabel(EmpEnergy, std::to_string(m->energy) + " / " + std::to_string(m->energy_max));
  SetLabel(EmpLevel, FormatN0(m->level) + " " + Tr("TEAM_PFX1"));
  SetLabel(EmpSalary, "$" + FormatN0(m->salary) + " / " + Tr("TEAM_PFX0"));
  SetLabel(EmpPower, FormatN0(m->power) + " " + Tr("TEAM_PFX2"));
  SetLabel(EmpUpgradePrice, "$" + FormatN0(m->update_price));
}

// A short purse opens the bank and leaves the details open, so the upgrade can be tried again.
// Success closes them as well, so the labels are not refilled here; the next opening reads the new
// level and price.
void TeamController::UpgradeEmployer() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const Refusal refusal = manager->UpgradeTeam(_place_tmp);
  if (refusal == Refusal::NotEnoughMoney) {
    SetShown(BankUI, true);
    return;
  }
  if (refusal != Refusal::None) {
    SetShown(EmployerInfoPanel, false);  // the employee has gone meanwhile
    return;
  }
  scene::ShowAndRestart(EmployerUpdated);
  SetShown(EmployerInfoPanel, false);
  scene::Play(UpgradeSound);
  scene::Play(PurchaseSound);
}

// The name is written before the window appears, and a free desk opens nothing. The holiday itself
// starts only in ConfirmHolliday.
void TeamController::GoToHoliday(int place) {
  _place_tmp = place;
  const TeamMemeber* m = SeatMember();
  if (m == nullptr) return;
  SetLabel(HolidayName, m->name);
  SetShown(EmployerHollydayPanel, true);
}

// The window closes whatever the manager answers, and the answer is not looked at: no notice or
// sound follows from here.
void TeamController::ConfirmHolliday() {
  SetShown(EmployerHollydayPanel, false);
  if (GameManager* manager = GameManager::Instance()) manager->GoToHolliday(_place_tmp);
}

void TeamController::KickEmployer(int place) {
  _place_tmp = place;
  const TeamMemeber* m = SeatMember();
  if (m == nullptr) return;
  SetLabel(KickName, m->name);
  SetShown(EmployerKickPanel, true);
}

// The window closes on a refusal too, but the notice and the sound are kept for a dismissal that
// really happened.
void TeamController::ConfirmKickout() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  // The dismissal raises the seat change, which empties the chair.
  const bool dismissed = manager->KickOutTeam(_place_tmp) == Refusal::None;
  SetShown(EmployerKickPanel, false);
  if (!dismissed) return;
  scene::ShowAndRestart(EmployerKicked);
  scene::Play(DismissalSound);
}

}  // namespace gigsmith
