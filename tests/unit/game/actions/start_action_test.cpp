// A new player's actions: creating the character and finishing the tutorial's steps.
#include <gtest/gtest.h>

#include "core/tutorial_steps.h"
#include "unit/game/actions/action_fixture.h"

namespace gigsmith {
namespace {

using testing::ActionFixture;

// Follows a new player from creating the character to the end of the tutorial. Creation is checked
// for its refusals and for the player it writes; tutorial steps are checked one at a time and then
// as a whole run over the rule table. A step can be completed only while the tutorial runs and
// only if it is the step the player is at, so the whole run depends on the table being in step
// order. NewPlayer replaces the fixture's model where a test must begin with an untouched game.
class StartActionTest : public ActionFixture {
 protected:
  // Clears the messages along with the model, so nothing noted for the earlier game counts against
  // the new one.
  void NewPlayer() {
    model() = GameModel{};
    messages.clear();
  }
};

TEST_F(StartActionTest, CreationIsRefusedWithItsReason) {
  struct Case {
    const char* what;
    bool created;
    std::string name;
    int avatar;
    Refusal expected;
  };
  // tests/data catalogue: two avatars.
  const Case cases[] = {
      {"a character exists", true, "Kim", 0, Refusal::AlreadyOwned},
      {"an empty name", false, "", 0, Refusal::Unavailable},
      {"no such avatar", false, "Kim", 2, Refusal::UnknownItem},
      {"a negative avatar", false, "Kim", -1, Refusal::UnknownItem},
      {"a single space is a name", false, " ", 1, Refusal::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewPlayer();
    player().player_created = c.created;
    ExpectOutcome(
        c.expected, [&] { return manager->CanCreateCharacter(c.name, c.avatar); },
        [&] { return manager->CreateCharacter(c.name, c.avatar, 0); });
  }
}

TEST_F(StartActionTest, CreationWritesThePlayerAndTheClassSkillsAndSavesOnce) {
  struct Case {
    int player_class;
    std::array<int, 8> skills;  // development, apps, games, speed, design, art, management, marketing
  };
  // Marks the row whose skills are compared with the values before creation instead of with fixed
  // numbers. The query takes no class, so an unknown one like 3 cannot be refused and the
  // character is still created.
  const std::array<int, 8> untouched = {0, 0, 0, 0, 0, 0, 0, 0};
  for (const Case& c : {Case{0, {5, 3, 2, 3, 1, 1, 1, 1}}, Case{1, {1, 2, 3, 2, 5, 5, 1, 1}},
                        Case{2, {1, 2, 1, 5, 1, 1, 5, 3}}, Case{3, untouched}}) {
    SCOPED_TRACE(c.player_class);
    NewPlayer();
    // A copy, not a reference: creation writes to this same player, and the old skills are needed
    // afterwards.
    const BasePlayer fresh = player();
    const std::array<int, 8> before = {fresh.development, fresh.apps, fresh.games,      fresh.speed,
                                       fresh.design,      fresh.art,  fresh.management, fresh.marketing};
    Journal();
    ASSERT_EQ(manager->CreateCharacter("Kim", 1, c.player_class), Refusal::None);
    const BasePlayer& p = player();
    EXPECT_TRUE(p.player_created);
    EXPECT_EQ(p.name, "Kim");
    EXPECT_EQ(p.avatar, 1);
    EXPECT_EQ(p.money, 25000.0);
    EXPECT_EQ(p.diamonds, 250.0);
    EXPECT_TRUE(model().game_state.has_kitty && model().game_state.has_posters);
    // Must list the skills in the same order as the array taken before creation and the table,
    // since they are compared by position.
    const std::array<int, 8> skills = {p.development, p.apps, p.games,      p.speed,
                                       p.design,      p.art,  p.management, p.marketing};
    EXPECT_EQ(skills, c.skills == untouched ? before : c.skills) << "a class outside the three changes no skill";
    // Creation sets money and diamonds but announces neither; the save is the whole journal.
    EXPECT_EQ(Journal(), std::vector<std::string>{"save"});
  }
}

TEST_F(StartActionTest, ATutorialStepIsCompletedOnlyWhereThePlayerIs) {
  struct Case {
    const char* what;
    bool running;
    // The step the player is at, and the step asked for. They differ in one row, 3 against 2,
    // which is refused even though the tutorial is running.
    int at, asked;
    bool computer;
    Refusal expected;
  };
  const int buy = StepNumber(TutorialStep::BuyComputer);
  const Case cases[] = {
      {"the tutorial is over", false, 3, 3, true, Refusal::Unavailable},
      {"another step than the player's", true, 3, 2, true, Refusal::Unavailable},
      {"the finished tutorial", true, 18, 18, true, Refusal::Unavailable},
      {"the computer step without a whole computer", true, buy, buy, false, Refusal::NotOwned},
      {"the computer step with one", true, buy, buy, true, Refusal::None},
      {"a page step", true, 3, 3, false, Refusal::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player().tutorial_launched = c.running;
    player().tutorial_step = c.at;
    // The computer counts as whole only with both parts, so they are fitted or removed together.
    model().room_state.pc_box = c.computer ? 0 : -1;
    model().room_state.pc_monitor = c.computer ? 0 : -1;
    ExpectOutcome(
        c.expected, [&] { return manager->CanCompleteTutorialStep(c.asked); },
        [&] { return manager->CompleteTutorialStep(c.asked); });
    // ExpectOutcome has carried out the accepted action by now, so the player stands one step
    // further: from 3 to 4.
    if (c.expected == Refusal::None) {
      EXPECT_EQ(player().tutorial_step, c.at + 1);
    }
  }
}

// The rewards of the whole tutorial, from its table: each paid once, with one save a step.
TEST_F(StartActionTest, TheTutorialPaysItsRewardsStepByStep) {
  NewPlayer();
  player().player_created = true;
  player().level = 1;
  player().money = 0.0;
  player().eat = 80;
  // Both parts must be fitted in advance, or the computer step would be refused with NotOwned and
  // end the run.
  model().room_state.pc_box = model().room_state.pc_monitor = 0;
  model().quest_state.current_quest = -1;
  int saves = 0;
  for (const TutorialStepRule& rule : kTutorialSteps) {
    SCOPED_TRACE(StepNumber(rule.step));
    Journal();
    ASSERT_EQ(manager->CompleteTutorialStep(StepNumber(rule.step)), Refusal::None);
    // Kept in a variable because reading the journal empties it, and it is checked several times.
    const std::vector<std::string> journal = Journal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "save") << "saved once, before any notification";
    saves += static_cast<int>(std::count(journal.begin(), journal.end(), "save"));
    // Food began at 80, so this step takes 20.
    if (rule.step == TutorialStep::Payday) {
      EXPECT_EQ(player().eat, 60);
    }
    if (rule.step == TutorialStep::QuestsPage) {
      EXPECT_EQ(model().quest_state.current_quest, 0);
    }
  }
  // One save a step gives the number of the finished step only because the player starts at 0 and
  // moves on by one each time.
  EXPECT_EQ(saves, StepNumber(TutorialStep::Finished));
  EXPECT_EQ(player().tutorial_step, StepNumber(TutorialStep::Finished));
  EXPECT_FALSE(player().tutorial_launched);
  // 1000 + 1000 + 500, with no cat to double them; 500 at level 1, then 200 + 200.
  EXPECT_EQ(player().money, 2500.0);
  EXPECT_EQ(manager->CompleteTutorialStep(StepNumber(TutorialStep::Finished)), Refusal::Unavailable);
}

}  // namespace
}  // namespace gigsmith
