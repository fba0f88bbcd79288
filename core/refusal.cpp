/*
 * Turns a refused action's code into fixed text; the strings are literals, so the returned pointer
 * stays valid and is not to be freed.
 */
#include "core/refusal.h"

namespace gigsmith {

const char* RefusalName(Refusal refusal) {
  switch (refusal) {
    case Refusal::None:
      return "None";
    case Refusal::NotEnoughMoney:
      return "NotEnoughMoney";
    case Refusal::NotEnoughRockets:
      return "NotEnoughRockets";
    case Refusal::NotEnoughResearchPoints:
      return "NotEnoughResearchPoints";
    case Refusal::LevelTooLow:
      return "LevelTooLow";
    case Refusal::WorkRunning:
      return "WorkRunning";
    case Refusal::NoWorkRunning:
      return "NoWorkRunning";
    case Refusal::NoFreeSeat:
      return "NoFreeSeat";
    case Refusal::AlreadyOwned:
      return "AlreadyOwned";
    case Refusal::NotOwned:
      return "NotOwned";
    case Refusal::UnknownItem:
      return "UnknownItem";
    case Refusal::Unavailable:
      return "Unavailable";
  }
  // Reached only by a value cast from outside the enumerators. The switch has no default, so a
  // compiler's switch warning can point out a newly added reason.
  return "Unknown";
}

}  // namespace gigsmith
