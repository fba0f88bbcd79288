// The game clock: the time of day, the day end, the 4-second state tick and the trends.
#include "simulation/game_clock.h"

#include "core/game_manager.h"
#include "engine/core/engine.h"

namespace gigsmith {

using namespace game_clock;

// Drives the simulation from frame time. Each frame either moves the day on or ends it, then
// counts down to the state tick, and last renews trends left from an earlier day. The day end pays
// the businesses, renews contracts and candidates and writes the history. The tick changes the
// needs, saves at intervals, runs the activities and then gives the running work one step; the
// activity flags it reads are also set by the player operations.
void GameManager::UpdateGameTime() {
  const float frame_time = engine::Time().delta_time;
  BasePlayer& player = game_data.player_info;

  // The frame that finds the day full only ends it, and time restarts from 0. At 239.99 a frame of
  // 0.02 s gives 240.01, the next frame ends the day, and the extra 0.01 is dropped.
  if (player.time < kDayLength) {
    player.time += frame_time;
    if (TutorialAt(player, TutorialStep::TakeContract) && game_data.work_info.available_contracts.empty()) {
      GetContractsState();
    }
    if (TutorialShowedTheCompany(player) && player.level > kTeamLevel && game_data.team.available_team.empty()) {
      GetTeamState();
      UpdateTeamSalary();
    }
  } else {
    EndDay();
  }

  if (states_update_timer > 0.0f) {
    states_update_timer -= frame_time;
  } else {
    StateTick();
  }

  const TrandInfo& trends = game_data.trands.current;
  // A stored day of -1 renews the trends whatever the date. As this runs after EndDay, a new day
  // gets its trends in the same frame.
  if (trends.update_day == -1 || trends.update_day < player.day_number) UpdateTrands();
}

void GameManager::EndDay() {
  BasePlayer& player = game_data.player_info;
  player.time = 0.0f;
  player.day_number += 1;
  LogDaysInGame(player.day_number);

  const BusinessStates& business = game_data.business;
  if (business.has_bar) AddMoneyOn(MoneyLine::Businesses, kBarIncome, false);
  if (business.has_store) AddMoneyOn(MoneyLine::Businesses, kStoreIncome, false);
  if (business.has_consulting) AddMoneyOn(MoneyLine::Businesses, kConsultingIncome, false);

  const WorkState& work = game_data.work_info;
  // The day number has already moved on, so contracts generated for the new day are kept and older
  // ones are replaced.
  if (!player.tutorial_launched &&
      (work.latest_generation_day == 0 || work.latest_generation_day != player.day_number)) {
    GetContractsState();
  }
  const TeamInfo& team = game_data.team;
  if (TutorialShowedTheCompany(player) && player.level > kTeamLevel && team.available_team.empty() &&
      team.latest_generation_day != player.day_number) {
    GetTeamState();
  }
  UpdateCompanies();
  AddResearchPoints(kDailyResearchPoints);
  UpdateQuestCounter("day_ended", 1, false, false);
  SaveGame();
  OnDayChanged.Raise();
  if (game_data.project.is_released) UpdateProjectRevenue();
  // The day number was raised above, so one less names the day that ended: when day 5 begins, day
  // 4 is recorded. This must follow the business payments, because recording empties the ledger.
  RecordHistoryDay(player.day_number - 1);
}

void GameManager::StateTick() {
  states_update_timer = kStateTickInterval;
  BasePlayer& player = game_data.player_info;
  const bool tutorial_far_enough = TutorialFarEnough(player);

  if (tutorial_far_enough) {
    for (const char* need : {"happy", "eat", "sleep", "communication", "heal"}) {
      AddPlayerState(need, -kNeedLossPerTick, false);
    }
  }
  UpdateTeamMood();

  if (cycles_to_save <= 0) {
    SaveGame();
    cycles_to_save = kTicksBeforeSave;
  } else {
    cycles_to_save -= 1;
  }

  if (player.level > kFansLevel) UpdateFans();

  const WorkState& work = game_data.work_info;
  // Back at the computer after an activity only while a work runs on a working computer.
  const auto resume_work = [&] { player.is_work = work.work_started && !game_data.room_state.is_damaged; };

  if (tutorial_far_enough) {
    // Read after this tick's loss and before its gain. From 86 the tick reads 85 and restores to
    // 95; the next reads 94, which is not above the limit, and fills to 100; the third reads 99
    // and wakes the character.
    const int sleep = GetPlayerState("sleep");
    if (sleep <= 0) {
      player.is_sleep = true;
      player.is_work = false;
      player.is_chating = false;
      player.is_playing = false;
      OnPlayerSleep.Raise();
    }
    // A character who has just dropped off at 0 passes here in the same tick and already gains the
    // first 10.
    if (player.is_sleep) {
      AddPlayerState("sleep", kSleepRestores, false);
      AddPlayerState("heal", kSleepHeals, false);
      if (sleep > kActivityEndsAbove) {
        player.is_sleep = false;
        resume_work();
        OnPlayerSleep.Raise();
      }
    }

    if (player.is_chating) {
      const int communication = GetPlayerState("communication");
      AddPlayerState("communication", kChatRestores, false);
      AddPlayerState("happy", kChatCheers, false);
      if (communication > kActivityEndsAbove) {
        player.is_chating = false;
        resume_work();
        OnPlayerChating.Raise();
      }
    }
    if (player.is_playing) {
      const int happy = GetPlayerState("happy");
      AddPlayerState("happy", kPlayCheers, false);
      if (happy > kActivityEndsAbove) {
        player.is_playing = false;
        resume_work();
        OnPlayerPlay.Raise();
      }
    }
  }

  // Comes after the activities, so one that ended above lets the work move on in this same tick.
  // The work state and the activity flags decide here, not is_work. The kinds are tried in order,
  // and one at most gets a step.
  if (work.work_started && !game_data.room_state.is_damaged && !player.is_on_map && !player.is_sleep &&
      !player.is_chating && !player.is_playing) {
    if (work.is_contract) {
      ProcessContract();
    } else if (work.is_education) {
      ProcessEducation();
    } else if (work.is_project) {
      ProcessProject();
    } else if (work.is_research) {
      ProcessResearch();
    }
  }
}

}  // namespace gigsmith
