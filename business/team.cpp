// The employees: hire candidates, salaries, energy and holidays, hiring, dismissal, upgrades.
#include <algorithm>
#include <string>

#include "core/action_transaction.h"
#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/core/random.h"

namespace gigsmith {
namespace {

engine::Random& Draw() { return engine::Random::Global(); }

constexpr double kHireExp = 50.0;
constexpr double kUpgradeExp = 50.0;
constexpr int kMoodStep = 10;
// Smaller than kMoodStep, so a working employee still tires with the vinyl, at 5 a tick instead of
// 10.
constexpr int kVinylRelief = 5;

// Energy grows with the level: 2 per level on top of 100.
constexpr int EnergyMaxAt(int level) { return 2 * level + 100; }

// The employee at a seat, or nullptr for an empty seat or an index outside the seats.
template <class Team>
auto Employee(Team& team, int seat) -> decltype(&team.members[0]) {
  // The sign is tested before the cast, since a negative seat would turn into a huge unsigned
  // index. The result points into the members of the team, const or not as the team passed in, and
  // an assignment through it changes the seat itself.
  if (seat < 0 || static_cast<std::size_t>(seat) >= team.members.size()) return nullptr;
  auto& member = team.members[static_cast<std::size_t>(seat)];
  return member.has_employer ? &member : nullptr;
}

bool HasEmptySeat(const TeamInfo& team) {
  return std::any_of(team.members.begin(), team.members.end(), [](const TeamMemeber& m) { return !m.has_employer; });
}

// The name is looked up in the locale of the moment and the result is stored with the candidate,
// not the key.
std::string CandidateName(int skin) {
  // Names 0 to 25 suit appearance 2, names 26 to 50 appearances 0 and 1.
  const int k = skin == 2 ? Draw().Range(0, 26) : Draw().Range(26, 51);
  const std::string key = "TEAM_NAME_" + std::to_string(k);
  return LocalizationManager::TextOrKey(GameManager::locale, key);
}

}  // namespace

void GameManager::ReflectTeamOps(engine::TypeBuilder<GameManager>& type) {
  type.Op("GetTeamState", &GameManager::GetTeamState)
      .Op("UpdateTeamSalary", &GameManager::UpdateTeamSalary)
      .Op("UpdateTeamMood", &GameManager::UpdateTeamMood)
      .Op("TakeTeam", &GameManager::TakeTeam)
      .Op("KickOutTeam", &GameManager::KickOutTeam)
      .Op("GoToHolliday", &GameManager::GoToHolliday)
      .Op("UpgradeTeam", &GameManager::UpgradeTeam);
}

// Replaces the whole list of candidates, so those not hired from the previous one are gone. The
// upper bound of Range is excluded: 3 or 4 candidates are drawn, and at player level 5 each has
// level 4 or 5. Salary, power and energy scale with the player's level, but the upgrade price with
// the candidate's own.
void GameManager::GetTeamState() {
  TeamInfo& team = game_data.team;
  const int player_level = game_data.player_info.level;
  team.latest_generation_day = game_data.player_info.day_number;
  const int count = Draw().Range(3, 5);
  std::vector<TeamMemeber> candidates;
  candidates.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    TeamMemeber c;
    c.in_otpusk = false;
    // Set while still a candidate, because TakeTeam copies the whole record into a seat and this
    // flag is what marks the seat as taken.
    c.has_employer = true;
    c.level = Draw().Range(player_level - 1, player_level + 1);
    c.salary = Draw().Range(50, 150) * player_level;
    c.skin = Draw().Range(0, 3);
    c.update_price = Draw().Range(50, 150) * c.level;
    c.power = Draw().Range(2, 5) * player_level;
    c.energy = c.energy_max = EnergyMaxAt(player_level);
    c.name = CandidateName(c.skin);
    candidates.push_back(std::move(c));
  }
  team.available_team = std::move(candidates);
  SaveGame();
  OnTeamUpdated.Raise();
}

// Salaries are paid in seat order and the money is read afresh for each member, so earlier seats
// go first. With 500 in hand and salaries of 300 and 400, the first is paid and the second finds
// 200. An unpaid employee leaves on four draws out of five; one who stays is owed nothing later.
void GameManager::UpdateTeamSalary() {
  bool anyone_left = false;
  for (TeamMemeber& member : game_data.team.members) {
    if (!member.has_employer) continue;
    if (member.salary <= game_data.player_info.money) {
      AddMoneyOn(MoneyLine::Salaries, -member.salary, false);
    } else if (Draw().Range(0, 5) != 0) {
      // The seat is reset, not erased, so the other employees keep their indexes and the loop can
      // go on.
      member = TeamMemeber{};
      anyone_left = true;
    }
  }
  if (!anyone_left) return;
  OnTeamLeaved.Raise();
  OnTeamTaked.Raise();
  SaveGame();
}

