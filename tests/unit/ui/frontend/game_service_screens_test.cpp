// The Achievements window and the Hall of fame as the shipped scenes hold them: a row for every
// identifier of the account, opened by the menu's and the office's buttons with the local
// profile's records, each leading to the other, and closed by Escape.

#include "frontend/game_service_screens.h"

#include <cctype>
#include <set>
#include <string>

#include "business/game_service_account.h"
#include "business/game_service_ids.h"
#include "engine/ui/image.h"
#include "frontend/localization_ui_text.h"
#include "frontend/menu_logic.h"
#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {
namespace {

// What an earlier session won: two achievements, one in steps halfway, three boards.
constexpr const char* kRecords =
    R"({"achievements":{"achievement_first_steps":{"steps":1,"unlocked":true},)"
    R"("achievement_idea":{"steps":1,"unlocked":true},"achievement_gigsmith":{"steps":37,"unlocked":false}},)"
    R"("leaderboards":{"leaderboard_days":12,"leaderboard_rich":52340,"leaderboard_smartest":7}})";

// The cast to unsigned char matters: toupper is undefined for negative values, which a plain char
// can hold. It turns "achievement_idea" into "ACHIEVEMENT_IDEA", the stem of that row's text keys.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Runs the windows against a LocalGameService that keeps its records in the test's own folder, in
// place of the game service the fixture supplies. The service is installed before any game starts
// and taken out after the game stops.
class GameServiceScreensTest : public UiFixture {
 protected:
  GameServiceScreensTest() : service_(GameServiceAccount(), Path("game_service.wxd")) { Services::Install(&service_); }
  ~GameServiceScreensTest() override {
    StopGame();  // the manager goes before the service it holds
    // service_ is destroyed right after this body, so the fixture's own service is put back first;
    // otherwise the installed pointer would outlive its object.
    Services::Install(&services.game);
  }

  void WriteRecords() {
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(Path("game_service.wxd"), kRecords, &error)) << error;
  }
  // The records are written before the game starts, so the session opens with them in place. The
  // welcome and privacy windows are hidden so that the clicks that follow meet the menu itself.
  void OpenMenu() {
    WriteRecords();
    StartGame(AssetText("scenes/Menu.xml"), "Menu");
    Get<MenuLogic>("MenuLogic")->HideWelcomeWindow();
    Get<MenuLogic>("MenuLogic")->HidePrivacyWindow();
    Frame();
  }
  static constexpr const char* kRows = "Canvas/AchievementsUI/Content/List/Rows/";
  static constexpr const char* kBoards = "Canvas/HallOfFameUI/Content/Boards/";

  LocalGameService service_;
};

TEST_F(GameServiceScreensTest, BothScenesListEveryAchievementAndLeaderboardOnceUnderItsOwnTexts) {
  for (const char* scene : {"Menu", "GameScene"}) {
    SCOPED_TRACE(scene);
    Open(AssetText(std::string("scenes/") + scene + ".xml"), {}, scene == std::string("Menu") ? "Menu" : "Office");
    // A multiset ignores the order of the rows but keeps duplicates, so an identifier listed twice
    // fails here where a plain set would hide it.
    std::multiset<std::string> achievements;
    std::vector<AchievementRow*> rows;
    // The window is closed at this point, so its rows are found only with inactive objects
    // included.
    Find("Canvas/AchievementsUI")->GetComponentsInChildren(rows, /*include_inactive=*/true);
    for (AchievementRow* row : rows) {
      achievements.insert(row->achievement);
      const std::string stem = Upper(row->achievement);
      EXPECT_EQ(row->gameObject()->Find("Name")->GetComponent<LocalizationUIText>()->key, stem + "_NAME");
      EXPECT_EQ(row->gameObject()->Find("Description")->GetComponent<LocalizationUIText>()->key, stem + "_DESC");
    }
    EXPECT_EQ(achievements,
              std::multiset<std::string>(GameServiceIds::kAchievements.begin(), GameServiceIds::kAchievements.end()));
    std::multiset<std::string> boards;
    std::vector<LeaderboardRow*> board_rows;
    Find("Canvas/HallOfFameUI")->GetComponentsInChildren(board_rows, /*include_inactive=*/true);
    for (LeaderboardRow* row : board_rows) {
      boards.insert(row->leaderboard);
      // Money formatting belongs to the rich board alone; any other row with the flag set fails,
      // as does the rich row without it.
      EXPECT_EQ(row->is_money, row->leaderboard == GameServiceIds::leaderboard_rich) << row->leaderboard;
      EXPECT_EQ(row->gameObject()->Find("Name")->GetComponent<LocalizationUIText>()->key,
                Upper(row->leaderboard) + "_NAME");
    }
    EXPECT_EQ(boards,
              std::multiset<std::string>(GameServiceIds::kLeaderboards.begin(), GameServiceIds::kLeaderboards.end()));
  }
}

