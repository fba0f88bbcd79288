// The cloud folder of the local game service: saved games round trip byte for byte, are
// written atomically, conflicting copies are resolved by the asked rule with the losers kept,
// and a damaged version is set aside, never read as the player's game.
#include "services/cloud_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/clock.h"
#include "unit/game/support/manager_fixture.h"

namespace gigsmith {
namespace {

namespace fs = std::filesystem;

// Runs CloudFolder against a real folder on disk, which is the only thing its instances share
// here. Files are planted as if other computers had left them, then a game is opened and read, and
// both the returned bytes and the resulting file names are checked. A game has to be opened before
// it is read or committed, and a commit uses that open up.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class CloudFolderTest : public testing::ManagerFixture {
 protected:
  std::string Folder() const { return Path("cloud"); }

  // What a sync tool or another computer left in the folder.
  void Version(const std::string& file, double played, std::int64_t modified, const std::string& data) {
    // The folder is made here because some tests plant files before any CloudFolder exists or
    // after deleting the whole folder.
    fs::create_directories(Folder());
    // The name inside is gigsmith_2 whatever the file is called, so a file planted for another
    // game differs from a version only by its file name. The data is pasted in unescaped and must
    // hold no quotes, backslashes or control characters.
    Write("cloud/" + file, R"({"name":"gigsmith_2","description":"","played_seconds":)" + std::to_string(played) +
                               R"(,"modified":)" + std::to_string(modified) + R"(,"revision":1,"data":")" + data +
                               R"("})");
  }

  std::string OpenAndRead(CloudFolder& cloud, SavedGameConflict conflict) {
    SavedGame game;
    // EXPECT and not ASSERT, since the fatal form returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_EQ(cloud.Open("gigsmith_2", conflict, game), RequestStatus::Success);
    EXPECT_TRUE(game.is_open);
    std::vector<std::uint8_t> data;
    EXPECT_EQ(cloud.Read(game, data), RequestStatus::Success);
    return std::string(data.begin(), data.end());
  }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder())) names.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order; sorting makes the list comparable as a whole.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(CloudFolderTest, ACommittedGameIsReadBackByAnotherComputerSharingTheFolder) {
  CloudFolder first(Folder());
  EXPECT_EQ(OpenAndRead(first, SavedGameConflict::KeepLongestPlaytime), "") << "no game yet: it opens empty";
  SavedGame game;
  // The helper's handle was local to it, so the game is opened again to get one that can be
  // committed.
  ASSERT_EQ(first.Open("gigsmith_2", SavedGameConflict::KeepLongestPlaytime, game), RequestStatus::Success);
  // Non-ASCII letters, escaped quotes and a newline would each show a fault in how the text is
  // escaped when stored inside the file's own JSON.
  const std::string text = "{\"player_info\":{\"name\":\"Ада \\\"A\\\"\"}}\n";
  SavedGame written;
  ASSERT_EQ(first.Commit(game, SavedGameUpdate{}, Bytes(text), written), RequestStatus::Success);
  EXPECT_FALSE(written.is_open) << "a commit closes the game";
  EXPECT_EQ(Files(), std::vector<std::string>{"gigsmith_2.save"}) << "no temporary file is left behind";

  // A new instance knows nothing of the first one's open games, so the text can only come from the
  // folder.
  CloudFolder second(Folder());
  EXPECT_EQ(OpenAndRead(second, SavedGameConflict::KeepLongestPlaytime), text);
}

TEST_F(CloudFolderTest, RequestsOnAGameThatIsNotOpenAreRefused) {
  CloudFolder cloud(Folder());
  // The handle claims to be open, but this CloudFolder never opened it. The refusals below show
  // that the flag alone is not enough.
  SavedGame game{"gigsmith_2", "", 0.0, true};
  std::vector<std::uint8_t> data;
  SavedGame written;
  EXPECT_EQ(cloud.Read(game, data), RequestStatus::BadInputError);
  EXPECT_EQ(cloud.Commit(game, SavedGameUpdate{}, Bytes("{}"), written), RequestStatus::BadInputError);

  ASSERT_EQ(cloud.Open("gigsmith_2", SavedGameConflict::KeepLongestPlaytime, game), RequestStatus::Success);
  ASSERT_EQ(cloud.Commit(game, SavedGameUpdate{}, Bytes("{}"), written), RequestStatus::Success);
  EXPECT_EQ(cloud.Commit(game, SavedGameUpdate{}, Bytes("{}"), written), RequestStatus::BadInputError)
      << "a second commit needs a new open";

  ASSERT_EQ(cloud.Open("gigsmith_2", SavedGameConflict::KeepLongestPlaytime, game), RequestStatus::Success);
  // The bytes FF and FE never occur in UTF-8, so this data cannot be stored as text. The game was
  // opened just before, which leaves the data as the reason for the refusal.
  EXPECT_EQ(cloud.Commit(game, SavedGameUpdate{}, Bytes("\xff\xfe not text"), written), RequestStatus::BadInputError);
  EXPECT_EQ(OpenAndRead(cloud, SavedGameConflict::KeepLongestPlaytime), "{}") << "the refused bytes wrote nothing";
}

