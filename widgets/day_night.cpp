/*
 * Converts the player's clock in the model to a fraction of a day and sets it each frame on the
 * animator fetched in Start.
 */
#include "widgets/day_night.h"

#include <cmath>

#include "core/game_manager.h"
#include "engine/ui/animator.h"
#include "simulation/game_clock.h"

namespace gigsmith {

void DayNight::Reflect(engine::TypeBuilder<DayNight>&) {}

float DayNight::DayFraction(float time) {
  if (!std::isfinite(time)) return 0.0f;
  double fraction = std::fmod(static_cast<double>(time) / game_clock::kDayLength, 1.0);
  // std::fmod keeps the sign: with a day of 240, a time of -60 gives -0.25, which becomes 0.75.
  if (fraction < 0.0) fraction += 1.0;
  return static_cast<float>(fraction);
}

void DayNight::Start() { _anim = gameObject()->GetComponent<engine::Animator>(); }

void DayNight::Update(float) {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr || _anim == nullptr) return;
  _anim->SetNormalizedTime(DayFraction(manager->Model().player_info.time));
}

}  // namespace gigsmith
