// Saving when the disk is full or the data folder is read-only: the game goes on, says so in
// the log, and the last good file stays as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "robustness/game_process.h"

namespace gigsmith::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveFailed = "Не удалось сохранить файл конфигураций в: ";

// A first game that leaves a good save with 111 of money.
void SaveAGoodGame(GameProcess& game) {
  const auto first = game.Play("wait-scene Menu\nset player_info.money 111\nsave\n");
  ASSERT_TRUE(first.exited_ok()) << first.output;
  const auto model = game.ReadModel();
  ASSERT_TRUE(model.has_value());
  ASSERT_EQ(model->player_info.money, 111.0);
}

// A second game that starts from that save, tries to save 222 (once by hand, then the clock's
// periodic saves in the game scene) and must play on to the end of its script.
GameProcess::Result PlayOnWhileSavesFail(GameProcess& game, const std::function<bool()>& in_child = {}) {
  return game.Play(
      "wait-scene Menu\n"
      "expect player_info.money 111\n"
      "set player_info.money 222\n"
      "save\n"
      "load-scene GameScene\n"
      "advance 40\n"
      "expect player_info.money 222\n",
      in_child);
}

void ExpectTheLastGoodFileKept(GameProcess& game, const std::string& good_bytes, const GameProcess::Result& run) {
  EXPECT_TRUE(run.exited_ok()) << "the game must go on:\n" << run.output;
  EXPECT_NE(run.output.find(kSaveFailed + (game.data() / "game_datas.wxd").string()), std::string::npos)
      << "the failure must be in the log:\n"
      << run.output;
  EXPECT_EQ(game.ReadBytes("game_datas.wxd"), good_bytes);
  EXPECT_FALSE(fs::exists(game.data() / "game_datas.wxd.tmp")) << "no half-written file may stay behind";
}

void ExpectSavingWorksAgain(GameProcess& game) {
  const auto run = game.Play("wait-scene Menu\nexpect player_info.money 111\nset player_info.money 333\nsave\n");
  EXPECT_TRUE(run.exited_ok()) << run.output;
  const auto model = game.ReadModel();
  ASSERT_TRUE(model.has_value());
  EXPECT_EQ(model->player_info.money, 333.0);
  const auto backup = game.ReadModel("game_datas.wxd.bak");
  ASSERT_TRUE(backup.has_value());
  EXPECT_EQ(backup->player_info.money, 111.0);
}

TEST(SaveUnderPressureTest, AFullDiskKeepsTheLastGoodSave) {
  GameProcess game;
  const fs::path disk = game.folder() / "disk";
  fs::create_directories(disk);
  // A real full disk needs a small file system of its own; without the right to mount one,
  // the next test makes the same failure with a file size limit.
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=512k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
  struct Unmount {
    fs::path at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{disk};
  game.set_data(disk / "data");
  fs::create_directories(game.data());

  SaveAGoodGame(game);
  const std::string good = game.ReadBytes("game_datas.wxd");
  {
    // Fill the disk to the last byte.
    const int filler = ::open((disk / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(filler, 0);
    const std::string block(4096, 'x');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    while (::write(filler, block.data(), 1) > 0) {
    }
    ::close(filler);
  }
  ExpectTheLastGoodFileKept(game, good, PlayOnWhileSavesFail(game));
  fs::remove(disk / "filler");
  ExpectSavingWorksAgain(game);
}

TEST(SaveUnderPressureTest, AWriteCutShortByAFileSizeLimitKeepsTheLastGoodSave) {
  GameProcess game;
  SaveAGoodGame(game);
  const std::string good = game.ReadBytes("game_datas.wxd");
  ASSERT_GT(good.size(), 1024u);
  // Writes past the first kilobyte fail (EFBIG), as on a disk with a kilobyte left.
  const auto run = PlayOnWhileSavesFail(game, [] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, 1024};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  });
  ExpectTheLastGoodFileKept(game, good, run);
  ExpectSavingWorksAgain(game);
}

TEST(SaveUnderPressureTest, AReadOnlyDataFolderKeepsTheLastGoodSave) {
  GameProcess game;
  SaveAGoodGame(game);
  const std::string good = game.ReadBytes("game_datas.wxd");
  std::vector<fs::path> before;
  for (const auto& entry : fs::directory_iterator(game.data())) {
    before.push_back(entry.path());
    fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
  fs::permissions(game.data(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // The superuser writes anywhere: the game then runs as "nobody".
  const auto run = PlayOnWhileSavesFail(game, [] {
    if (::geteuid() != 0) return true;
    return ::setgid(65534) == 0 && ::setuid(65534) == 0;
  });
  if (WIFEXITED(run.status) && WEXITSTATUS(run.status) == 125) GTEST_SKIP() << "cannot drop the superuser's rights";
  ExpectTheLastGoodFileKept(game, good, run);
  std::vector<fs::path> after;
  for (const auto& entry : fs::directory_iterator(game.data())) after.push_back(entry.path());
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before) << "nothing may be added or taken away";

  fs::permissions(game.data(), fs::perms::owner_all, fs::perm_options::add);
  for (const auto& entry : fs::directory_iterator(game.data()))
    fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
  ExpectSavingWorksAgain(game);
}

}  // namespace
}  // namespace gigsmith::testing
