/*
 * Wraps single engine calls on scene references in a null check, so a call on an unassigned
 * reference does nothing.
 */
#include "scene/scene_util.h"

#include "core/localization_manager.h"
#include "engine/ui/animator.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace gigsmith::scene {

void PlaceAnimation(engine::Animator* animator, float normalized_time) {
  if (animator != nullptr) animator->SetNormalizedTime(normalized_time);
}

void SetText(engine::Text* label, std::string text) {
  if (label != nullptr) label->SetText(std::move(text));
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

std::string Tr(std::string_view key) {
  const LocalizationManager* locale = LocalizationManager::Instance();
  // Without a manager the key itself comes back: Tr("EDUCATION") gives "EDUCATION", not the
  // "Undefined" of an unknown key.
  return locale != nullptr ? locale->GetText(key) : std::string(key);
}

}  // namespace gigsmith::scene
