#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace audiogen {

// "C4" is MIDI key 60 (middle C); sharps '#', flats 'b'; octaves from -1 to 9.
std::optional<int> parseNoteName(std::string_view text);
double keyToHz(double key);

// A chord symbol such as "Dm9", "G13", "Cmaj7/E" or "F#m7b5": the root's pitch
// class, the intervals above the root and the pitch class of a slash bass.
struct ChordShape {
  int root = 0;
  std::vector<int> intervals;
  std::optional<int> bass;
};

std::optional<ChordShape> parseChordSymbol(std::string_view text);

}  // namespace audiogen
