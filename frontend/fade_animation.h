#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class CanvasGroup;
}

namespace gigsmith {

// A fade of a whole panel through its CanvasGroup: transparent to opaque over fadeIn
// seconds, opaque for hold seconds, back to transparent over fadeOut seconds. It starts from
// the beginning each time its object is shown (or on Restart). The menu's fader and the
// loader's splash use it; the splash hides its own object when the fade has played
// (hideWhenDone), which is what the loader waits for.
class FadeAnimation : public engine::Component {
 public:
  static constexpr const char* kTypeName = "FadeAnimation";
  static void Reflect(engine::TypeBuilder<FadeAnimation>& type);

  engine::CanvasGroup* group = nullptr;  // empty: the CanvasGroup on the same object
  float fadeIn = 0.5f;
  float hold = 1.0f;
  float fadeOut = 0.5f;
  bool hideWhenDone = false;
  bool useRealtime = false;

  void Restart();
  float Duration() const { return fadeIn + hold + fadeOut; }
  // The alpha at a time into the fade.
  float AlphaAt(float seconds) const;
  float elapsed() const { return elapsed_; }

 protected:
  void OnEnable() override;
  void Update(float delta_time) override;

 private:
  engine::CanvasGroup* Group();
  void Apply();

  float elapsed_ = 0.0f;
};

}  // namespace gigsmith
