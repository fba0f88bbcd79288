// The local analytics file: one JSON line a report, rotated at its size limit, kept only while
// the player lets it be kept.
#include "services/local_analytics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/prefs.h"

namespace gigsmith {
namespace {

using Json = nlohmann::json;

// Sends reports through LocalAnalytics into a folder of its own and reads the file back line by
// line. The fixture sets the data path, reloads the preferences and pins the clock in UTC, so that
// whole lines can be compared as text whatever the machine's zone or date. The tests then follow a
// report from the call to its line, through rotation into the second file, and through the
// player's switch, which removes both files and stops new lines.
std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// An event without a value is written with null, which keeps it apart from a value of 0.
AnalyticsEvent Event(std::string name, AnalyticsEvent::ParameterMap parameters = {},
                     std::optional<float> value = std::nullopt) {
  return AnalyticsEvent{std::move(name), value, std::move(parameters)};
}

class LocalAnalyticsTest : public ::testing::Test {
 protected:
  LocalAnalyticsTest() {
    // The process number keeps test programs that run side by side apart; clearing the folder
    // first removes what an earlier process of the same number left.
    folder_ = std::filesystem::temp_directory_path() / ("gigsmith-analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::Platform::SetPersistentDataPath(folder_.string());
    engine::Prefs::Reload();
    setenv("TZ", "UTC", 1);
    // The C library picks up the changed TZ through tzset; the expected lines need the offset
    // +0000.
    tzset();
    engine::LocalClock::Pin(std::chrono::system_clock::from_time_t(1797995284));  // 2026-12-23 03:08:04 UTC
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::None);
  }
  ~LocalAnalyticsTest() override {
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::All);
    engine::LocalClock::Reset();
    std::filesystem::remove_all(folder_);
    // Reloaded once the folder is gone, so that a choice made by one test does not stay in memory
    // for the next.
    engine::Prefs::Reload();
  }
  std::string Path() const { return (folder_ / "analytics_events.jsonl").string(); }

  std::filesystem::path folder_;
};

TEST_F(LocalAnalyticsTest, EachReportIsOneLineOfTimeEventValueAndParameters) {
  LocalAnalytics analytics(Path());
  bool ready = false;
  analytics.Initialize([&] { ready = true; });
  // Nothing is awaited between the two lines, so Initialize has to call back before it returns.
  EXPECT_TRUE(ready);
  EXPECT_TRUE(analytics.IsInitialized());
  analytics.ActivateApp();
  analytics.LogAppEvent(Event("work_started", {{"work_id", std::string("Contract Started, type #3")}}));
  analytics.LogAppEvent(Event("spent_credits", {{"content", std::string("Course")}, {"success", 1LL}}, 1500.0f));
  // A text that is not UTF-8 (a name cut inside a character) still makes a line.
  analytics.LogAppEvent(Event("project_started", {{"project_name", std::string("Caf\xC3")}}));

  const std::vector<std::string> lines = Lines(Path());
  // ActivateApp writes a line of its own, so three events make four lines, and Initialize adds
  // none.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], R"({"time":"2026-12-23T03:08:04+0000","event":"app_activated","value":null,"parameters":{}})");
  EXPECT_EQ(lines[1], R"({"time":"2026-12-23T03:08:04+0000","event":"work_started","value":null,)"
                      R"("parameters":{"work_id":"Contract Started, type #3"}})");
  const Json spent = Json::parse(lines[2]);
  EXPECT_EQ(spent["value"], 1500.0);
  EXPECT_EQ(spent["parameters"]["success"], 1);
  EXPECT_EQ(spent["parameters"]["content"], "Course");
  // Only valid JSON is asked for, not what stands in place of the broken byte.
  EXPECT_TRUE(Json::accept(lines[3])) << lines[3];
}

// At the limit the file becomes ".1" and a new one begins: no file passes the limit, and the
// two files hold the latest reports in their order.
TEST_F(LocalAnalyticsTest, TheFileIsRotatedAtItsSizeLimit) {
  const std::uintmax_t limit = 600;
  LocalAnalytics analytics(Path(), limit);
  // A line here takes 98 or 99 bytes with its line end, so six fit into 600. Forty reports
  // therefore rotate the file several times, and the oldest lines are lost for good.
  for (int i = 0; i < 40; ++i) analytics.LogAppEvent(Event("days_in_game", {{"days", std::to_string(i)}}));

  ASSERT_TRUE(std::filesystem::exists(analytics.rotated_path()));
  EXPECT_LE(std::filesystem::file_size(Path()), limit);
  EXPECT_LE(std::filesystem::file_size(analytics.rotated_path()), limit);
  // The rotated file holds the older lines, so it is read first.
  std::vector<std::string> kept = Lines(analytics.rotated_path());
  for (const std::string& line : Lines(Path())) kept.push_back(line);
  ASSERT_GT(kept.size(), 2u);
  // With ten lines kept, the first has to be day 30. Counting up from there shows that no line
  // between the oldest kept and the newest is missing or out of place.
  int day = 40 - static_cast<int>(kept.size());
  for (const std::string& line : kept) {
    EXPECT_EQ(Json::parse(line)["parameters"]["days"], std::to_string(day++));
  }
  EXPECT_EQ(day, 40) << "the newest report is the last line";
}

TEST_F(LocalAnalyticsTest, TurnedOffNothingIsKeptAndWhatWasKeptGoes) {
  LocalAnalytics analytics(Path(), 200);
  EXPECT_TRUE(LocalAnalytics::Enabled()) << "on unless the player turns it off";
  // An activation line takes 89 bytes, so a limit of 200 holds two and ten calls are sure to leave
  // a rotated file.
  for (int i = 0; i < 10; ++i) analytics.ActivateApp();
  ASSERT_TRUE(std::filesystem::exists(analytics.rotated_path()));

  // Both files go within this call, not at the next report.
  analytics.SetEnabled(false);
  EXPECT_FALSE(std::filesystem::exists(Path()));
  EXPECT_FALSE(std::filesystem::exists(analytics.rotated_path()));
  analytics.ActivateApp();
  analytics.LogAppEvent(Event("ads_boost", {{"boosted", std::string("true")}}));
  EXPECT_FALSE(std::filesystem::exists(Path()));

  // Dropping the values in memory means the answer below can only come from what was stored.
  engine::Prefs::Reload();
  EXPECT_FALSE(LocalAnalytics::Enabled()) << "the choice is kept in the preferences";
  analytics.SetEnabled(true);
  analytics.ActivateApp();
  // One line only: the reports made while it was off were discarded, not held back for later.
  EXPECT_EQ(Lines(Path()).size(), 1u);
}

}  // namespace
}  // namespace gigsmith
