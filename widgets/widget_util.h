#pragma once

// Small null-safe steps the scene objects and widgets share: a reference the scene left
// empty, or an index a save file holds, never crashes a widget.

#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue_records.h"
#include "engine/core/game_object.h"
#include "engine/ui/visibility.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace gigsmith::widgets {

// Showing and hiding, as the engine gives them.
using engine::IsShown;
using engine::SetShown;
using engine::ShowAndRestart;

void Play(engine::AudioSource* source);
void Stop(engine::AudioSource* source);
// Starts a looping sound unless it already plays, so a repeated pose does not stutter.
void PlayLoop(engine::AudioSource* source);

// The text of a key in the current language: the one lookup every label of the interface uses.
// A key the language lacks shows as itself (and is logged once), never as "Undefined".
std::string Tr(std::string_view key);

// The label on the object itself, else the first one below it (inactive ones included).
engine::Text* LabelOf(engine::GameObject* object);
void SetLabel(engine::Text* label, std::string text);
// The first descendant of that name, depth first, inactive ones included.
engine::GameObject* FindDescendant(engine::GameObject* root, std::string_view name);

// The catalogue entry at `index`, or null when the index lies outside the list.
const PCDetail* PartAt(const std::vector<PCDetail>& parts, int index);
// An installed part's index as the views may use it: -1 (none) for anything outside the list,
// so a save file's stray number shows no part rather than a wrong one.
int InstalledIndex(int index, const std::vector<PCDetail>& parts);

}  // namespace gigsmith::widgets
