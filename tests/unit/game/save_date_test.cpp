// The saved date's text: written in the user's form, read back in it and in the other common forms.
#include "core/save_date.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "unit/engine/local_time.h"

namespace gigsmith {
namespace {

using engine::testing::LocalTime;

TEST(SaveDateTest, TheWrittenTextReadsBackToTheSameSecond) {
  for (const auto moment :
       {LocalTime(2026, 12, 23, 3, 8, 4), LocalTime(2031, 1, 2, 23, 59, 59), LocalTime(2025, 7, 9, 0, 0, 0)}) {
    const std::string text = FormatSaveDate(moment);
    const auto read = ParseSaveDate(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(*read, moment) << text;
  }
}

TEST(SaveDateTest, OtherCommonFormsAreUnderstood) {
  const auto expected = LocalTime(2026, 12, 23, 15, 8, 4);
  // Day 23 cannot be a month, so both day-first and month-first texts have one reading. 3 PM must
  // become 15, and year 26 must become 2026.
  for (const char* text : {"2026-12-23T15:08:04", "2026-12-23 15:08:04", "23.12.2026 15:08:04", "12/23/2026 15:08:04",
                           "12/23/2026 3:08:04 PM", "12/23/26 15:08:04"}) {
    const auto read = ParseSaveDate(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(*read, expected) << text;
  }
  // A date without a time is refused, and so is a valid date with text after it.
  for (const char* text : {"", "yesterday", "2026-12-23", "23.12.2026 15:08:04 trailing"}) {
    EXPECT_FALSE(ParseSaveDate(text).has_value()) << text;
  }
}

// The process's time zone for one test, as a POSIX rule (no zone files needed), put back after.
class ZoneScope {
 public:
  explicit ZoneScope(const char* rule) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    Use(rule);
  }
  ~ZoneScope() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  static void Use(const char* rule) {
    setenv("TZ", rule, 1);
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";  // summer time from March to October
constexpr const char* kTokyo = "JST-9";
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

std::chrono::system_clock::time_point Utc(int year, int month, int day, int hour, int minute) {
  using namespace std::chrono;
  return sys_days{std::chrono::year{year} / month / day} + hours{hour} + minutes{minute};
}

TEST(SaveDateTest, TheWrittenTextIsOneMomentWhateverZoneOrSummerTimeReadsIt) {
  ZoneScope zone(kBerlin);
  struct Case {
    std::chrono::system_clock::time_point moment;
    const char* written_in;
    const char* read_in;
  } const cases[] = {
      {Utc(2026, 12, 23, 3, 8), kBerlin, kTokyo},    // flown east: no hours gained
      {Utc(2026, 12, 23, 3, 8), kTokyo, kNewYork},   // flown west
      {Utc(2026, 10, 25, 0, 30), kBerlin, kBerlin},  // 02:30 summer time, the hour shown twice that night
      {Utc(2026, 10, 25, 1, 30), kBerlin, kBerlin},  // 02:30 winter time, the same wall clock an hour later
      {Utc(2026, 3, 29, 0, 59), kBerlin, kBerlin},   // just before the clock jumps to summer time
  };
  for (const Case& c : cases) {
    ZoneScope::Use(c.written_in);
    const std::string text = FormatSaveDate(c.moment);
    ZoneScope::Use(c.read_in);
    const auto read = ParseSaveDate(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(*read, c.moment) << text;
  }
  ZoneScope::Use(kBerlin);
  EXPECT_EQ(FormatSaveDate(Utc(2026, 7, 1, 10, 0)).substr(FormatSaveDate(Utc(2026, 7, 1, 10, 0)).size() - 6), " +0200");
  EXPECT_EQ(FormatSaveDate(Utc(2026, 12, 1, 10, 0)).substr(FormatSaveDate(Utc(2026, 12, 1, 10, 0)).size() - 6),
            " +0100");
}

TEST(SaveDateTest, AnOlderTextWithoutOffsetIsLocalTimeAndAnHourShownTwiceIsItsLaterMoment) {
  ZoneScope zone(kBerlin);
  const struct {
    const char* text;
    std::chrono::system_clock::time_point moment;
  } cases[] = {
      {"2026-12-23T04:08:04", Utc(2026, 12, 23, 3, 8) + std::chrono::seconds(4)},
      {"2026-07-01T12:00:00", Utc(2026, 7, 1, 10, 0)},
      {"2026-10-25T02:30:00", Utc(2026, 10, 25, 1, 30)},  // the later of 00:30 and 01:30 UTC
      {"2026-12-23T04:08:04 +0100", Utc(2026, 12, 23, 3, 8) + std::chrono::seconds(4)},
      {"2026-12-23T12:08:04 +0900", Utc(2026, 12, 23, 3, 8) + std::chrono::seconds(4)},
      {"12/22/2026 10:08:04 PM -0500", Utc(2026, 12, 23, 3, 8) + std::chrono::seconds(4)},
  };
  for (const auto& c : cases) {
    const auto read = ParseSaveDate(c.text);
    ASSERT_TRUE(read.has_value()) << c.text;
    EXPECT_EQ(*read, c.moment) << c.text;
  }
  for (const char* text :
       {"2026-12-23T04:08:04 +2500", "2026-12-23T04:08:04 +01", "+0100", "2026-13-40T04:08:04 +0100"})
    EXPECT_FALSE(ParseSaveDate(text).has_value()) << text;
}

}  // namespace
}  // namespace gigsmith
