#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace gigsmith {

// One page of the tutorial: the guide cat's card with a heading, a text, an optional picture
// and the confirm button, and for some pages a sound cue (an audio source on the page).
class TutorialPage : public engine::Component {
 public:
  static constexpr const char* kTypeName = "TutorialPage";
  static void Reflect(engine::TypeBuilder<TutorialPage>& type);

  engine::SpriteRef picture;              // empty: the page has no picture
  engine::Image* pictureImage = nullptr;  // where the picture goes; hidden without one

  // The page's button: finishes the step through the tutorial driver the page belongs to.
  void Confirm();
  bool HasCue() const { return Cue() != nullptr; }
  void PlayCue();
  void StopCue();

 protected:
  void Awake() override;

 private:
  engine::AudioSource* Cue() const;
};

}  // namespace gigsmith
