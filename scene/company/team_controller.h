#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace gigsmith {

struct TeamMemeber;

// The windows for the team, on the GameController object beside the controller: the hiring
// window, and for one employee (opened from the seat's card with its place) the details with
// the upgrade, the holiday and the dismissal with their confirmations and notices. The rules
// are the manager's (UpgradeTeam, GoToHolliday, KickOutTeam).
class TeamController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "TeamController";
  static void Reflect(engine::TypeBuilder<TeamController>& type);

  engine::GameObject* EmployerPanel = nullptr;  // the hiring window
  engine::GameObject* EmployerInfoPanel = nullptr;
  engine::Image* EmpAva = nullptr;
  engine::Text* EmpName = nullptr;
  engine::Text* EmpEnergy = nullptr;
  engine::Text* EmpLevel = nullptr;
  engine::Text* EmpSalary = nullptr;
  engine::Text* EmpPower = nullptr;
  engine::Text* EmpUpgradePrice = nullptr;  // the price of the next level, on the upgrade button
  engine::GameObject* EmployerHollydayPanel = nullptr;
  engine::GameObject* EmployerKickPanel = nullptr;
  engine::Text* HolidayName = nullptr;  // the employee the confirmation is about
  engine::Text* KickName = nullptr;
  engine::GameObject* EmployerUpdated = nullptr;
  engine::GameObject* EmployerKicked = nullptr;
  // The portraits; an employee's appearance (skin) shows Avatars[kPortraitOfSkin[skin]].
  std::vector<engine::SpriteRef> Avatars;
  engine::GameObject* BankUI = nullptr;
  engine::AudioSource* UpgradeSound = nullptr;
  engine::AudioSource* PurchaseSound = nullptr;
  engine::AudioSource* DismissalSound = nullptr;

  // The place of the open employee window.
  int _place_tmp = 0;

  static constexpr int kPortraitOfSkin[4] = {2, 0, 1, 3};
  // The index into Avatars of an appearance's portrait; -1 for an appearance without one.
  static int PortraitOf(int skin);

  // `place` is not used: the hiring window chooses among the candidates.
  void AddEmployer(int place);
  void ShowEmployerInfo(int place);
  void UpgradeEmployer();
  void GoToHoliday(int place);
  void ConfirmHolliday();
  void KickEmployer(int place);
  void ConfirmKickout();

 private:
  const TeamMemeber* SeatMember() const;
  void FillInfo();
};

}  // namespace gigsmith
