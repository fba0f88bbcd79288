#include "scene/scene_util.h"

#include "engine/ui/animator.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/image.h"

namespace gigsmith::scene {

void PlaceAnimation(engine::Animator* animator, float normalized_time) {
  if (animator != nullptr) animator->SetNormalizedTime(normalized_time);
}

void SetSprite(engine::Image* image, const engine::SpriteRef& sprite) {
  if (image != nullptr) image->SetSprite(sprite);
}

void SetFill(engine::Image* image, float fraction) {
  if (image != nullptr) image->SetFillAmount(fraction);
}

void Play(engine::AudioSource* source) {
  if (source != nullptr) source->Play();
}

}  // namespace gigsmith::scene
