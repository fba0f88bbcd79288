/*
 * Checks the MIDI writer against the file format and the arranger that turns a parsed score into
 * timed notes. Written files are decoded by a small reader below into one event list per track,
 * and the tests look for the notes of their single channel in track 1. The arrangement tests go
 * from score text through the parser to the arranger, then compare start ticks, at 480 to a
 * quarter note, or whole files.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Arrangement.h"
#include "MidiFile.h"
#include "ScoreParser.h"

namespace audiogen {
namespace {

TEST(MidiFile, VariableLengthQuantities) {
  struct Case {
    uint32_t value;
    std::vector<uint8_t> bytes;
  };
  // Seven bits go in each byte, highest group first, with the top bit set on all but the last:
  // 0x80 is 1 followed by seven zero bits, so 0x81 0x00. The values sit on both sides of the
  // points where another byte is needed, up to the largest that fits in four.
  const Case cases[] = {
      {0x00, {0x00}},
      {0x7F, {0x7F}},
      {0x80, {0x81, 0x00}},
      {0x3FFF, {0xFF, 0x7F}},
      {0x4000, {0x81, 0x80, 0x00}},
      {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> out;
    appendVariableLength(out, c.value);
    EXPECT_EQ(out, c.bytes) << "value " << c.value;
  }
}

// Reads the channel events of a file back: the test's own small reader, so
// the writer is checked against the format, not against itself.
struct Event {
  // Absolute, summed from the delta times in the track.
  uint32_t tick;
  uint8_t status;
  // For a tempo event this holds the meta type, and data2 the payload size.
  uint8_t data1;
  uint8_t data2;
};

// Leaves pos just after the quantity. A truncated file throws from at() instead of being read past
// its end.
uint32_t readVariable(const std::vector<uint8_t>& bytes, size_t& pos) {
  uint32_t value = 0;
  uint8_t b;
  do {
    b = bytes.at(pos++);
    value = (value << 7) | (b & 0x7F);
  } while (b & 0x80);
  return value;
}

// Uses EXPECT because gtest's fatal assertions need a function returning void. Each event must
// carry its own status byte, since running status is not decoded.
std::vector<std::vector<Event>> readTracks(const std::vector<uint8_t>& file, int& division) {
  EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "MThd");
  EXPECT_EQ(file[9], 1);  // format 1
  int tracks = (file[10] << 8) | file[11];
  division = (file[12] << 8) | file[13];
  size_t pos = 14;
  std::vector<std::vector<Event>> result;
  for (int t = 0; t < tracks; ++t) {
    EXPECT_EQ(std::string(file.begin() + static_cast<long>(pos), file.begin() + static_cast<long>(pos) + 4), "MTrk");
    // The first byte is widened before the shift because a set top bit would not fit in a signed
    // int.
    uint32_t length = (uint32_t(file[pos + 4]) << 24) | (file[pos + 5] << 16) | (file[pos + 6] << 8) | file[pos + 7];
    size_t end = pos + 8 + length;
    pos += 8;
    std::vector<Event> events;
    uint32_t tick = 0;
    bool ended = false;
    while (pos < end) {
      tick += readVariable(file, pos);
      uint8_t status = file.at(pos++);
      if (status == 0xFF) {
        uint8_t type = file.at(pos++);
        uint32_t size = readVariable(file, pos);
        // The tempo payload itself is skipped with the size below; a test that needs its value
        // searches the raw bytes.
        if (type == 0x51) events.push_back({tick, status, type, static_cast<uint8_t>(size)});
        if (type == 0x2F) ended = true;
        pos += size;
      } else if ((status & 0xF0) == 0xC0) {
        // A program change has a single data byte; reading two would swallow the next delta time
        // and misalign the rest of the track.
        events.push_back({tick, status, file.at(pos++), 0});
      } else {
        uint8_t a = file.at(pos++);
        uint8_t b = file.at(pos++);
        events.push_back({tick, status, a, b});
      }
    }
    EXPECT_TRUE(ended) << "track " << t << " lacks its end mark";
    // A declared track length that disagrees with the events shows up here.
    EXPECT_EQ(pos, end);
    result.push_back(events);
  }
  return result;
}

TEST(MidiFile, WritesTempoSetupAndNotesPerChannel) {
  MidiSong song;
  song.tempo = 120.0;
  song.channels = {{3, 4, 0, 100, 64, 40, 0}};
  song.notes = {{3, 60, 90, 0, 480}, {3, 64, 80, 480, 960}};
  std::vector<uint8_t> file = writeMidiFile(song);
  // 120 quarter notes a minute: 500000 microseconds each.
  const std::vector<uint8_t> tempo = {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};
  // 500000 is 0x07A120, the three payload bytes after the size byte.
  EXPECT_NE(std::search(file.begin(), file.end(), tempo.begin(), tempo.end()), file.end());
  int division = 0;
  auto tracks = readTracks(file, division);
  EXPECT_EQ(division, 480);
  ASSERT_EQ(tracks.size(), 2u);
  const auto& notes = tracks[1];
  bool sawProgram = false;
  std::vector<Event> played;
  for (const Event& e : notes) {
    if (e.status == 0xC3) sawProgram = e.data1 == 4;
    if ((e.status & 0xF0) == 0x90 || (e.status & 0xF0) == 0x80) played.push_back(e);
  }
  EXPECT_TRUE(sawProgram);
  ASSERT_EQ(played.size(), 4u);
  EXPECT_EQ(played[0].status, 0x93);
  EXPECT_EQ(played[0].data1, 60);
  // At tick 480 the first note is released before the second is struck.
  EXPECT_EQ(played[1].tick, 480u);
  EXPECT_EQ(played[1].status, 0x83);
  EXPECT_EQ(played[2].status, 0x93);
  EXPECT_EQ(played[2].data1, 64);
}

// The first note's own end at tick 600 must not be written as well, or it would cut off the second
// note. Four events remain: on at 0, off and on at 480, off at 960.
TEST(MidiFile, ARestruckKeyIsReleasedFirst) {
  MidiSong song;
  song.channels = {{0, 0, 0, 100, 64, 0, 0}};
  // The second strike comes while the first still sounds.
  song.notes = {{0, 60, 90, 0, 600}, {0, 60, 90, 480, 960}};
  int division = 0;
  auto tracks = readTracks(writeMidiFile(song), division);
  std::vector<Event> played;
  for (const Event& e : tracks[1]) {
    // The mask drops the bit that separates 0x80 from 0x90, so note-offs and note-ons both pass,
    // on any channel.
    if ((e.status & 0xE0) == 0x80) played.push_back(e);
  }
  ASSERT_EQ(played.size(), 4u);
  EXPECT_EQ(played[1].tick, 480u);
  EXPECT_EQ(played[1].status, 0x80);
  EXPECT_EQ(played[2].tick, 480u);
  EXPECT_EQ(played[2].status, 0x90);
  EXPECT_EQ(played[3].tick, 960u);
}

// Steps go in pairs, and the second step moves to the given fraction of the pair. With steps of
// 0.25 a pair lasts 0.5 beats, so 0.6 puts the offbeat at 0.3; a fraction of 0.5 leaves it
// straight.
TEST(Arrangement, SwingDelaysTheOffbeatOnly) {
  EXPECT_DOUBLE_EQ(swingBeats(0.0, 2.0 / 3.0, 0.5), 0.0);
  EXPECT_NEAR(swingBeats(0.5, 2.0 / 3.0, 0.5), 2.0 / 3.0, 1e-12);
  EXPECT_DOUBLE_EQ(swingBeats(1.0, 2.0 / 3.0, 0.5), 1.0);
  EXPECT_NEAR(swingBeats(3.5, 0.6, 0.5), 3.6, 1e-12);
  EXPECT_NEAR(swingBeats(0.25, 0.6, 0.25), 0.3, 1e-12);
  EXPECT_DOUBLE_EQ(swingBeats(0.5, 0.5, 0.5), 0.5);
}

// A lasts 8 beats, so its 2-beat phrase starts at 0, 2, 4 and 6. B fills 8 to 12, and the second A
// starts at 12 and ends at 20.
TEST(Arrangement, RepeatsPhrasesThroughTheFormAtTheTempo) {
  Score score = parseScore(
      "tempo 60\ninstrument p program=0\nsection A bars=2\np notes : C4:2\nend\n"
      "section B\np notes : D4:4\nend\nform A B A\n");
  MidiSong song = arrangeScore(score, 1);
  // A's phrase four times, B once, A's four times again.
  ASSERT_EQ(song.notes.size(), 9u);
  std::vector<uint32_t> beats;
  for (const auto& note : song.notes) beats.push_back(note.start / 480);
  EXPECT_EQ(beats, (std::vector<uint32_t>{0, 2, 4, 6, 8, 12, 14, 16, 18}));
  EXPECT_EQ(song.notes[4].key, 62);
  // The default gate sounds 95 percent of the written length: 1824 of 1920 ticks, ending at 5664.
  EXPECT_EQ(song.notes[4].end, 8u * 480u + 4u * 480u * 95u / 100u);  // held for the default gate
  EXPECT_EQ(song.end, 20u * 480u);
}

// Comparing the written bytes covers timing and velocity together. The humanize line is what gives
// the seed something to vary.
TEST(Arrangement, TheSameSeedGivesTheSameHumanisedPerformance) {
  const char* text =
      "tempo 100\nhumanize time=0.01 velocity=10\ninstrument p program=0\n"
      "section A\np notes : C4:1 D4 E4 F4 G4 A4 B4 C5\nend\n";
  Score score = parseScore(text);
  MidiSong a = arrangeScore(score, 7);
  MidiSong b = arrangeScore(score, 7);
  MidiSong c = arrangeScore(score, 8);
  EXPECT_EQ(writeMidiFile(a), writeMidiFile(b));
  EXPECT_NE(writeMidiFile(a), writeMidiFile(c));
}

}  // namespace
}  // namespace audiogen
