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
    std::vector<int> keys;
    for (int interval : upper) {
        int pc = (chord.root + interval) % 12;
        // The octave placing this tone nearest the centre, kept within the window.
        int best = 0;
        double best_distance = 1e9;
        for (int key = around_ - 8; key <= around_ + 9; ++key) {
            if (((key % 12) + 12) % 12 != pc) continue;
            double distance = std::abs(key - centre);
            if (distance < best_distance) {
                best = key;
                best_distance = distance;
            }
        }
        if (std::find(keys.begin(), keys.end(), best) == keys.end()) keys.push_back(best);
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
