#pragma once

#include <string>

namespace engine::sdl {

// Emoji in texts (a player's name, a typed note) are drawn as the game's own Twemoji pictures,
// the same set its icons come from, wherever the text's font has no glyph for them.
namespace emoji {

// The sprite reference of a codepoint's picture ("emoji:1f680"), or "" when the icon set has
// none for it.
std::string RefFor(char32_t codepoint);

// Codepoints that only modify the emoji before them (variation selectors, the zero width
// joiner, skin tones): drawn as nothing and taking no room.
bool IsModifier(char32_t codepoint);

// The picture's side in pixels for a face of that pixel size, and the room it takes.
int Size(int pixel_size);
float Advance(int pixel_size);
// From the baseline up to the picture's top.
int Rise(int pixel_size);

}  // namespace emoji
}  // namespace engine::sdl
