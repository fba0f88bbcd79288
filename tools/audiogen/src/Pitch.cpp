/*
 * Reads note names and chord symbols and converts keys to frequencies. Both parsers start with
 * readPitchClass, which takes the letter and accidental and tells how much text it used;
 * parseNoteName then reads an octave from the rest, while parseChordSymbol looks the rest up as a
 * chord quality. Text that does not fit as a whole yields an empty optional, so wording the error
 * is left to the caller.
 */
#include "Pitch.h"

#include <charconv>
#include <cmath>
#include <map>
#include <string>

namespace audiogen {

namespace {

// Reads a letter and an optional accidental; returns the pitch class and how
// many characters it used.
std::optional<std::pair<int, size_t>> readPitchClass(std::string_view text) {
  if (text.empty()) return std::nullopt;
  static constexpr int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = text[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int pc = kLetters[letter - 'A'];
  size_t used = 1;
  if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
    pc += text[1] == '#' ? 1 : -1;
    used = 2;
  }
  // Adding 12 first keeps the remainder from going negative: Cb is -1 and becomes 11, B# is 12 and
  // becomes 0.
  return std::make_pair((pc + 12) % 12, used);
}

// Semitones above the root by suffix; 14 is a ninth, an octave above 2. The transparent
// std::less<> lets a string_view be looked up without building a string.
const std::map<std::string, std::vector<int>, std::less<>>& chordQualities() {
  static const std::map<std::string, std::vector<int>, std::less<>> kQualities = {
      {"", {0, 4, 7}},
      {"m", {0, 3, 7}},
      {"dim", {0, 3, 6}},
      {"aug", {0, 4, 8}},
      {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},
      {"5", {0, 7}},
      {"6", {0, 4, 7, 9}},
      {"m6", {0, 3, 7, 9}},
      {"69", {0, 4, 7, 9, 14}},
      {"7", {0, 4, 7, 10}},
      {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},
      {"mmaj7", {0, 3, 7, 11}},
      {"m7b5", {0, 3, 6, 10}},
      {"dim7", {0, 3, 6, 9}},
      {"7sus4", {0, 5, 7, 10}},
      {"add9", {0, 4, 7, 14}},
      {"madd9", {0, 3, 7, 14}},
      {"9", {0, 4, 7, 10, 14}},
      {"maj9", {0, 4, 7, 11, 14}},
      {"m9", {0, 3, 7, 10, 14}},
      {"7b9", {0, 4, 7, 10, 13}},
      {"7#9", {0, 4, 7, 10, 15}},
      {"11", {0, 7, 10, 14, 17}},
      {"m11", {0, 3, 7, 10, 14, 17}},
      {"maj7#11", {0, 4, 7, 11, 18}},
      {"13", {0, 4, 7, 10, 14, 21}},
      {"maj13", {0, 4, 7, 11, 14, 21}},
      {"m13", {0, 3, 7, 10, 14, 21}},
  };
  return kQualities;
}

}  // namespace

std::optional<int> parseNoteName(std::string_view text) {
  auto pc = readPitchClass(text);
  if (!pc) return std::nullopt;
  std::string_view rest = text.substr(pc->second);
  // The accidental may have wrapped the pitch class (Cb, B#): keep the written octave.
  int written = pc->first;
  // Cb4 is 60 - 1 = 59 and B#3 is 48 + 12 = 60; the wrapped classes would land an octave off.
  if (text.size() > 1 && text[1] == 'b' && text[0] == 'C') written = -1;
  if (text.size() > 1 && text[1] == '#' && text[0] == 'B') written = 12;
  int octave = 0;
  auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), octave);
  // The number must reach the very end of the text, so "C4x" and a bare "C" are refused.
  if (rest.empty() || ec != std::errc() || ptr != rest.data() + rest.size()) return std::nullopt;
  int key = (octave + 1) * 12 + written;
  if (key < 0 || key > 127) return std::nullopt;
  return key;
}

// Key 69 is 440 Hz and 12 keys double it, so 81 gives 880 Hz; fractional keys work too.
double keyToHz(double key) { return 440.0 * std::pow(2.0, (key - 69.0) / 12.0); }

std::optional<ChordShape> parseChordSymbol(std::string_view text) {
  auto root = readPitchClass(text);
  if (!root) return std::nullopt;
  ChordShape shape;
  shape.root = root->first;
  std::string_view quality = text.substr(root->second);
  if (size_t slash = quality.find('/'); slash != std::string_view::npos) {
    std::string_view bassText = quality.substr(slash + 1);
    // "Dm7/G" gives quality "m7" and bass 7. The bass must use up its text, so "C/E2" is refused.
    auto bass = readPitchClass(bassText);
    if (!bass || bass->second != bassText.size()) return std::nullopt;
    shape.bass = bass->first;
    quality = quality.substr(0, slash);
  }
  const auto& qualities = chordQualities();
  auto it = qualities.find(quality);
  if (it == qualities.end()) return std::nullopt;
  shape.intervals = it->second;
  return shape;
}

}  // namespace audiogen
