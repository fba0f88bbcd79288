/*
 * Small helpers that scene code calls on widgets, animators and sounds which may not be assigned:
 * each does nothing for a null target, so callers need no check of their own.
 */
#include "scene/scene_util.h"

#include <cctype>

#include "engine/ui/animator.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/image.h"
#include "frontend/desktop/tooltip.h"

namespace gigsmith::scene {

void PlaceAnimation(engine::Animator* animator, float normalized_time) {
  if (animator != nullptr) animator->SetNormalizedTime(normalized_time);
}

void SetSprite(engine::Image* image, const engine::SpriteRef& sprite) {
  if (image != nullptr) image->SetSprite(sprite);
}

void NameSkillInTooltip(engine::GameObject* object, std::string_view skill_code) {
  auto* tip = object != nullptr ? object->GetComponent<Tooltip>() : nullptr;
  // An empty code leaves the tooltip's present key alone instead of setting the bare prefix.
  if (tip == nullptr || skill_code.empty()) return;
  std::string key = "UI_SKILL_";
  // The key takes the code in capitals, so "abc" gives "UI_SKILL_ABC". The cast to unsigned char
  // is needed because toupper is undefined for negative values other than EOF.
  for (const char c : skill_code) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  tip->key = key;
}

void SetFill(engine::Image* image, float fraction) {
  if (image != nullptr) image->SetFillAmount(fraction);
}

void Play(engine::AudioSource* source) {
  if (source != nullptr) source->Play();
}

}  // namespace gigsmith::scene
