#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Loudness.h"

namespace audiogen {

// A composition as written in a .score file, with every line already expanded
// into notes measured in beats (quarter notes) from the start of its line.

struct InstrumentPart {
  std::string name;
  int line = 0;
  bool drums = false;
  int program = 0;  // General MIDI program 0-127 (drums: the kit)
  int bank = 0;
  int volume = 100;  // controller 7
  int pan = 0;       // -64 (left) to 63 (right)
  int reverb = 40;   // controller 91
  int chorus = 0;    // controller 93
  int channel = 0;   // assigned by the parser; drums always use channel 9
};

struct PhraseNote {
  double start = 0.0;   // beats from the start of the phrase
  double length = 0.0;  // beats
  int key = 60;
  int velocity = 90;
  double delay = 0.0;  // seconds, added after timing (strums)
};

// One written line of a section: the notes of one instrument. A phrase shorter
// than its section repeats until the section ends.
struct Phrase {
  int line = 0;
  size_t instrument = 0;
  double length = 0.0;
  std::vector<PhraseNote> notes;
};

struct Section {
  std::string name;
  int line = 0;
  double length = 0.0;  // beats
  std::vector<Phrase> phrases;
};

// Post-processing that gives a track its soft, worn character.
struct LofiSettings {
  double lowpass_hz = 0.0;  // 0: off
  double wobble_ms = 0.0;   // depth of the slow tape-speed drift
  double crackle_db = 0.0;  // crackle bed relative to the track's level; 0: off
};

struct ReverbSettings {
  double room = 0.45;
  double damp = 0.4;
  double width = 0.8;
  double level = 0.6;
};

struct Score {
  std::string title;
  double tempo = 90.0;       // quarter notes per minute
  int meter = 4;             // beats per bar
  double swing_ratio = 0.5;  // 0.5 is straight; 2/3 is triplet swing
  double swing_unit = 0.5;   // beats: 0.5 swings eighths, 0.25 sixteenths
  double humanize_seconds = 0.0;
  int humanize_velocity = 0;
  std::optional<uint64_t> seed;
  double tail = 2.5;  // seconds rendered after the form ends
  double fade_in = 0.0;
  double fade_out = 0.0;
  std::optional<LoudnessTarget> loudness;  // the clip kind decides when absent
  LofiSettings lofi;
  ReverbSettings reverb;
  std::vector<InstrumentPart> instruments;
  std::vector<Section> sections;
  std::vector<size_t> form;  // section indices in playing order

  double formBeats() const {
    double beats = 0.0;
    for (size_t index : form) beats += sections[index].length;
    return beats;
  }
  double beatsToSeconds(double beats) const { return beats * 60.0 / tempo; }
};

}  // namespace audiogen