// One tick of work or holiday for each employee. From 110 energy, work lasts 11 ticks, or 22 with
// the vinyl; a holiday from 0 back to 110 takes 11. Neither saves nor raises an event itself.
void GameManager::UpdateTeamMood() {
  const bool vinyl = game_data.game_state.has_vinyl;
  for (TeamMemeber& member : game_data.team.members) {
    if (!member.has_employer) continue;
    if (member.in_otpusk) {
      member.energy += kMoodStep;
      if (member.energy >= member.energy_max) {
        member.in_otpusk = false;
        member.energy = member.energy_max;
      }
    } else {
      member.energy -= kMoodStep;
      // Added before the test for exhaustion: an employee at 10 ends the tick at 5 and keeps
      // working, where without the vinyl the holiday would start.
      if (vinyl) member.energy += kVinylRelief;
      if (member.energy <= 0) {
        member.in_otpusk = true;
        member.energy = 0;
      }
    }
  }
}

int GameManager::OccupiedSeats() const {
  const auto& members = game_data.team.members;
  return static_cast<int>(
      std::count_if(members.begin(), members.end(), [](const TeamMemeber& m) { return m.has_employer; }));
}

// The index is checked first because the salary test reads the candidate through it. A salary
// equal to the money in hand is accepted.
Refusal GameManager::CanTakeTeam(int current_team_id) const {
  const TeamInfo& team = game_data.team;
  if (current_team_id < 0 || static_cast<std::size_t>(current_team_id) >= team.available_team.size())
    return Refusal::UnknownItem;
  // The seats are those of the bought offices; the 14 places of the model are their upper bound.
  if (OccupiedSeats() >= team.max_team || !HasEmptySeat(team)) return Refusal::NoFreeSeat;
  if (team.available_team[static_cast<std::size_t>(current_team_id)].salary > game_data.player_info.money)
    return Refusal::NotEnoughMoney;
  return Refusal::None;
}

Refusal GameManager::TakeTeam(int current_team_id) {
  if (const Refusal refusal = CanTakeTeam(current_team_id); refusal != Refusal::None) return refusal;
  ActionTransaction action(*this);
  TeamInfo& team = game_data.team;
  // CanTakeTeam has made sure of an empty seat, so the search cannot end at members.end(), which
  // must not be written through.
  const auto seat =
      std::find_if(team.members.begin(), team.members.end(), [](const TeamMemeber& m) { return !m.has_employer; });
  // A copy, not a reference, so that erasing the candidate below cannot touch it.
  const TeamMemeber hired = team.available_team[static_cast<std::size_t>(current_team_id)];
  AddMoneyOn(MoneyLine::Salaries, -hired.salary, false);  // the first salary
  AddExp(kHireExp, false);
  UpdateQuestCounter("team_hired", 1, false, false);
  *seat = hired;
  // Later candidates move down by one: after candidate 0 is taken, the former candidate 1 answers
  // to index 0.
  team.available_team.erase(team.available_team.begin() + current_team_id);
  SaveGame();
  OnTeamTaked.Raise();
  return Refusal::None;
}

Refusal GameManager::CanKickOutTeam(int member) const {
  return Employee(game_data.team, member) != nullptr ? Refusal::None : Refusal::UnknownItem;
}

Refusal GameManager::KickOutTeam(int member) {
  if (const Refusal refusal = CanKickOutTeam(member); refusal != Refusal::None) return refusal;
  ActionTransaction action(*this);
  *Employee(game_data.team, member) = TeamMemeber{};
  SaveGame();
  OnTeamTaked.Raise();
  return Refusal::None;
}

Refusal GameManager::CanGoToHolliday(int member) const {
  const TeamMemeber* e = Employee(game_data.team, member);
  if (e == nullptr) return Refusal::UnknownItem;
  return e->in_otpusk ? Refusal::Unavailable : Refusal::None;
}

// Energy is kept as it stands, so the length of the holiday depends on it: from 60 of 110 it takes
// 5 ticks, and from full energy a single one.
Refusal GameManager::GoToHolliday(int member) {
  if (const Refusal refusal = CanGoToHolliday(member); refusal != Refusal::None) return refusal;
  ActionTransaction action(*this);
  // Energy then recovers with the mood ticks, and the holiday ends when it is full.
  Employee(game_data.team, member)->in_otpusk = true;
  SaveGame();
  return Refusal::None;
}

Refusal GameManager::CanUpgradeTeam(int member) const {
  const TeamMemeber* e = Employee(game_data.team, member);
  if (e == nullptr) return Refusal::UnknownItem;
  return e->update_price > game_data.player_info.money ? Refusal::NotEnoughMoney : Refusal::None;
}

Refusal GameManager::UpgradeTeam(int member) {
  if (const Refusal refusal = CanUpgradeTeam(member); refusal != Refusal::None) return refusal;
  ActionTransaction action(*this);
  TeamMemeber& e = *Employee(game_data.team, member);
  // The price must be charged before update_price is drawn anew below, or the player would pay a
  // figure that CanUpgradeTeam never checked.
  AddMoneyOn(MoneyLine::Salaries, -e.update_price, false);
  AddExp(kUpgradeExp, false);
  // After an upgrade the figures follow the employee's own level, not the player's.
  e.level += 1;
  e.salary = Draw().Range(50, 150) * e.level;
  e.update_price = Draw().Range(50, 150) * e.level;
  e.power = Draw().Range(2, 5) * e.level;
  // Raises the ceiling and leaves the current energy alone. At level 6 the maximum is 2 * 6 + 100
  // = 112.
  e.energy_max = EnergyMaxAt(e.level);
  SaveGame();
  return Refusal::None;
}

}  // namespace gigsmith
