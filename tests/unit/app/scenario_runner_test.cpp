// The runner's commands, and above all that a failing command fails the run with its line.
#include "app/scenario_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/application.h"
#include "app/headless_backend.h"
#include "engine/core/log.h"

namespace gigsmith {
namespace {

// Plays short scripts through a headless Application and checks both the number the runner returns
// and the text it wrote. The fixture sets up the options and the platform once, then Run builds a
// new application and runner for each script, so output_ holds the report of the latest run. Files
// for include are put by Write into the same temporary folder as the game's data, which is cleared
// between tests but not between runs of one test. The last test needs no application and calls the
// word splitter directly.
class ScenarioRunnerTest : public ::testing::Test {
 protected:
  ScenarioRunnerTest() {
    // The process id keeps test processes running side by side apart. Tests within one process
    // share the path, so leftovers are removed before use.
    data_ = std::filesystem::temp_directory_path() / ("gigsmith-runner-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data_);
    options_.headless = true;
    options_.data_dir = data_.string();
    // Frames of a tenth of a second set the tolerances of the timed scripts: a wait for 30 s may
    // end one frame late, hence the check against 30.11.
    options_.dt = 0.1f;
    ConfigurePlatform(options_, nullptr);
    // The level is static and outlives the fixture, so the destructor has to set it back for the
    // tests that follow.
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::None);
  }
  ~ScenarioRunnerTest() override {
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::All);
    std::filesystem::remove_all(data_);
  }

  // Gives -1 when the application does not start, which matches neither the 0 nor the 1 the tests
  // expect. The source is the name used in failure reports and the path from which includes are
  // resolved.
  int Run(const std::string& script, const std::string& source = "test.txt") {
    Application app(options_, std::make_unique<HeadlessBackend>(options_.dt));
    if (!app.Start()) return -1;
    output_.str("");
    ScenarioRunner runner(app, output_);
    return runner.RunText(script, source);
  }
  // Folders are made first because ofstream creates none. The temporary stream closes at the end
  // of its statement, so the text is on file before a later Run reads it.
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((data_ / name).parent_path());
    std::ofstream(data_ / name) << text;
  }

  std::filesystem::path data_;
  Options options_;
  std::ostringstream output_;
};

TEST_F(ScenarioRunnerTest, BootsFromTheLoaderThroughTheMenuIntoTheGame) {
  EXPECT_EQ(Run("wait-scene Menu 5\n"
                "load-scene GameScene\n"
                "advance 2  # comment\n"
                "expect-object GAME_MANAGER active\n"
                "expect-object Canvas active\n"),
            0)
      << output_.str();
}

