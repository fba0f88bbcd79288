// Reading a file the game keeps with a backup: a file that does not read is set aside, never
// overwritten, and the backup takes its place; when neither reads, both are set aside.
#include "engine/core/kept_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "unit/engine/local_time.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(KeptFileTest, TheFileElseItsBackupIsReadAndWhatDoesNotReadIsSetAside) {
  struct Case {
    const char* name;
    // nullopt means the file is not created, while "" creates an empty one. The two end
    // differently: without a file the result is Missing, with an empty one it is FromBackup.
    std::optional<std::string> file, backup;
    KeptFileRead expected;
    std::optional<std::string> parsed;  // the text the parser accepted
    int set_aside;
  };
  // The first row shows that a backup alone is not read: although it is good, the result is
  // Missing and the parser accepts nothing. The backup counts only once a file exists and fails to
  // parse.
  const Case cases[] = {
      {"no file", std::nullopt, "good backup", KeptFileRead::Missing, std::nullopt, 0},
      {"a good file", "good file", "good backup", KeptFileRead::Read, "good file", 0},
      {"a bad file and a good backup", "bad", "good backup", KeptFileRead::FromBackup, "good backup", 1},
      {"an empty file and a good backup", "", "good backup", KeptFileRead::FromBackup, "good backup", 1},
      {"a bad file without backup", "bad", std::nullopt, KeptFileRead::Lost, std::nullopt, 1},
      {"a bad file and a bad backup", "bad", "bad too", KeptFileRead::Lost, std::nullopt, 2},
  };
  const fs::path dir = fs::temp_directory_path() / ("gigsmith-kept-" + std::to_string(::getpid()));
  // A fixed time makes the set-aside name predictable, so it can be spelled out in the checks
  // below.
  LocalClock::Pin(testing::LocalTime(2026, 12, 23, 3, 8, 4));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder. Leftovers would add to the count of .corrupt- names,
    // and an old file with the same pinned stamp could push the new one to another name.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "records.wxd").string();
    if (c.file) {
      ASSERT_TRUE(WriteFileAtomically(path, *c.file, nullptr));
    }
    if (c.backup) {
      ASSERT_TRUE(WriteFileAtomically(path + ".bak", *c.backup, nullptr));
    }

    std::vector<std::string> errors;
    // The subscription lasts until the end of this pass, so errors holds this case's messages
    // only. errors is declared first because the handler refers to it and must not outlive it.
    const LogSubscription logged = Log::Subscribe([&](const std::string& message, const std::string&, LogType type) {
      if (type == LogType::Error) errors.push_back(message);
    });
    std::optional<std::string> parsed;
    const KeptFileRead read = ReadKeptFile(path, "Файл", [&](const std::string& text, std::string& why) {
      // rfind from position 0 tests the start of the text: "good file" and "good backup" pass,
      // while "bad", "bad too" and the empty text are refused.
      if (text.rfind("good", 0) != 0) {
        why = "не наш";
        return false;
      }
      // Stored only on acceptance, so it shows which of the two texts won and stays empty when
      // both are refused.
      parsed = text;
      return true;
    });

    EXPECT_EQ(read, c.expected);
    EXPECT_EQ(parsed, c.parsed);
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().find(".corrupt-") != std::string::npos) ++aside;
    EXPECT_EQ(aside, c.set_aside);
    EXPECT_EQ(errors.size(), static_cast<std::size_t>(c.set_aside)) << "each file set aside is logged as an error";
    if (c.set_aside > 0) {
      EXPECT_FALSE(fs::exists(path)) << "a damaged file is moved, never left to be overwritten";
      // Every case that sets something aside has a file, so c.file holds a value here, and for the
      // empty file the copy must be empty as well.
      EXPECT_EQ(ReadWholeFile(path + ".corrupt-20261223-030804"), c.file) << "kept as it was";
    }
    if (c.set_aside == 2) {
      EXPECT_FALSE(fs::exists(path + ".bak")) << "the backup is set aside too";
    }
  }
  LocalClock::Reset();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
