#pragma once

namespace gigsmith {

// Why a player action cannot be done. Every purchase or choice is a pair of manager operations:
// `Refusal CanX(args) const` only checks, and `Refusal X(args)` asks it, then pays, applies,
// saves once and notifies. None means the action is (or was) done.
enum class Refusal {
  None,
  NotEnoughMoney,
  NotEnoughRockets,
  NotEnoughResearchPoints,
  LevelTooLow,
  WorkRunning,    // another work holds the work state
  NoWorkRunning,  // the action acts on a work and none runs
  NoFreeSeat,
  AlreadyOwned,
  NotOwned,
  UnknownItem,  // an index or name the catalogue or the list does not have
  Unavailable,  // refused for a rule of its own (a video already used today, the computer broken, ...)
};

// The refusal's name for logs, scripts and tests ("NotEnoughMoney").
const char* RefusalName(Refusal refusal);

}  // namespace gigsmith
