#pragma once

#include <cstdint>
#include <vector>

namespace audiogen {

struct MidiChannelSetup {
  int channel = 0;
  int program = 0;
  int bank = 0;
  int volume = 100;
  int pan = 64;  // 0 left, 64 centre, 127 right
  int reverb = 40;
  int chorus = 0;
};

struct MidiNote {
  int channel = 0;
  int key = 60;
  int velocity = 90;
  uint32_t start = 0;  // ticks
  uint32_t end = 0;
};

struct MidiSong {
  int ticks_per_quarter = 480;
  double tempo = 120.0;  // quarter notes per minute
  int meter = 4;
  std::vector<MidiChannelSetup> channels;
  std::vector<MidiNote> notes;
  uint32_t end = 0;  // tick of the end-of-track marks
};

void appendVariableLength(std::vector<uint8_t>& out, uint32_t value);

// A Standard MIDI File, format 1: a conductor track with the tempo and one
// track per channel. A note that is struck again before it ends is cut short at
// the new strike, since MIDI cannot tell two sounding copies of a key apart.
std::vector<uint8_t> writeMidiFile(const MidiSong& song);

}  // namespace audiogen
