/*
 * Feeds score texts to the parser and checks the model it builds: instruments, sections, the form,
 * and phrases whose note starts and lengths are counted in beats. Several tests share one sample
 * score and pick its sections and phrases by their position in the text, so reordering or editing
 * it shifts their expectations. Malformed scores go through one parameterised test that checks the
 * line and the message of the error thrown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pitch.h"
#include "ScoreParser.h"
#include "SourceError.h"

namespace audiogen {
namespace {

// The verse holds phrases 0 to 2 in the order chords, bass, drums. The text puts '#' to two uses,
// a trailing comment and the sharp in F#1, so the parser has to tell them apart.
const char* const kSmallScore = R"(
title Small
tempo 90
instrument keys program=4 volume=100
instrument bass program=33
drums kit volume=80
section verse bars=2
keys chords : Cmaj7:4 | Am7:4
bass notes : C2:1.5 C2:0.5 r:2 | A1:1 % E2:2   # durations carry on
kit grid : k...s...      # one bar, repeats
end
section chorus
bass notes : F#1:8
end
form verse*2 chorus
)";

// The verse gets its 8 beats from bars=2, while the chorus declares no bars and takes the 8 beats
// of its single note. The form holds section indexes with repeats written out, so verse*2 becomes
// 0, 0 and the total is 3 times 8 beats.
TEST(ScoreParser, ReadsInstrumentsSectionsAndForm) {
  Score score = parseScore(kSmallScore);
  EXPECT_EQ(score.title, "Small");
  EXPECT_DOUBLE_EQ(score.tempo, 90.0);
  ASSERT_EQ(score.instruments.size(), 3u);
  EXPECT_EQ(score.instruments[0].channel, 0);
  EXPECT_EQ(score.instruments[1].channel, 1);
  EXPECT_EQ(score.instruments[2].channel, 9);  // percussion channel
  EXPECT_EQ(score.instruments[1].program, 33);
  ASSERT_EQ(score.sections.size(), 2u);
  EXPECT_DOUBLE_EQ(score.sections[0].length, 8.0);
  EXPECT_DOUBLE_EQ(score.sections[1].length, 8.0);  // from its longest part
  EXPECT_EQ(score.form, (std::vector<size_t>{0, 0, 1}));
  EXPECT_DOUBLE_EQ(score.formBeats(), 24.0);
}

// The bass notes start at 0, 1.5, 4, 5 and 6: the rest adds no note but still moves time on by 2
// beats.
TEST(ScoreParser, NotesKeepTheLastDurationAndRepeatWithPercent) {
  Score score = parseScore(kSmallScore);
  const Phrase& bass = score.sections[0].phrases[1];
  ASSERT_EQ(bass.notes.size(), 5u);  // the rest plays nothing
  EXPECT_EQ(bass.notes[0].key, 36);
  EXPECT_DOUBLE_EQ(bass.notes[1].start, 1.5);
  EXPECT_EQ(bass.notes[2].key, 33);  // A1
  EXPECT_DOUBLE_EQ(bass.notes[3].start, 5.0);
  EXPECT_EQ(bass.notes[3].key, 33);  // '%' repeats A1 for the same 1 beat
  EXPECT_EQ(bass.notes[4].key, 40);
  EXPECT_DOUBLE_EQ(bass.length, 8.0);
  EXPECT_EQ(score.sections[1].phrases[0].notes[0].key, 30);  // F#1: the sharp is no comment
}

// Relies on the notes of a chord being stored from the root upwards, since the checks go by
// position.
TEST(ScoreParser, ChordsAreVoicedWithTheRootBelow) {
  Score score = parseScore(kSmallScore);
  const Phrase& keys = score.sections[0].phrases[0];
  std::vector<int> first;
  for (const auto& note : keys.notes) {
    if (note.start == 0.0) first.push_back(note.key);
  }
  // Cmaj7 around G4: root C below, then E, G and B close together.
  ASSERT_EQ(first.size(), 4u);
  // The root stays at least three semitones under the next note.
  EXPECT_LT(first[0], first[1] - 2);
  EXPECT_EQ(first[0] % 12, 0);
  std::vector<int> upper(first.begin() + 1, first.end());
  // 67 is G4, the centre used when the part gives no around= option.
  for (int key : upper) EXPECT_NEAR(key, 67, 9);
  // The remainder by 12 is the pitch class, with C as 0, so E, G and B are recognised in whatever
  // octave they land.
  EXPECT_EQ(upper[0] % 12, 4);
  EXPECT_EQ(upper[1] % 12, 7);
  EXPECT_EQ(upper[2] % 12, 11);
}

// Chords with a ninth or a major seventh contain neighbours a semitone apart, such as E and F in
// Dm9, which must be spread over different octaves. Several centres are tried because the voicing
// chosen depends on where the chord has to sit.
TEST(ScoreParser, RichChordsAvoidSemitoneRubsAndStayNearTheCentre) {
  for (const char* around : {"F4", "G4", "A4", "Bb4"}) {
    Score score = parseScore(std::string("instrument p program=4\nsection A\np chords around=") + around +
                             " : Dm9 G13 Cmaj9 Am9 Fm9 Ebmaj9 A7b9 Bbmaj7\nend\n");
    const Phrase& phrase = score.sections[0].phrases[0];
    int centre = *parseNoteName(around);
    // The chords give no duration and so last one beat each, which means each whole beat must
    // start a new chord.
    for (double beat = 0.0; beat < phrase.length; beat += 1.0) {
      std::vector<int> upper;
      for (const auto& note : phrase.notes) {
        if (note.start == beat) upper.push_back(note.key);
      }
      ASSERT_GE(upper.size(), 4u);
      upper.erase(upper.begin());  // the root below
      for (size_t i = 1; i < upper.size(); ++i) {
        // A gap above 1 also proves that the notes rise and that none is doubled.
        EXPECT_GT(upper[i] - upper[i - 1], 1) << around << " beat " << beat;
      }
      for (int key : upper) EXPECT_NEAR(key, centre, 12) << around << " beat " << beat;
    }
  }
}

// A step is a quarter of a beat, so the 's' at step 4 falls on beat 1 and the eight steps last 2
// beats. The phrase stays at that length although the section lasts 8; the parser does not write
// out the repeats.
TEST(ScoreParser, DrumGridPlacesHitsOnSteps) {
  Score score = parseScore(kSmallScore);
  const Phrase& kit = score.sections[0].phrases[2];
  ASSERT_EQ(kit.notes.size(), 2u);
  EXPECT_EQ(kit.notes[0].key, 36);
  EXPECT_DOUBLE_EQ(kit.notes[1].start, 1.0);
  EXPECT_EQ(kit.notes[1].key, 38);
  EXPECT_DOUBLE_EQ(kit.length, 2.0);
}

// Transposing by -12 turns C5, key 72, into 60. The first play of the phrase still has 72, and the
// phrase keeps to its own instrument unless on= names another.
TEST(ScoreParser, NamedPhrasesPlayOnOtherInstrumentsAndKeys) {
  Score score = parseScore(
      "instrument vibes program=11\ninstrument flute program=73\n"
      "phrase tune vibes notes : C5:1 E5 G5 C6\n"
      "section A bars=2\nplay tune\nplay tune on=flute transpose=-12\nend\n");
  const Section& section = score.sections[0];
  ASSERT_EQ(section.phrases.size(), 2u);
  EXPECT_EQ(section.phrases[0].instrument, 0u);
  EXPECT_EQ(section.phrases[0].notes[0].key, 72);
  EXPECT_EQ(section.phrases[1].instrument, 1u);
  EXPECT_EQ(section.phrases[1].notes[0].key, 60);
  EXPECT_EQ(section.phrases[1].notes[3].key, 72);
  EXPECT_EQ(section.phrases[1].line, 6);  // errors about a played phrase point at the play line
}

struct BadScore {
  // Becomes part of the test's name, so it must be unique and made of letters and digits, as gtest
  // requires.
  const char* name;
  const char* text;
  // Counted from 1. For a section left open it is the line that opened it, not the end of the
  // text.
  int line;
  // A fragment the error text must contain, so the wording around it may change freely.
  const char* message;
};

class ScoreParserErrors : public ::testing::TestWithParam<BadScore> {};

// FAIL leaves the test when the score is accepted. An exception of another type is not caught
// here, and gtest reports it as a failure.
TEST_P(ScoreParserErrors, NameTheLineAndTheFault) {
  const BadScore& bad = GetParam();
  try {
    parseScore(bad.text);
    FAIL() << "accepted: " << bad.text;
  } catch (const SourceError& error) {
    EXPECT_EQ(error.line(), bad.line) << error.what();
    EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos) << error.what();
  }
}

// Each text holds one fault in an otherwise minimal score. In CannotRepeatEvenly, for instance, a
// 3-beat phrase cannot fill the 8 beats of two bars. Adding a line to a text also moves the line
// number expected beside it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreParserErrors,
    ::testing::Values(
        BadScore{"UnknownInstrumentQ", "instrument p program=0\nsection A\nq notes : C4\nend\n", 3,
                 "unknown instrument \"q\""},
        BadScore{"BarLineAfter3BeatsOfBar1", "instrument p program=0\nsection A\np notes : C4:3 | C4:1\nend\n", 3,
                 "bar line after 3 beats of bar 1"},
        BadScore{"NotClosed", "instrument p program=0\nsection A\np notes : C4:4\n", 2, "not closed"},
        BadScore{"NotAChordSymbol", "instrument p program=0\nsection A\np chords : Xm7:4\nend\n", 3,
                 "not a chord symbol"},
        BadScore{"NotANote", "instrument p program=0\nsection A\np notes : H4\nend\n", 3, "not a note"},
        BadScore{"CannotRepeatEvenly", "instrument p program=0\nsection A bars=2\np notes : C4:3\nend\n", 3,
                 "cannot repeat evenly"},
        BadScore{"MissingSeparator", "instrument p program=0\nsection A\np notes C4:4\nend\n", 3, "':'"},
        BadScore{"UnknownSectionB", "instrument p program=0\nsection A\np notes : C4\nend\nform A B\n", 5,
                 "unknown section \"B\""},
        BadScore{"NeedsProgramN", "instrument p\n", 1, "needs program=N"},
        BadScore{"UnknownOptionVolum", "instrument p program=0 volum=90\n", 1, "unknown option \"volum\""},
        BadScore{"TempoMustBeANumber", "tempo fast\n", 1, "tempo must be a number"},
        BadScore{"OnlyOneDrumsPart", "drums a\ndrums b\n", 2, "only one drums part"},
        BadScore{"GridPartsAreForDrums", "instrument p program=0\nsection A\np grid : k...\nend\n", 3,
                 "grid parts are for drums"},
        BadScore{"UnknownDrumLetterQ", "drums d\nsection A\nd grid : k.Q.\nend\n", 3, "unknown drum letter 'Q'"},
        BadScore{"UnknownPhrase", "instrument p program=0\nsection A\nplay riff\nend\n", 3, "unknown phrase \"riff\""},
        BadScore{"DrumPhraseOnMelodic",
                 "instrument p program=0\ndrums d\nphrase beat d grid : k...\nsection A\nplay beat on=p\nend\n", 5,
                 "drum phrase cannot move"},
        BadScore{"VelocityMustBe1To127", "instrument p program=0\nsection A\np notes : C4:1@200\nend\n", 3,
                 "velocity must be 1 to 127"}),
    [](const ::testing::TestParamInfo<BadScore>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace audiogen
