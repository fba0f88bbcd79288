/*
 * Serialises a song into the bytes of a MIDI file held in memory. Notes are grouped by channel,
 * each group becomes a list of events at absolute ticks, and appendTrack sorts that list, rewrites
 * it as delta times and wraps it in a chunk. The tempo track comes first and the channels follow
 * in ascending order. All tracks end at one shared tick, the later of the song's own end and its
 * last note end.
 */
#include "MidiFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace audiogen {

namespace {

struct TimedEvent {
  uint32_t tick;
  int order;  // at one tick: set-up first, then releases, then strikes
  std::vector<uint8_t> bytes;
};

void appendBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
}

void appendTrack(std::vector<uint8_t>& file, std::vector<TimedEvent> events, uint32_t end) {
  // The sort is stable, so set-up events at one tick stay as pushed and the bank select still
  // precedes the program change it applies to.
  std::stable_sort(events.begin(), events.end(), [](const TimedEvent& a, const TimedEvent& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::vector<uint8_t> body;
  uint32_t now = 0;
  for (const auto& event : events) {
    appendVariableLength(body, event.tick - now);
    now = event.tick;
    body.insert(body.end(), event.bytes.begin(), event.bytes.end());
  }
  // The guard keeps the unsigned subtraction from wrapping when an event lies beyond the given
  // end.
  appendVariableLength(body, end > now ? end - now : 0);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  file.insert(file.end(), {'M', 'T', 'r', 'k'});
  appendBigEndian(file, static_cast<uint32_t>(body.size()), 4);
  file.insert(file.end(), body.begin(), body.end());
}

uint8_t clamp7(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 127)); }

}  // namespace

// Splits the value into 7-bit groups, lowest first, and writes them in reverse with the top bit
// set on all but the last byte. 480 is 3 * 128 + 96 and becomes 0x83 0x60; zero still gives one
// byte, and five groups cover 32 bits.
void appendVariableLength(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = static_cast<uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(groups[i] | (i > 0 ? 0x80 : 0x00)));
}

std::vector<uint8_t> writeMidiFile(const MidiSong& song) {
  std::map<int, std::vector<MidiNote>> byChannel;
  // Indexing creates an empty list, so a channel with a set-up but no notes still gets a track.
  for (const auto& setup : song.channels) byChannel[setup.channel];
  for (const auto& note : song.notes) byChannel[note.channel].push_back(note);

  std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  appendBigEndian(file, static_cast<uint32_t>(byChannel.size() + 1), 2);
  appendBigEndian(file, static_cast<uint32_t>(song.ticks_per_quarter), 2);

  uint32_t end = song.end;
  for (const auto& note : song.notes) end = std::max(end, note.end);

  uint32_t microsPerQuarter = static_cast<uint32_t>(std::lround(60000000.0 / song.tempo));
  std::vector<TimedEvent> conductor;
  std::vector<uint8_t> tempo = {0xFF, 0x51, 0x03};
  appendBigEndian(tempo, microsPerQuarter, 3);
  conductor.push_back({0, 0, tempo});
  conductor.push_back({0, 0, {0xFF, 0x58, 0x04, clamp7(song.meter), 0x02, 0x18, 0x08}});
  appendTrack(file, conductor, end);

  for (auto& [channel, notes] : byChannel) {
    uint8_t ch = static_cast<uint8_t>(channel & 0x0F);
    std::vector<TimedEvent> events;
    for (const auto& setup : song.channels) {
      if (setup.channel != channel) continue;
      // The percussion channel picks its kit by program alone.
      if (channel != 9) events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 0, clamp7(setup.bank)}});
      events.push_back({0, 0, {static_cast<uint8_t>(0xC0 | ch), clamp7(setup.program)}});
      events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 7, clamp7(setup.volume)}});
      events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 10, clamp7(setup.pan)}});
      events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 91, clamp7(setup.reverb)}});
      events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 93, clamp7(setup.chorus)}});
    }
    // Puts the strikes of one key side by side in time order, so the loop below need look only one
    // note ahead.
    std::stable_sort(notes.begin(), notes.end(), [](const MidiNote& a, const MidiNote& b) {
      return a.key != b.key ? a.key < b.key : a.start < b.start;
    });
    for (size_t i = 0; i < notes.size(); ++i) {
      MidiNote note = notes[i];
      // Key 60 held from 0 to 480 and struck again at 240 now ends at 240. Its release sorts
      // before the strike at that tick, so it does not silence the new note.
      if (i + 1 < notes.size() && notes[i + 1].key == note.key && notes[i + 1].start < note.end) {
        note.end = notes[i + 1].start;
      }
      if (note.end <= note.start) continue;  // struck twice at one tick: the later strike wins
      // Velocity is at least 1 because a note-on with velocity 0 counts as a release.
      events.push_back(
          {note.start, 2, {static_cast<uint8_t>(0x90 | ch), clamp7(note.key), clamp7(std::max(1, note.velocity))}});
      events.push_back({note.end, 1, {static_cast<uint8_t>(0x80 | ch), clamp7(note.key), 0}});
    }
    appendTrack(file, std::move(events), end);
  }
  return file;
}

}  // namespace audiogen
