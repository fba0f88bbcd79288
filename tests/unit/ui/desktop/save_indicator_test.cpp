// The autosave's feedback in the office: each write shows the small sign for a moment; a write
// that fails shows the notice, keeps the last good file and lets the game go on, and the next
// write that succeeds takes the notice away.
#include <filesystem>

#include "engine/core/file_util.h"
#include "engine/core/platform.h"
#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {
namespace {

class SaveIndicatorTest : public UiFixture {};

TEST_F(SaveIndicatorTest, AWriteShowsTheSignAndAFailedOneTheNoticeUntilAWriteSucceeds) {
  Open(GameSceneXml(), [](GameManager& m) {
    m.game_data.player_info.tutorial_launched = false;
    m.game_data.player_info.player_created = true;
  });
  const std::string sign = "Canvas/Hud/SaveStatus/Saved", notice = "Canvas/Hud/SaveStatus/Failed";
  manager().SaveGame();
  Frame();
  EXPECT_TRUE(Active(sign));
  EXPECT_FALSE(Active(notice));
  Advance(2.0f);
  EXPECT_FALSE(Active(sign));

  // The game's file cannot be replaced: a folder took its place.
  const std::filesystem::path file = std::filesystem::path(engine::Platform::PersistentDataPath()) / "game_datas.wxd";
  manager().SaveGame();  // a second write: the first is now the backup
  const auto backup = engine::ReadWholeFile(file.string() + ".bak");
  ASSERT_TRUE(backup.has_value());
  std::filesystem::remove(file);
  std::filesystem::create_directories(file / "blocker");
  manager().SaveGame();
  Frame();
  EXPECT_TRUE(Active(notice));
  EXPECT_FALSE(errors.empty());  // logged as an error too
  errors.clear();
  Advance(10.0f);  // the game goes on, the notice stays
  EXPECT_TRUE(Active(notice));
  EXPECT_EQ(engine::ReadWholeFile(file.string() + ".bak"), backup);  // the last good file stays

  // The way is clear again: the next write succeeds and the notice goes.
  std::filesystem::remove_all(file);
  manager().SaveGame();
  Frame();
  EXPECT_FALSE(Active(notice));
  EXPECT_TRUE(Active(sign));
  EXPECT_TRUE(std::filesystem::is_regular_file(file));

  // The player may close the notice himself.
  std::filesystem::remove(file);
  std::filesystem::create_directories(file / "blocker");
  manager().SaveGame();
  Frame();
  Click(notice + "/Close");
  EXPECT_FALSE(Active(notice));
  errors.clear();
}

}  // namespace
}  // namespace gigsmith::testing
