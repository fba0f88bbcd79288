// Setting a damaged file aside: its name tells when, it never takes the place of another one.
#include "engine/core/file_util.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/clock.h"
#include "unit/engine/local_time.h"

namespace engine {
namespace {

using engine::testing::LocalTime;

// Month, day, hour, minute and second are padded to two digits, which is what makes text order
// equal time order: 7:08:09 on 5 January gives 20260105-070809.
TEST(FileUtilTest, FileStampsSortByTime) { EXPECT_EQ(FileStamp(LocalTime(2026, 1, 5, 7, 8, 9)), "20260105-070809"); }

TEST(FileUtilTest, AFileSetAsideKeepsItsBytesAndNeverReplacesAnEarlierOne) {
  // The process id in the folder name keeps two test runs on one machine out of each other's
  // files.
  const auto dir = std::filesystem::temp_directory_path() / ("gigsmith-aside-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // With the clock pinned, all three passes of the loop get the same stamp, which forces the name
  // clash under test. On a running clock the passes could fall into different seconds and need no
  // suffix.
  LocalClock::Pin(LocalTime(2026, 12, 23, 3, 8, 4));
  const std::string file = (dir / "records.wxd").string();
  std::string error;
  for (const char* content : {"first damage", "second damage", "third damage"}) {
    // The file has to be written anew in each pass, because SetFileAside moved the previous one
    // away.
    ASSERT_TRUE(WriteFileAtomically(file, content, &error)) << error;
    ASSERT_TRUE(SetFileAside(file, &error).has_value()) << error;
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(ReadWholeFile(file + ".corrupt-20261223-030804"), "first damage");
  EXPECT_EQ(ReadWholeFile(file + ".corrupt-20261223-030804-2"), "second damage");
  EXPECT_EQ(ReadWholeFile(file + ".corrupt-20261223-030804-3"), "third damage");

  // Cleared so that a text found in it below can only come from the call on the missing file.
  error.clear();
  EXPECT_FALSE(SetFileAside((dir / "missing.wxd").string(), &error).has_value());
  EXPECT_FALSE(error.empty());
  // The pin is shared by the whole process, so it is lifted before other tests read the clock.
  LocalClock::Reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(FileUtilTest, AWriteThatFailsKeepsTheBackupItFound) {
  const auto dir = std::filesystem::temp_directory_path() / ("gigsmith-backup-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "game.wxd").string();
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(file, "first", &error, /*keep_backup=*/true)) << error;
  ASSERT_TRUE(WriteFileAtomically(file, "second", &error, /*keep_backup=*/true)) << error;
  // The second write moved the text it replaced into the backup, so the backup is one write behind
  // the file.
  EXPECT_EQ(ReadWholeFile(file + ".bak"), "first");
  // Something that is no file took the file's place: the write fails, the backup stays.
  std::filesystem::remove(file);
  // Creating the child also makes game.wxd itself a directory, and one that is not empty, so no
  // plain file can take its place.
  std::filesystem::create_directories(std::filesystem::path(file) / "blocker");
  EXPECT_FALSE(WriteFileAtomically(file, "third", &error, /*keep_backup=*/true));
  EXPECT_EQ(ReadWholeFile(file + ".bak"), "first");
  // A new backup that was being prepared must not stay behind beside the old one either.
  EXPECT_FALSE(std::filesystem::exists(file + ".bak.new"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
