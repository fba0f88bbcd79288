// Contracts: the daily offers, taking one, and its progress tick by tick until it pays.
#include <string>

#include "activities/rounding.h"
#include "activities/work_rules.h"
#include "core/game_manager.h"
#include "core/tutorial_steps.h"
#include "engine/core/random.h"

namespace gigsmith {
namespace {

// The single offer of the tutorial's contract step.
constexpr int kTutorialSize = 2;
constexpr double kTutorialMoney = 250.0;
constexpr double kTutorialExp = 20.0;
constexpr int kTutorialDeadline = 5;

// Below this level every offer has size 1.
constexpr int kSizedOffersLevel = 8;
// A finished contract is late after its deadline day and costs this share of its payment.
constexpr double kLatePenalty = -0.25;
constexpr int kResearchPointsPerContract = 2;

std::string ContractWorkId(const ContractInfo& contract) {
  return "Contract Started, type #" + std::to_string(contract.contractType ? contract.contractType->index : 0);
}

}  // namespace

void GameManager::MarkNewContractsSeen() {
  game_data.work_info.has_new_contracts = false;
  SaveGame();
}

void GameManager::GetContractsState() {
  WorkState& work = game_data.work_info;
  const BasePlayer& player = game_data.player_info;
  const auto& kinds = game_database.Components;

  std::vector<ContractInfo> offers;
  if (TutorialAt(player, TutorialStep::TakeContract)) {
    work.has_new_contracts = true;
    work.latest_generation_day = 0;
    if (!kinds.empty()) {
      ContractInfo offer;
      offer.contractType = kinds[0];
      offer.contractValue = kTutorialSize;
      offer.moneyAdds = kTutorialMoney;
      offer.expAdds = kTutorialExp;
      offer.contractDeadline = kTutorialDeadline;
      offers.push_back(std::move(offer));
    }
  } else {
    work.latest_generation_day = player.day_number;
    work.has_new_contracts = true;
    // Employees make every job larger and better paid, also while on holiday.
    const int a = 1 + HiredEmployees(game_data.team);
    const int m = a >= 2 ? 2 * a : 1;
    const int level = player.level;
    engine::Random& random = engine::Random::Global();

    const int count = random.Range(5, 8);
    // Without any kind of work in the catalogue there is nothing to offer (and nothing to draw).
    if (!kinds.empty()) {
      offers.reserve(static_cast<std::size_t>(count));
      for (int i = 0; i < count; ++i) {
        ContractInfo offer;
        // The last kind is never offered; with a single kind the empty range gives that one.
        offer.contractType = kinds[static_cast<std::size_t>(random.Range(0, static_cast<int>(kinds.size()) - 1))];
        if (level < kSizedOffersLevel) {
          offer.contractValue = random.Range(1, 2);
        } else {
          const int k = random.Range(1, 4);
          offer.contractValue = static_cast<int>(RoundHalfToEven(level * k / 3.0)) * m;
        }
        if (offer.contractValue < 1) offer.contractValue = 1;
        offer.moneyAdds = RoundHalfToEven(level * random.Range(150, 250) * 0.5) * a;
        offer.expAdds = RoundHalfToEven(level * random.Range(30, 50) * 0.5);
        offer.contractDeadline = random.Range(1, 4);
        offers.push_back(std::move(offer));
      }
    }
  }
  work.available_contracts = std::move(offers);

  SaveGame();
  OnContractsUpdated.Raise();
}

void GameManager::TakeContract(int contractID) {
  WorkState& work = game_data.work_info;
  // The offers may have changed under an open panel (a day end renews them), and only one
  // work runs at a time: a stale or foreign index, or a second work, is refused.
  if (work.work_started) return;
  if (contractID < 0 || static_cast<std::size_t>(contractID) >= work.available_contracts.size()) return;

  BasePlayer& player = game_data.player_info;
  SitDownToWork(player, game_data.room_state);
  work.work_started = true;
  work.is_contract = true;

  const auto taken = work.available_contracts.begin() + contractID;
  work.currentContract = *taken;
  work.contract_deadline = work.currentContract.contractDeadline + player.day_number;

  work.generatedContract.assign(ProductionDetail::kMaxNeeds, PerksNeeds{});
  work.current_points = 0;
  work.max_points = 0;
  if (const ProductionDetail* kind = work.currentContract.contractType.get()) {
    for (std::size_t i = 0; i < kind->Needs.size() && i < ProductionDetail::kMaxNeeds; ++i) {
      const PerksNeeds& need = kind->Needs[i];
      const int points = need.NeedValue * work.currentContract.contractValue;
      work.generatedContract[i] = PerksNeeds{need.perkID, points};
      work.max_points += points;
    }
  }
  work.available_contracts.erase(taken);

  LogWorkStarted(ContractWorkId(work.currentContract));
  SaveGame();
  OnContractStarted.Raise();
}

void GameManager::ProcessContract() {
  WorkState& work = game_data.work_info;

  if (work.current_points < work.max_points) {
    const int state = GetGeneralPlayerState();
    const auto add = [&work](int points) {
      work.current_points += points;
      if (work.current_points > work.max_points) work.current_points = work.max_points;
    };
    if (const ProductionDetail* kind = work.currentContract.contractType.get()) {
      for (const PerksNeeds& need : kind->Needs) {
        const auto& skills = game_database.PerksDB;
        // A skill missing from the catalogue reads as an unknown name does.
        const std::string code = need.perkID >= 0 && static_cast<std::size_t>(need.perkID) < skills.size()
                                     ? skills[static_cast<std::size_t>(need.perkID)].Code
                                     : "";
        const int skill = GetPlayerPerk(code);
        if (state == 2) {
          add(skill + 1);
        } else if (state == 1 || skill <= 1) {
          add(skill);
        } else {
          add(skill - 1);
        }
      }
    }
    for (const TeamMemeber& seat : game_data.team.members) {
      if (seat.has_employer && !seat.in_otpusk) add(seat.power);
    }
    if (state == 2) add(1);
    OnContractProcessed.Raise();
    return;
  }

  // The points are complete: the contract pays on the tick after they were reached.
  BasePlayer& player = game_data.player_info;
  StandUpFromWork(player, work);
  work.is_contract = false;

  const ContractInfo contract = work.currentContract;
  work.latest_exp = contract.expAdds;
  AddExp(contract.expAdds, false);
  LogWorkEnded(ContractWorkId(contract));

  // Finished on the deadline day itself is in time.
  if (work.contract_deadline < player.day_number) {
    work.deadline_complete = false;
    const double penalty = contract.moneyAdds * kLatePenalty;
    AddMoneyOn(MoneyLine::Contracts, penalty, false);
    work.latest_money = penalty;
  } else {
    work.deadline_complete = true;
    work.latest_money = contract.moneyAdds;
    AddMoneyOn(MoneyLine::Contracts, contract.moneyAdds, false);
  }

  work.currentContract = ContractInfo{};
  work.generatedContract.clear();
  AddResearchPoints(kResearchPointsPerContract);
  UpdateQuestCounter("contract_complete", 1, false, false);
  SaveGame();
  OnContractEnded.Raise();
}

}  // namespace gigsmith
