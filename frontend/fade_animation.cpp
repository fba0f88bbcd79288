/*
 * Turns the time since the last start into a panel's opacity and writes it to a CanvasGroup.
 * Restart sets the clock to zero and Update advances it; both finish in Apply, so the alpha
 * follows from elapsed_ and the three durations alone.
 */
#include "frontend/fade_animation.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"

namespace gigsmith {
namespace {

// Ease in and out, so the fade has no visible start or stop.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void FadeAnimation::Reflect(engine::TypeBuilder<FadeAnimation>& type) {
  type.Field("group", &FadeAnimation::group)
      .Field("fadeIn", &FadeAnimation::fadeIn)
      .Field("hold", &FadeAnimation::hold)
      .Field("fadeOut", &FadeAnimation::fadeOut)
      .Field("hideWhenDone", &FadeAnimation::hideWhenDone)
      .Field("useRealtime", &FadeAnimation::useRealtime)
      .Op("Restart", &FadeAnimation::Restart);
}

// With the default 0.5, 1 and 0.5 seconds, 0.25 gives Smooth(0.5) = 0.5, 1.2 gives 1, and 1.75 is
// 0.25 into the fade-out, so 0.5 again.
float FadeAnimation::AlphaAt(float seconds) const {
  if (seconds < fadeIn) return fadeIn > 0.0f ? Smooth(seconds / fadeIn) : 1.0f;
  seconds -= fadeIn;
  if (seconds < hold) return 1.0f;
  seconds -= hold;
  // Also catches a fadeOut of zero, which would otherwise be divided by below.
  if (seconds >= fadeOut) return 0.0f;
  return 1.0f - Smooth(seconds / fadeOut);
}

void FadeAnimation::Restart() {
  elapsed_ = 0.0f;
  Apply();
}

void FadeAnimation::OnEnable() { Restart(); }

void FadeAnimation::Update(float delta_time) {
  elapsed_ += useRealtime ? engine::Time().unscaled_delta_time : delta_time;
  Apply();
  // Comes after Apply, so the last alpha is written before the object hides.
  if (hideWhenDone && elapsed_ >= Duration()) gameObject()->SetActive(false);
}

engine::CanvasGroup* FadeAnimation::Group() {
  if (group == nullptr) group = gameObject()->GetComponent<engine::CanvasGroup>();
  return group;
}

void FadeAnimation::Apply() {
  if (engine::CanvasGroup* g = Group()) g->SetAlpha(AlphaAt(elapsed_));
}

}  // namespace gigsmith
