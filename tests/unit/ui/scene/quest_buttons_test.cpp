// The quest buttons and the quest window.

#include "scene/quests/quests_controller.h"
#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {
namespace {

// Opens the office at a chosen quest and count, then checks which of the two quest buttons is
// shown, what the window says and what completing a quest changes. OpenAtQuest() puts the quest
// state into the model through the callback of Open(), and the buttons then follow the model from
// frame to frame. The quest list comes from the manager's database, so a game has to be open
// before a test can read a quest or the list's length.
constexpr const char* kActive = "Canvas/Hud/Quest/Active";
constexpr const char* kComplete = "Canvas/Hud/Quest/Complete";
constexpr const char* kWindow = "Canvas/QuestPanelUI";

class QuestButtonsTest : public UiFixture {
 protected:
  // The tutorial counts as running below step 18, so the flag follows the step: 13 and 14 give a
  // running tutorial, the default 18 a finished one.
  void OpenAtQuest(int quest, int count, int tutorial_step = 18) {
    Open(GameSceneXml(), [=](GameManager& m) {
      m.game_data.quest_state.current_quest = quest;
      m.game_data.quest_state.cuest_counter = count;
      m.game_data.player_info.tutorial_launched = tutorial_step < 18;
      m.game_data.player_info.tutorial_step = tutorial_step;
    });
    Frame();
  }
  // at() throws for an index outside the list, so pass only real entries.
  const QuestItem& Quest(int i) { return manager().game_database.QuestsDB.at(static_cast<std::size_t>(i)); }
  QuestsController& quests() { return *Get<QuestsController>("GameController"); }
  float Progress() { return Get<engine::Image>(std::string(kActive) + "/Progress")->fillAmount; }
};

TEST_F(QuestButtonsTest, TheRunningQuestShowsItsProgressAndTheReachedOneItsReward) {
  OpenAtQuest(0, 1);
  ASSERT_EQ(Quest(0).counter_max, 2);
  EXPECT_TRUE(Shown(kActive));
  EXPECT_FALSE(Shown(kComplete));
  EXPECT_FLOAT_EQ(Progress(), 0.5f);
  // Reaching counter_max swaps the buttons by the next frame, with no event raised.
  model().quest_state.cuest_counter = 2;
  Frame();
  EXPECT_FALSE(Shown(kActive));
  EXPECT_TRUE(Shown(kComplete));
}

TEST_F(QuestButtonsTest, TheButtonsWaitForTheTutorialAndTheChainAndIgnoreAnIndexOutsideIt) {
  struct Case {
    int quest, step;
  };
  // Opened only to count the list; each case then opens its own game.
  OpenAtQuest(-1, 0);
  const int entries = static_cast<int>(manager().game_database.QuestsDB.size());
  // Only {0, 13} names a quest that could run, held back by its step. The others are no quest, the
  // last entry, which ends the chain, and indexes past either end.
  const Case cases[] = {{-1, 18}, {0, 13}, {entries - 1, 18}, {entries + 5, 18}, {-7, 18}};
  for (const Case& c : cases) {
    OpenAtQuest(c.quest, 0, c.step);
    EXPECT_FALSE(Shown(kActive)) << c.quest << " at step " << c.step;
    EXPECT_FALSE(Shown(kComplete)) << c.quest << " at step " << c.step;
    // Called directly because the buttons are hidden: the methods have to refuse on their own.
    quests().ShowQuestsPanel();
    quests().CompleteQuest();
    if (c.step >= 14) {
      EXPECT_FALSE(Shown(kWindow)) << "no quest to show for " << c.quest;
    }
    EXPECT_EQ(model().quest_state.current_quest, c.quest) << "nothing is paid or advanced";
  }
  OpenAtQuest(0, 0, 14);  // the tutorial's last pages: the quests are on
  EXPECT_TRUE(Shown(kActive));
  EXPECT_TRUE(errors.empty());
}

TEST_F(QuestButtonsTest, TheWindowNamesTheQuestItsCountAndItsAwards) {
  OpenAtQuest(0, 1);
  ClickThenFrame(kActive);
  ASSERT_TRUE(Shown(kWindow));
  const QuestItem& quest = Quest(0);
  EXPECT_EQ(TextOf(std::string(kWindow) + "/Head"), locale().GetText("QUESTI_" + quest.type));
  EXPECT_EQ(TextOf(std::string(kWindow) + "/Progress/Track/Value"), "1 / 2");
  EXPECT_FLOAT_EQ(Get<engine::Image>(std::string(kWindow) + "/Progress/Track/Fill")->fillAmount, 0.5f);
  EXPECT_EQ(TextOf(std::string(kWindow) + "/Awards/Money/Value"), "+1,000$");
  EXPECT_EQ(TextOf(std::string(kWindow) + "/Awards/Exp/Value"), "+60XP");
  EXPECT_FALSE(Shown(std::string(kWindow) + "/Awards/Rockets")) << "quest 0 pays no rockets";
  ClickThenFrame(std::string(kWindow) + "/Ok");
  EXPECT_FALSE(Shown(kWindow));
}

TEST_F(QuestButtonsTest, CompletingPaysAdvancesAndShowsTheNotice) {
  OpenAtQuest(0, 2);
  const double money = model().player_info.money;
  ClickThenFrame(kComplete);
  EXPECT_TRUE(Shown("Canvas/Notices/QuestDone"));
  EXPECT_EQ(model().quest_state.current_quest, 1);
  EXPECT_GE(model().player_info.money - money, Quest(0).add_money) << "paid (the cat may double it)";
  Frame();
  EXPECT_TRUE(Shown(kActive));
  EXPECT_FALSE(Shown(kComplete));
  Advance(3.2f);
  EXPECT_FALSE(Shown("Canvas/Notices/QuestDone")) << "the notice hides itself";
}

TEST_F(QuestButtonsTest, CompletingTheLastQuestLeavesNoButtonToPress) {
  OpenAtQuest(-1, 0);
  const int last = static_cast<int>(manager().game_database.QuestsDB.size()) - 1;
  // The entry before the last is the final one to complete. With its count full the reward button
  // is up, and completing it moves the index to the last entry, where both buttons must stay
  // hidden.
  OpenAtQuest(last - 1, Quest(last - 1).counter_max);
  ClickThenFrame(kComplete);
  Frame();
  EXPECT_EQ(model().quest_state.current_quest, last);
  EXPECT_FALSE(Shown(kActive));
  EXPECT_FALSE(Shown(kComplete)) << "no reward button that pays nothing";
}

}  // namespace
}  // namespace gigsmith::testing
