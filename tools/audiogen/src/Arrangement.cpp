/*
 * Turns a parsed score into a flat list of MIDI notes timed in ticks. arrangeScore walks the
 * sections in form order and sends both ends of each note through swingBeats, then adds delay and
 * jitter in seconds. Notes are appended phrase by phrase, so the list is not sorted by time.
 */
#include "Arrangement.h"

#include <algorithm>
#include <cmath>

#include "Random.h"

namespace audiogen {

// With ratio 2/3 and unit 0.5, beat 1.5 has base 1.0 and within 0.5, and so moves to about 1.667.
// Pair boundaries stay where they are.
double swingBeats(double beats, double ratio, double unit) {
  if (ratio == 0.5) return beats;
  double pair = 2.0 * unit;
  // The small term lets a position just under a boundary through rounding count as the next pair;
  // the max below then removes the tiny negative remainder.
  double base = std::floor(beats / pair + 1e-9) * pair;
  double within = std::max(0.0, beats - base);
  double swung =
      within < unit ? within * (ratio * pair / unit) : ratio * pair + (within - unit) * ((1.0 - ratio) * pair / unit);
  return base + swung;
}

MidiSong arrangeScore(const Score& score, uint64_t seed) {
  MidiSong song;
  song.ticks_per_quarter = kTicksPerQuarter;
  song.tempo = score.tempo;
  song.meter = score.meter;
  for (const auto& part : score.instruments) {
    song.channels.push_back(
        {part.channel, part.program, part.bank, part.volume, part.pan + 64, part.reverb, part.chorus});
  }
  // One stream serves the whole song, two draws per note, so inserting a note changes the
  // humanising of those after it.
  Random random(seed);
  const double ticksPerSecond = score.tempo / 60.0 * kTicksPerQuarter;
  auto toTicks = [&](double seconds) {
    return static_cast<uint32_t>(std::max(0.0, std::round(seconds * ticksPerSecond)));
  };
  double offset = 0.0;
  for (size_t index : score.form) {
    const Section& section = score.sections[index];
    for (const Phrase& phrase : section.phrases) {
      int channel = score.instruments[phrase.instrument].channel;
      int repeats = static_cast<int>(std::lround(section.length / phrase.length));
      for (int r = 0; r < repeats; ++r) {
        double phraseStart = offset + r * phrase.length;
        for (const PhraseNote& note : phrase.notes) {
          double startBeats = swingBeats(phraseStart + note.start, score.swing_ratio, score.swing_unit);
          double endBeats = swingBeats(phraseStart + note.start + note.length, score.swing_ratio, score.swing_unit);
          double jitter = random.around(score.humanize_seconds);
          int velocity = note.velocity + static_cast<int>(std::lround(random.around(score.humanize_velocity)));
          double start = score.beatsToSeconds(startBeats) + note.delay + jitter;
          double end = score.beatsToSeconds(endBeats) + note.delay + jitter;
          MidiNote midi;
          midi.channel = channel;
          midi.key = note.key;
          midi.velocity = std::clamp(velocity, 1, 127);
          midi.start = toTicks(start);
          // Keeps every note at least one tick long.
          midi.end = std::max(midi.start + 1, toTicks(end));
          song.notes.push_back(midi);
        }
      }
    }
    offset += section.length;
  }
  song.end = static_cast<uint32_t>(std::lround(offset * kTicksPerQuarter));
  return song;
}

}  // namespace audiogen