TEST_F(CloudFolderTest, AFolderThatCannotBeMadeIsUnreachable) {
  // A plain file sits where the folder should be, so the directory cannot be created.
  Write("taken", "a file, not a folder");
  CloudFolder cloud(Path("taken"));
  SavedGame game;
  EXPECT_EQ(cloud.Open("gigsmith_2", SavedGameConflict::KeepLongestPlaytime, game), RequestStatus::NetworkError);
  EXPECT_FALSE(game.is_open);
}

// Two versions of the game: the rule picks one, the tie goes by the other measure, the
// winner becomes the game's file, and the loser stays in the folder under a name of its own.
TEST_F(CloudFolderTest, ConflictingCopiesAreResolvedByTheAskedRuleAndTheLoserIsKept) {
  struct Case {
    const char* name;
    SavedGameConflict conflict;
    double main_played, copy_played;
    std::int64_t main_modified, copy_modified;
    // Names the version that should win and is also the exact data planted in it, so the text read
    // back tells which file was chosen.
    const char* winner;
  };
  // The measures are set against each other where the rule must decide: in the first case the copy
  // has 900 seconds against 100 but is older, 1000 against 2000, and still wins by play time. In
  // the ties only the second measure differs.
  const Case cases[] = {
      {"longer play in the copy", SavedGameConflict::KeepLongestPlaytime, 100, 900, 2000, 1000, "copy"},
      {"longer play in the main file", SavedGameConflict::KeepLongestPlaytime, 900, 100, 1000, 2000, "main"},
      {"equal play: the newer", SavedGameConflict::KeepLongestPlaytime, 0, 0, 1000, 2000, "copy"},
      {"most recent", SavedGameConflict::KeepMostRecent, 900, 100, 1000, 2000, "copy"},
      {"equally recent: the longer", SavedGameConflict::KeepMostRecent, 900, 100, 1000, 1000, "main"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Folder());
    Version("gigsmith_2.save", c.main_played, c.main_modified, "main");
    Version("gigsmith_2 (conflicted copy).save", c.copy_played, c.copy_modified, "copy");
    // With 5000 seconds played and a modified time of 9000 this file would win under either rule,
    // so matching names by the bare prefix gigsmith_2 would return its data.
    Version("gigsmith_20.save", 5000, 9000, "another game");
    CloudFolder cloud(Folder());
    EXPECT_EQ(OpenAndRead(cloud, c.conflict), c.winner);

    const std::vector<std::string> files = Files();
    // The winner under the main name, the set-aside loser and the other game.
    ASSERT_EQ(files.size(), 3u);
    EXPECT_TRUE(std::count(files.begin(), files.end(), "gigsmith_2.save"));
    EXPECT_TRUE(std::count(files.begin(), files.end(), "gigsmith_20.save")) << "a game of another name is no version";
    const auto loser_it = std::find_if(files.begin(), files.end(), [](const std::string& f) {
      return f.find(".save.conflict-") != std::string::npos;
    });
    ASSERT_NE(loser_it, files.end());
    const std::string loser = *loser_it;
    // The loser keeps its old file name with a suffix added. If the copy wins, it takes over
    // gigsmith_2.save and the former main file becomes gigsmith_2.save.conflict- plus an ending;
    // if the main file wins, the copy gets the suffix. Searching backwards from position 0 makes
    // this a prefix check.
    EXPECT_EQ(loser.rfind(c.winner == std::string("main") ? "gigsmith_2 (conflicted copy).save.conflict-"
                                                          : "gigsmith_2.save.conflict-",
                          0),
              0u)
        << loser;
    const std::string lost_data = std::string("\"data\":\"") + (c.winner == std::string("main") ? "copy" : "main");
    EXPECT_NE(Read("cloud/" + loser).find(lost_data), std::string::npos) << "the losing version is kept whole";
    EXPECT_EQ(OpenAndRead(cloud, c.conflict), c.winner) << "resolved once: the next open finds one version";
  }
}

TEST_F(CloudFolderTest, ADamagedVersionIsSetAsideAndTheOthersStillCount) {
  for (const bool with_copy : {false, true}) {
    SCOPED_TRACE(with_copy ? "beside a good copy" : "alone");
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    // The JSON string and object are never closed, as after an interrupted write.
    Write("cloud/gigsmith_2.save", "{\"name\":\"gigsmith_2\",\"data\":\"cut off");
    // The copy's name puts its marker before .save, unlike a set-aside file, which has it after,
    // so it still counts as a version. Alone, the damaged file leaves nothing to read and the game
    // opens empty.
    if (with_copy) Version("gigsmith_2.sync-conflict-20270102-101500-ABC.save", 10, 1000, "copy");
    CloudFolder cloud(Folder());
    EXPECT_EQ(OpenAndRead(cloud, SavedGameConflict::KeepLongestPlaytime), with_copy ? "copy" : "");
    EXPECT_TRUE(LoggedContaining(engine::LogType::Error, "повреждено"));
    const std::vector<std::string> files = Files();
    const bool kept_aside = std::any_of(
        files.begin(), files.end(), [](const std::string& f) { return f.rfind("gigsmith_2.save.corrupt-", 0) == 0; });
    EXPECT_TRUE(kept_aside) << "the damaged file is kept for inspection";
    // Without this the second pass could find the error logged by the first.
    messages.clear();
  }
}

}  // namespace
}  // namespace gigsmith
