/*
 * Checks locale parsing, stored preferences, atomic file writes and logging by the results a
 * caller sees. The preference test sets the data path first and then reloads, so that it starts
 * from its own folder; a second reload after the change shows that the value was stored and not
 * just held in memory. The log test uses the scope of a subscription to mark which messages must
 * arrive. Path, preferences and console level are process-wide state, so the order of these calls
 * matters.
 */
#include "engine/core/platform.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace engine {
namespace {

TEST(PlatformTest, LanguageCodesComeFromLocaleValues) {
  // The language is what stands before the first '_' or ':', so "ru:en" gives its first choice,
  // "ru". "C", "POSIX" and an empty value name no language and give an empty code.
  const std::pair<const char*, const char*> cases[] = {
      {"ru_RU.UTF-8", "ru"}, {"en_US", "en"}, {"de", "de"}, {"ru:en", "ru"}, {"C", ""}, {"POSIX", ""}, {"", ""}};
  for (const auto& [value, code] : cases) EXPECT_EQ(LanguageCodeFromLocale(value), code) << value;
}

TEST(PlatformTest, PrefsAndAtomicWritesSurviveAReload) {
  const auto dir = std::filesystem::temp_directory_path() / ("gigsmith-prefs-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Platform::SetPersistentDataPath(dir.string());
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("notifications"), 0);
  Prefs::SetInt("notifications", 1);
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("notifications"), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.txt.tmp"));

  std::string error;
  const std::string file = (dir / "save.txt").string();
  ASSERT_TRUE(WriteFileAtomically(file, "one", &error, true));
  ASSERT_TRUE(WriteFileAtomically(file, "two", &error, true));
  EXPECT_EQ(*ReadWholeFile(file), "two");
  EXPECT_EQ(*ReadWholeFile(file + ".bak"), "one");
  // The parent folders do not exist and the write does not create them: it fails and says so in
  // error.
  EXPECT_FALSE(WriteFileAtomically((dir / "no/such/dir/x").string(), "x", &error));
  EXPECT_NE(error.find("cannot create"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(LogTest, EveryMessageReachesSubscribersAndAHandlerCannotRecurse) {
  Log::SetConsoleLevel(Log::ConsoleLevel::None);
  std::vector<std::pair<std::string, LogType>> seen;
  {
    LogSubscription sub = Log::Subscribe([&](const std::string& text, const std::string& trace, LogType type) {
      seen.emplace_back(text, type);
      if (type == LogType::Error) {
        EXPECT_FALSE(trace.empty()) << "errors carry a stack trace";
      }
      // This runs for both messages below, yet seen must end with two entries. If it came back to
      // this handler, the handler would call itself without end.
      Log::Error("from inside the handler");  // console only
    });
    Log::Message("hello");
    Log::Error("boom");
  }
  // The subscription ended with the block above, so this message must not be added to seen.
  Log::Warning("after unsubscribe");
  Log::SetConsoleLevel(Log::ConsoleLevel::All);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (std::pair<std::string, LogType>{"hello", LogType::Log}));
  EXPECT_EQ(seen[1], (std::pair<std::string, LogType>{"boom", LogType::Error}));
}

}  // namespace
}  // namespace engine
