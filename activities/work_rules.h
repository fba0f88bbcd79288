#pragma once

#include "core/game_model.h"

namespace gigsmith {

// What the four kinds of timed work (contracts, courses, research, products) share: the one
// work state, the character sitting down to work, and the team's part in the progress.

// Employees in their seats, on holiday or not: they make the offers larger and better paid.
int HiredEmployees(const TeamInfo& team);
// Employees in their seats and not on holiday: each adds to the progress of a work tick.
int EmployeesAtWork(const TeamInfo& team);

// The character sits down at the computer for a new work: every activity stops. A broken
// computer keeps the character away, and the work waits for the repair.
void SitDownToWork(BasePlayer& player, const RoomObjectsStates& room);

// Marks the running work as over; the kind's flag is cleared by the caller.
void StandUpFromWork(BasePlayer& player, WorkState& work);

}  // namespace gigsmith
