// Courses: study points tick by tick until the course raises its skill.
#include <string>

#include "activities/work_rules.h"
#include "core/action_transaction.h"
#include "core/game_manager.h"

namespace gigsmith {
namespace {

// A course that raises its skill by 2 pays 40 experience on completion.
constexpr double kExpPerSkillPoint = 20.0;
constexpr int kLampBonus = 5;
constexpr int kResearchPointsPerCourse = 2;

std::string EducationId(const std::string& perk) { return "Education for perk " + perk; }

// Gives null for an index outside the catalogue. BuyCourse dereferences the result unchecked, so
// CanBuyCourse has to run first.
const CourseOffer* FindCourse(const GameDatas& catalogue, int course) {
  if (course < 0 || static_cast<std::size_t>(course) >= catalogue.Courses.size()) return nullptr;
  return &catalogue.Courses[static_cast<std::size_t>(course)];
}

}  // namespace

// Only the first obstacle is reported: a player who lacks both level and money hears about the
// level.
Refusal GameManager::CanBuyCourse(int course) const {
  const CourseOffer* offer = FindCourse(game_database, course);
  if (offer == nullptr) return Refusal::UnknownItem;
  if (game_data.player_info.level < offer->Level) return Refusal::LevelTooLow;
  if (game_data.work_info.work_started) return Refusal::WorkRunning;
  // A balance equal to the price is enough.
  if (offer->Price > game_data.player_info.money) return Refusal::NotEnoughMoney;
  return Refusal::None;
}

Refusal GameManager::BuyCourse(int course) {
  if (const Refusal refusal = CanBuyCourse(course); refusal != Refusal::None) return refusal;
  const CourseOffer offer = *FindCourse(game_database, course);
  ActionTransaction action(*this);
  AddMoneyOn(MoneyLine::Courses, -offer.Price, false);
  AddExp(kPurchaseExp, false);
  StartEducation(offer.PerkCode, offer.PerkAdds, offer.ScoresNeed);
  return Refusal::None;
}

// Checks neither level, price nor running work; BuyCourse does that before it calls here.
void GameManager::StartEducation(std::string perk, int adds, int scores_need) {
  WorkState& work = game_data.work_info;
  SitDownToWork(game_data.player_info, game_data.room_state);
  work.work_started = true;
  work.is_education = true;
  // The work record is shared with contracts and research, so what an earlier contract left in it
  // is cleared.
  work.currentContract = ContractInfo{};
  work.contract_deadline = 0;
  work.generatedContract.clear();
  work.current_points = 0;
  // With 0 points needed, the first tick already takes the completion path.
  work.max_points = scores_need;
  work.edu_perk = std::move(perk);
  work.edu_value = adds;

  // The parameter was moved from above, so the id is built from the stored name.
  LogEduStarted(EducationId(work.edu_perk));
  SaveGame();
  OnEducationStarted.Raise();
}

void GameManager::ProcessEducation() {
  WorkState& work = game_data.work_info;

  if (work.current_points < work.max_points) {
    const int team = 1 + EmployeesAtWork(game_data.team);
    // Alone and with a player state of 1, a tick adds 1 + 1 + 1 = 3 points, or 8 with the lamp.
    // The sum may pass the maximum, which the comparison above allows for.
    work.current_points += team + GetGeneralPlayerState() + 1;
    if (game_data.game_state.has_lamp) work.current_points += kLampBonus;
    OnEducationProcess.Raise();
    return;
  }

  // Complete: the course pays on the tick after its points were reached.
  StandUpFromWork(game_data.player_info, work);
  work.is_education = false;
  work.latest_exp = work.edu_value * kExpPerSkillPoint;
  AddExp(work.latest_exp, false);
  work.deadline_complete = true;
  work.latest_money = 0.0;
  LogEduEnded(EducationId(work.edu_perk));
  AddPlayerPerk(work.edu_perk, work.edu_value, false);
  work.currentContract = ContractInfo{};
  work.generatedContract.clear();
  AddResearchPoints(kResearchPointsPerCourse);
  UpdateQuestCounter("education_complete", 1, false, false);
  // Saved after the experience, skill, research points and quest count, so that the save includes
  // the whole reward.
  SaveGame();
  OnEducationEnded.Raise();
}

}  // namespace gigsmith
