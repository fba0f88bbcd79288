#pragma once

#include <string>

#include "AudioBuffer.h"
#include "Loudness.h"

namespace audiogen {

struct ClipRequest {
  std::string source;     // a .score or .sfx file
  std::string output;     // the .ogg to write
  std::string soundfont;  // General MIDI soundfont for .score sources
  std::string midi;       // where to keep the intermediate MIDI file; empty: nowhere
};

struct ClipReport {
  std::string name;
  double seconds = 0.0;
  LoudnessTarget target;
  double raw_loudness = 0.0;  // as rendered, before levelling
  double loudness = 0.0;
  double peak_db = 0.0;
};

// Reads one source, renders, masters and encodes it.
ClipReport buildClip(const ClipRequest& request);

}  // namespace audiogen
