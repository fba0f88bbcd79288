#include "activities/work_rules.h"

#include <algorithm>

namespace gigsmith {

int HiredEmployees(const TeamInfo& team) {
  return static_cast<int>(std::count_if(team.members.begin(), team.members.end(),
                                        [](const TeamMemeber& seat) { return seat.has_employer; }));
}

int EmployeesAtWork(const TeamInfo& team) {
  return static_cast<int>(std::count_if(team.members.begin(), team.members.end(),
                                        [](const TeamMemeber& seat) { return seat.has_employer && !seat.in_otpusk; }));
}

void SitDownToWork(BasePlayer& player, const RoomObjectsStates& room) {
  player.is_work = !room.is_damaged;
  player.is_sleep = false;
  player.is_chating = false;
  player.is_playing = false;
}

void StandUpFromWork(BasePlayer& player, WorkState& work) {
  player.is_work = false;
  work.work_started = false;
  // Zero totals make WorkProgress return 0; the fields describing the finished work stay for the
  // caller to read.
  work.current_points = 0;
  work.max_points = 0;
}

}  // namespace gigsmith
