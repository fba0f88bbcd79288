#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::emoji {

// Emoji in texts (a player's name, a typed note) are drawn as the game's own Twemoji pictures,
// the set its icons come from, as part of the text's layout: one picture for a whole sequence
// (a family or a job joined by zero-width joiners, a skin tone, a flag, a keycap), where the
// icon set has one.

// Codepoints that only modify the emoji before them (variation selectors, the zero-width
// joiner, skin tones, tags, the keycap): drawn as nothing and taking no room on their own.
bool IsModifier(char32_t codepoint);
// Whether a codepoint lies in the blocks Twemoji draws pictures for.
bool InEmojiBlock(char32_t codepoint);

// Where the emoji sequence that starts at `begin` ends (exclusive): the base, its modifiers,
// and each further emoji joined by a zero-width joiner; two regional indicators make a flag;
// a digit, '#' or '*' with the keycap mark is a keycap. `begin` + 1 for anything else.
std::size_t SequenceEnd(std::u32string_view text, std::size_t begin);

// The sprite reference of a sequence's picture ("emoji:1f468-200d-1f4bb"), or "" when the icon
// set has none. The set names a file by its codepoints in hex joined by '-', without the
// emoji-style selector U+FE0F unless the sequence holds a joiner; both spellings are tried.
std::string PictureFor(std::u32string_view sequence);

// Whether the sequence asks for the emoji's picture rather than the font's glyph: it is more
// than one codepoint (a joined sequence, a tone, a flag, a keycap, the emoji-style selector).
bool WantsPicture(std::u32string_view sequence);

// The picture's side in pixels for a face of that pixel size, and the room it takes.
int Size(int pixel_size);
float Advance(int pixel_size);
// From the baseline up to the picture's top.
int Rise(int pixel_size);

}  // namespace engine::emoji
