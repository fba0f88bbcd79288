#include "Voicing.h"

#include <algorithm>
#include <cmath>

namespace audiogen {

std::vector<int> Voicer::voice(const ChordShape& chord) {
  std::vector<int> upper;
  // Triads keep all three tones on top; richer chords leave the root to the
  // bass and, past four tones, drop the fifth, which adds the least colour.
  for (int interval : chord.intervals) {
    if (chord.intervals.size() > 3 && interval % 12 == 0) continue;
    upper.push_back(interval);
  }
  if (upper.size() > 4) {
    upper.erase(std::remove(upper.begin(), upper.end(), 7), upper.end());
  }
  double centre = has_previous_ ? 0.5 * (previous_centre_ + around_) : around_;
  // Every tone has one or two places in the window; try each combination and
  // keep the one nearest the centre that avoids semitone rubs between
  // neighbouring voices (E under F in a Dm9 sounds like a wrong note on an
  // electric piano), without spreading wider than a tenth.
  std::vector<std::vector<int>> places;
  for (int interval : upper) {
    int pc = (chord.root + interval) % 12;
    std::vector<int> options;
    for (int key = around_ - 10; key <= around_ + 12; ++key) {
      if (((key % 12) + 12) % 12 == pc) options.push_back(key);
    }
    places.push_back(options);
  }
  std::vector<int> keys;
  double bestCost = 1e18;
  std::vector<size_t> choice(places.size(), 0);
  while (true) {
    std::vector<int> candidate;
    for (size_t i = 0; i < places.size(); ++i) candidate.push_back(places[i][choice[i]]);
    std::sort(candidate.begin(), candidate.end());
    double cost = 0.0;
    for (int key : candidate) cost += std::abs(key - centre);
    for (size_t i = 1; i < candidate.size(); ++i) {
      int gap = candidate[i] - candidate[i - 1];
      if (gap == 0) cost += 1e6;
      if (gap == 1) cost += 16.0;
    }
    if (!candidate.empty() && candidate.back() - candidate.front() > 16) cost += 8.0;
    if (cost < bestCost) {
      bestCost = cost;
      keys = candidate;
    }
    size_t i = 0;
    while (i < choice.size() && ++choice[i] == places[i].size()) choice[i++] = 0;
    if (i == choice.size()) break;
  }
  std::sort(keys.begin(), keys.end());
  if (!keys.empty()) {
    double sum = 0.0;
    for (int key : keys) sum += key;
    previous_centre_ = sum / static_cast<double>(keys.size());
    has_previous_ = true;
  }
  if (with_root_) {
    int bass_pc = chord.bass.value_or(chord.root);
    // Root in the octave below the window, at least a third under the lowest tone.
    int lowest = keys.empty() ? around_ : keys.front();
    int bass = lowest - 3;
    while (((bass % 12) + 12) % 12 != bass_pc) --bass;
    keys.insert(keys.begin(), bass);
  }
  return keys;
}

}  // namespace audiogen