TEST_F(ScenarioRunnerTest, AFailingCommandStopsTheRunNamingItsLineAndReason) {
  struct Case {
    const char* script;
    const char* reason;
  };
  const Case cases[] = {
      {"frames 1\nbogus 1\n", "test.txt:2: bogus 1\n  failed: unknown command \"bogus\""},
      {"wait-scene Nowhere 0.5\n", "test.txt:1: wait-scene Nowhere 0.5\n  failed: scene Nowhere not reached"},
      {"\n\nexpect-object Canvas/Missing active\n", "test.txt:3:"},
      {"wait-scene Menu\nexpect-object Canvas inactive\n", "failed: Canvas is active"},
      {"click Canvas/Missing\n", "failed: no object at \"Canvas/Missing\""},
      {"wait-scene Menu\nclick Canvas\n", "failed: Canvas has no button"},
      {"call GameManager NoSuchOperation\n", "has no operation NoSuchOperation"},
      {"call GameManager LoadGameLevel\n", "takes 1 argument(s), 0 given"},
      {"frames many\n", "frames needs a count"},
      {"tap 1\n", "usage: tap X Y"},
      {"expect-text \"unclosed\n", "unclosed quote"},
      {"load-scene NoSuchScene\n", "scene NoSuchScene did not load"},
      // Loops: a failure inside names its own line and the round; unpaired blocks fail first.
      {"repeat 3\nframes 1\nrepeat 2\nbogus\nend\nend\n",
       "test.txt:4: bogus\n  failed: unknown command \"bogus\"\n  in round 1 of 2 of the repeat at line 3\n"
       "  in round 1 of 3 of the repeat at line 1"},
      {"frames 1\nrepeat 2\nframes 1\n", "test.txt:2: repeat 2\n  failed: repeat without end"},
      {"end\n", "failed: end without repeat"},
      {"repeat x\nend\n", "usage: repeat N"},
      {"repeat 2 while a 1\nend\n", "usage: repeat N [until"},
      {"wait-scene Menu\nrepeat 2 until player_info.level 5\nframes 1\nend\n",
       "test.txt:2: repeat 2 until player_info.level 5\n  failed: player_info.level is 1 after 2 rounds, expected 5"},
      {"wait-scene Menu\nrepeat 2 until player_info.nothing 5\nend\n", "nothing"},
      {"wait-scene Menu\nrepeat 2 until-object Canvas inactive\nframes 1\nend\n",
       "failed: Canvas is active after 2 rounds, expected inactive"},
      {"wait-scene Menu\nadvance-until-object Canvas shown 1\n", "an object condition is PATH active|inactive"},
      // Bounded waits fail with what they saw when the time is up.
      {"wait-scene Menu\nadvance-until player_info.level 7 0.5\n",
       "failed: player_info.level is 1 after 0.5 s, expected 7"},
      {"wait-scene Menu\nadvance-until player_info.level >= 2 0.2\n", "is 1 after 0.2 s, expected >= 2"},
      {"wait-scene Menu\nadvance-until player_info.level > 2 1\n", "compares with =, >= or <="},
      {"wait-scene Menu\nadvance-until player_info.nothing 2 1\n", "nothing"},
      {"wait-scene Menu\nadvance-until-object Canvas inactive 0.3\n", "failed: Canvas is active after 0.3 s"},
      // Each broken rule of the model is named.
      {"wait-scene Menu\nexpect-invariants\nset player_info.money -5\nset player_info.eat 101\nexpect-invariants\n",
       "test.txt:5: expect-invariants\n  failed: broken: money is -5; need eat is 101"},
      {"wait-scene Menu\nset quest_state.current_quest 41\nexpect-invariants\n",
       "quest index 41 is outside the catalogue of 41"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // A result of 1 shows that the application started and the script itself failed.
    EXPECT_EQ(Run(c.script), 1);
    EXPECT_NE(output_.str().find(c.reason), std::string::npos) << output_.str();
  }
}

// Reaching the unknown command would give 1, so 0 proves that nothing after quit ran.
TEST_F(ScenarioRunnerTest, QuitEndsTheScriptEarly) { EXPECT_EQ(Run("quit\nbogus\n"), 0); }

// With a bound of 0 a condition must hold already, so 23.99 and 24.01 bracket the 2 x 3 x 4 = 24 s
// played. The unknown command stands wherever nothing may run: in zero rounds, in a loop whose
// level is already reached, and after quit. From a clock set back to 0, rounds of 4 s reach 12 in
// three of the 100 allowed.
TEST_F(ScenarioRunnerTest, RepeatRunsItsBodyAndTheWaitsStopWhenTheValueIsReached) {
  // The in-day clock counts game time: 2 x 3 rounds of 4 s, then a wait that stops at 30 s
  // (not at its bound of 100 s), one that is met at once, a notice that goes, and loops that
  // stop once their condition holds (before the first round when it holds at once).
  EXPECT_EQ(Run("wait-scene Menu\nload-scene GameScene\nframes 1\nset player_info.time 0\n"
                "repeat 2\n  repeat 3\n    advance 4\n  end\nend\nrepeat 0\n  bogus\nend\n"
                "advance-until player_info.time >= 23.99 0\nadvance-until player_info.time <= 24.01 0\n"
                "advance-until player_info.time >= 30 100\nadvance-until player_info.time <= 30.11 0\n"
                "advance-until player_info.level 1 0\nexpect-invariants\n"
                "call GameManager AddExp 200 false\nexpect-object Canvas/Notices/LevelUp active\n"
                "repeat 40 until-object Canvas/Notices/LevelUp inactive\n  advance 0.1\nend\n"
                "set player_info.time 0\nrepeat 100 until player_info.time >= 12\n  advance 4\nend\n"
                "advance-until player_info.time <= 12.1 0\nrepeat 3 until player_info.level 2\n  bogus\nend\n"
                "repeat 1\nquit\nend\nbogus\n"),
            0)
      << output_.str();
}

TEST_F(ScenarioRunnerTest, AnIncludedFileRunsInPlaceAndAFailureInItNamesBothLines) {
  // Named relative to the including script; a quit inside ends the whole run.
  Write("parts/steps.txt", "repeat 2\n  frames 1\nend\ninclude more/last.txt\n");
  // Found from the folder of steps.txt, not from that of main.txt.
  Write("parts/more/last.txt", "quit\n");
  // No main.txt is written: its path only tells the runner where to look for includes.
  EXPECT_EQ(Run("include parts/steps.txt\nbogus\n", (data_ / "main.txt").string()), 0) << output_.str();

  Write("parts/bad.txt", "frames 1\nbogus\n");
  EXPECT_EQ(Run("frames 1\ninclude parts/bad.txt\n", (data_ / "main.txt").string()), 1);
  EXPECT_NE(output_.str().find("bad.txt:2: bogus\n  failed: unknown command \"bogus\"\n  included at " +
                               (data_ / "main.txt").string() + ":2"),
            std::string::npos)
      << output_.str();

  // A file that includes itself would never end; the nesting limit turns it into an ordinary
  // failure.
  Write("self.txt", "include self.txt\n");
  EXPECT_EQ(Run("include self.txt\n", (data_ / "main.txt").string()), 1);
  EXPECT_NE(output_.str().find("includes nested deeper than 8"), std::string::npos) << output_.str();
  EXPECT_EQ(Run("include nowhere.txt\n", (data_ / "main.txt").string()), 1);
  EXPECT_NE(output_.str().find("cannot read"), std::string::npos) << output_.str();
}

// Canvas is active in the menu too, so only the closing wait-scene proves the change. The load
// gets 14 frames of 0.1 s and at most 0.2 s more.
TEST_F(ScenarioRunnerTest, CallRunsABoundOperation) {
  EXPECT_EQ(Run("wait-scene Menu\ncall GameManager LoadGameLevel GameScene\nframes 14\n"
                "expect-object Canvas active\nwait-scene GameScene 0.2\n"),
            0)
      << output_.str();
}

TEST(ScenarioWordsTest, BlanksSeparateQuotesGroupAndHashStartsAComment) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  // Inside quotes a '#' is plain text and a backslash keeps the quote mark after it. Empty quotes
  // still make a word, unlike a run of blanks.
  const Case cases[] = {
      {"set player_info.name \"Ada Lovelace\"", {"set", "player_info.name", "Ada Lovelace"}},
      {"  frames   3  # three frames", {"frames", "3"}},
      {"# only a comment", {}},
      {"expect-text A \"say \\\"hi\\\" #1\"", {"expect-text", "A", "say \"hi\" #1"}},
      {"type Field \"\"", {"type", "Field", ""}},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(ScenarioRunner::SplitWords(c.line, error), c.words) << c.line;
    EXPECT_TRUE(error.empty());
  }
}

}  // namespace
}  // namespace gigsmith
