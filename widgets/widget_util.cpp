/*
 * Gives the widgets helpers for sound, labels, child lookup and part indexes that turn a null
 * pointer or a bad index into a no-op, a null or -1.
 */
#include "widgets/widget_util.h"

#include "core/localization_manager.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/text.h"

namespace gigsmith::widgets {

void Play(engine::AudioSource* source) {
  if (source != nullptr) source->Play();
}

void PlayLoop(engine::AudioSource* source) {
  if (source != nullptr && !source->isPlaying()) source->Play();
}

void Stop(engine::AudioSource* source) {
  if (source != nullptr) source->Stop();
}

std::string Tr(std::string_view key) { return LocalizationManager::TextOrKey(LocalizationManager::Instance(), key); }

engine::Text* LabelOf(engine::GameObject* object) {
  return object != nullptr ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void SetLabel(engine::Text* label, std::string text) {
  if (label != nullptr) label->SetText(std::move(text));
}

// The root's own name is not compared. A child's whole subtree is searched before its next
// sibling, so a deeper match under the first child wins over a direct second child.
engine::GameObject* FindDescendant(engine::GameObject* root, std::string_view name) {
  if (root == nullptr) return nullptr;
  for (const auto& child : root->children()) {
    if (child->name() == name) return child.get();
    if (engine::GameObject* found = FindDescendant(child.get(), name)) return found;
  }
  return nullptr;
}

const PCDetail* PartAt(const std::vector<PCDetail>& parts, int index) {
  // With three parts, 0 to 2 pass while -1 and 3 give null. The pointer returned refers into the
  // caller's vector and is valid only while that element stays in place.
  if (index < 0 || static_cast<std::size_t>(index) >= parts.size()) return nullptr;
  return &parts[static_cast<std::size_t>(index)];
}

int InstalledIndex(int index, const std::vector<PCDetail>& parts) { return PartAt(parts, index) ? index : -1; }

}  // namespace gigsmith::widgets