TEST_F(GameServiceScreensTest, TheMenusButtonShowsWhatIsWonAndHowFarTheStepsAre) {
  OpenMenu();
  ClickThenFrame("Canvas/Card/Buttons/Achievements");
  ASSERT_TRUE(Shown("Canvas/AchievementsUI"));
  // The two counted are the unlocked first steps and idea entries of kRecords; the one at 37 steps
  // is still locked and adds nothing.
  EXPECT_EQ(TextOf("Canvas/AchievementsUI/Content/Summary/Count/Value"), "2 / 18") << "the hidden one is not counted";

  const std::string won = std::string(kRows) + "FirstSteps/";
  EXPECT_TRUE(Shown(won + "Status/Unlocked"));
  EXPECT_FALSE(Active(won + "Status/Locked"));
  EXPECT_TRUE(Shown(won + "Badge/Check"));
  EXPECT_FALSE(Active(won + "Progress"));

  // kRecords has no entry for this row, so it stands for an achievement that was never touched.
  const std::string locked = std::string(kRows) + "GreatTeam/";
  EXPECT_TRUE(Shown(locked + "Status/Locked"));
  EXPECT_TRUE(Shown(locked + "Badge/Lock"));
  EXPECT_LT(Get<engine::Image>(locked + "Badge/Icon")->color.a, 1.0f) << "a locked picture is paler";

  // An achievement won in steps shows its progress in place of the locked or unlocked status. The
  // bar is filled by the same ratio as the text: 37 of 200 is 0.185.
  const std::string steps = std::string(kRows) + "Gigsmith/";
  EXPECT_TRUE(Shown(steps + "Progress"));
  EXPECT_FALSE(Active(steps + "Status"));
  EXPECT_EQ(TextOf(steps + "Progress/Value"), "37 / 200");
  EXPECT_FLOAT_EQ(Get<engine::Image>(steps + "Progress/Track/Fill")->fillAmount, 37.0f / 200.0f);

  EXPECT_FALSE(Active(std::string(kRows) + "Growth")) << "hidden until it is won";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameServiceScreensTest, EachWindowLeadsToTheOtherAndEscapeClosesItBeforeTheMenuOpensSettings) {
  OpenMenu();
  ClickThenFrame("Canvas/Card/Buttons/Achievements");
  ClickThenFrame("Canvas/AchievementsUI/Content/Summary/HallOfFame");
  EXPECT_FALSE(Active("Canvas/AchievementsUI"));
  ASSERT_TRUE(Shown("Canvas/HallOfFameUI"));
  // The stored 52340 gains a dollar sign and digit grouping because this row is marked as money,
  // while the days score stays a bare number.
  EXPECT_EQ(TextOf(std::string(kBoards) + "Rich/Score/Value"), "$52,340");
  EXPECT_EQ(TextOf(std::string(kBoards) + "Days/Score/Value"), "12");
  // A board absent from the records shows its "none" object and hides the value, so a missing
  // score is not mistaken for zero.
  EXPECT_TRUE(Shown(std::string(kBoards) + "Productivity/Score/None")) << "no record on that board yet";
  EXPECT_FALSE(Active(std::string(kBoards) + "Productivity/Score/Value"));

  ClickThenFrame("Canvas/HallOfFameUI/Content/Summary/Achievements");
  EXPECT_TRUE(Shown("Canvas/AchievementsUI"));
  EXPECT_FALSE(Active("Canvas/HallOfFameUI"));

  // The same key is pressed twice: the first press is used up by the open window, and the second,
  // with no window left, reaches the menu and opens the settings.
  PressKey(engine::Key::Escape);
  EXPECT_FALSE(Active("Canvas/AchievementsUI"));
  EXPECT_FALSE(Active("Canvas/Settings")) << "Escape closed the window and did nothing else";
  PressKey(engine::Key::Escape);
  EXPECT_TRUE(Active("Canvas/Settings"));
}

TEST_F(GameServiceScreensTest, TheOfficesHallOfFameButtonOpensTheBoardsAndEscapeClosesThem) {
  // The records are written from Open's callback here, since this test does not go through
  // OpenMenu; the manager passed in is not needed.
  Open(GameSceneXml(), [this](GameManager&) { WriteRecords(); });
  Click("Canvas/Hud/Menu/Row/HallOfFame");
  Frame();
  ASSERT_TRUE(Shown("Canvas/HallOfFameUI"));
  EXPECT_EQ(TextOf(std::string(kBoards) + "Smartest/Score/Value"), "7");
  PressKey(engine::Key::Escape);
  EXPECT_FALSE(Active("Canvas/HallOfFameUI"));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace gigsmith::testing
