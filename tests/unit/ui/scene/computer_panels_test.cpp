// The computer's service panels: the repair offer and its price, the repair and tuning notices,
// chatting, playing, the store and the courses; and the course panels of the education window.

#include <nlohmann/json.hpp>

#include "scene/edu_item.h"
#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {
namespace {

// Opens the real game scene, shows the computer's windows through the controller and checks the
// model, the visible panels and the sounds after clicks and passing time. Each test passes its
// starting values to Open as a setup function or takes the defaults. The course tests open the
// education window before reading a course, because offers and locks are taken in on opening.
// Money is tested at the exact price and one dollar below it, where a refusal must leave the game
// unchanged.
class ComputerPanelsTest : public UiFixture {
 protected:
  // Box and monitor are held at 0 in each case, so the tuning level and the money are what differ.
  // The values are captured by copy, which keeps the setup independent of this call's arguments.
  void OpenBroken(int tune, double money) {
    Open(GameSceneXml(), [=](GameManager& m) {
      m.game_data.room_state.pc_box = 0;
      m.game_data.room_state.pc_monitor = 0;
      m.game_data.room_state.pc_tune = tune;
      m.game_data.room_state.is_damaged = true;
      m.game_data.player_info.money = money;
    });
  }
};

// The price is 500 for each tuning level, so level 0 costs 0 and the repair goes through with no
// money at all.
TEST_F(ComputerPanelsTest, ANeverTunedComputerIsRepairedForNothing) {
  OpenBroken(0, 0.0);
  controller().ShowPCFix();
  EXPECT_EQ(TextOf("Canvas/PCFix/Price/Value"), "$0");
  // The count is taken before the click and compared as a difference, so earlier plays of the same
  // clip do not matter.
  const int upgrades = audio.TimesPlayed("sfx/upgrade_success");
  ClickThenFrame("Canvas/PCFix/Repair");
  EXPECT_FALSE(model().room_state.is_damaged);
  EXPECT_FALSE(Shown("Canvas/PCFix"));
  EXPECT_TRUE(Shown("Canvas/Notices/Repaired"));
  EXPECT_EQ(audio.TimesPlayed("sfx/upgrade_success"), upgrades + 1);
  Advance(2.1f);
  EXPECT_FALSE(Shown("Canvas/Notices/Repaired"));
}

// Three levels make 3 x 500 = 1500. With 1499 the bank window opens and the damage stays, and with
// 1500 the repair leaves exactly 0.
TEST_F(ComputerPanelsTest, TheRepairCostsFiveHundredATuningLevel) {
  OpenBroken(3, 1499.0);
  controller().ShowPCFix();
  EXPECT_EQ(TextOf("Canvas/PCFix/Price/Value"), "$1,500");
  ClickThenFrame("Canvas/PCFix/Repair");
  EXPECT_TRUE(Shown("Canvas/BankUI"));
  EXPECT_TRUE(model().room_state.is_damaged);
  EXPECT_EQ(model().player_info.money, 1499.0);

  // Opening the scene again sets damage and money afresh, so nothing of the refused repair carries
  // over.
  OpenBroken(3, 1500.0);
  controller().ShowPCFix();
  ClickThenFrame("Canvas/PCFix/Repair");
  EXPECT_FALSE(model().room_state.is_damaged);
  EXPECT_EQ(model().player_info.money, 0.0);
}

// The success notice appears at 0 s and the failure notice at 1.0 s. At 2.1 s the first is gone
// while the second is 1.1 s old and still shown, and at 3.1 s that one is gone too. A timer shared
// by both would hide them together.
TEST_F(ComputerPanelsTest, TwoTuningsEachShowAndHideTheirOwnNotice) {
  Open(GameSceneXml());
  controller().ShowTunePCResult(true);
  Advance(1.0f);
  controller().ShowTunePCResult(false);
  EXPECT_TRUE(Shown("Canvas/Notices/TuneSuccess"));
  EXPECT_TRUE(Shown("Canvas/Notices/TuneFail"));
  EXPECT_GE(audio.TimesPlayed("sfx/tuning_failure"), 1);
  Advance(1.1f);
  EXPECT_FALSE(Shown("Canvas/Notices/TuneSuccess"));
  EXPECT_TRUE(Shown("Canvas/Notices/TuneFail"));
  Advance(1.0f);
  EXPECT_FALSE(Shown("Canvas/Notices/TuneFail"));
}

TEST_F(ComputerPanelsTest, ChattingPlayingTheStoreAndTheCourses) {
  Open(GameSceneXml(), [](GameManager& m) {
    // Communication is below its limit, so the chat is accepted.
    m.game_data.player_info.communication = 50;
    m.game_data.player_info.happy = 100;  // full: playing is refused
  });
  controller().ShowPCChating();
  EXPECT_TRUE(model().player_info.is_chating);
  controller().ShowPCGames();
  EXPECT_FALSE(model().player_info.is_playing);
  controller().ShowPCUpgrade();
  EXPECT_TRUE(Shown("Canvas/PCStore"));
  controller().ShowPCEducation();
  EXPECT_TRUE(Shown("Canvas/EducationUI"));
}

// ---- the courses ----

class CoursesTest : public UiFixture {
 protected:
  // The number in the object's name is the course's EduIndex, which lets tests go from the content
  // document to the scene.
  std::string Course(int i) { return "Canvas/EducationUI/Courses/Grid/Course" + std::to_string(i); }
};

TEST_F(CoursesTest, TheWindowHoldsTheCoursesOfTheContentDocument) {
  Open(GameSceneXml());
  controller().ShowPCEducation();  // a course reads its offer when its window first opens
  const auto courses = nlohmann::json::parse(AssetText("catalogue/content.json"))["Courses"];
  // The loop below would pass on an empty list, so the number of courses is fixed first.
  ASSERT_EQ(courses.size(), 16u);
  for (const auto& c : courses) {
    const int index = c["EduIndex"].get<int>();
    auto* item = Get<EduItem>(Course(index));
    // Stops the test with the course's index if the scene has no such object, before the pointer
    // is used.
    ASSERT_NE(item, nullptr) << index;
    EXPECT_EQ(item->EduIndex, index);
    EXPECT_EQ(item->PerkItem, c["PerkCode"].get<std::string>());
    EXPECT_EQ(item->PerkIcon.path, "icon:skill_" + c["PerkCode"].get<std::string>());
    EXPECT_EQ(item->PerkAdds, c["PerkAdds"].get<int>());
    EXPECT_EQ(item->ScoresNeed, c["ScoresNeed"].get<int>());
    EXPECT_EQ(item->Price, c["Price"].get<double>());
    EXPECT_EQ(item->LevelNeed, c["Level"].get<int>());
  }
}

TEST_F(CoursesTest, ACourseAboveThePlayersLevelIsLockedUntilTheWindowOpensAtThatLevel) {
  Open(GameSceneXml(), [](GameManager& m) { m.game_data.player_info.level = 1; });
  controller().ShowPCEducation();
  const std::string locked = Course(3);  // level 2
  EXPECT_TRUE(Shown(locked + "/LockPanel"));
  // The note is put together from a text before the number and one after it, so the expected
  // string is built the same way in the current language.
  EXPECT_EQ(TextOf(locked + "/LockPanel/Note/Text"),
            locale().GetText("AVAILABLE_FROM") + "2" + locale().GetText("AVAILABLE_FROM2"));
  EXPECT_FALSE(Shown(Course(0) + "/LockPanel"));
  EXPECT_EQ(TextOf(Course(0) + "/Price"), "$1,200");
  EXPECT_EQ(TextOf(Course(0) + "/PerkValue/Value"), "+2");
  EXPECT_EQ(TextOf(Course(0) + "/PerkTime/Value"), "30");
  EXPECT_EQ(TextOf(Course(0) + "/Headline"), locale().GetText("PC_EDUCATION_HEAD_0"));

  model().player_info.level = 2;
  // The window is closed and opened again because the lock is worked out on opening. Raising the
  // level alone is not expected to lift it.
  Find("Canvas/EducationUI")->SetActive(false);
  controller().ShowPCEducation();
  EXPECT_FALSE(Shown(locked + "/LockPanel"));
}

// Course 0 costs 1200, so the balance ends at exactly 0. The 30 points to work through are the
// same 30 that the course shows as its time.
TEST_F(CoursesTest, AnEvenBalanceBuysTheCourseAndTheWindowCloses) {
  Open(GameSceneXml(), [](GameManager& m) { m.game_data.player_info.money = 1200.0; });
  controller().ShowPCEducation();
  ClickThenFrame(Course(0) + "/BuyButton");
  EXPECT_EQ(model().player_info.money, 0.0);
  EXPECT_TRUE(model().work_info.is_education);
  EXPECT_EQ(model().work_info.edu_perk, "speed");
  EXPECT_EQ(model().work_info.max_points, 30);
  EXPECT_FALSE(Shown("Canvas/EducationUI"));
  EXPECT_TRUE(Shown("Canvas/Hud/WorkBars/EduBar"));
  // While it runs every course's button is off.
  controller().PCLearn->SetActive(true);
  EXPECT_FALSE(Get<engine::Button>(Course(1) + "/BuyButton")->IsInteractable());
}

// One dollar short of 1200: the bank opens over the education window, which stays, and no work is
// started.
TEST_F(CoursesTest, ShortMoneyShowsTheBankAndStartsNothing) {
  Open(GameSceneXml(), [](GameManager& m) { m.game_data.player_info.money = 1199.0; });
  controller().ShowPCEducation();
  ClickThenFrame(Course(0) + "/BuyButton");
  EXPECT_TRUE(Shown("Canvas/BankUI"));
  EXPECT_EQ(model().player_info.money, 1199.0);
  EXPECT_FALSE(model().work_info.work_started);
  EXPECT_TRUE(Shown("Canvas/EducationUI"));
}

// The window is open during the switch and is not reopened, so the courses have to rewrite
// themselves. Course 5 needs level 3, the number placed between the two halves of its note.
TEST_F(CoursesTest, SwitchingTheLanguageRewritesTheCourses) {
  Open(GameSceneXml());
  controller().ShowPCEducation();
  locale().SetLocalizationID(1);
  EXPECT_EQ(TextOf(Course(5) + "/Headline"), locale().GetText("PC_EDUCATION_HEAD_5"));
  EXPECT_EQ(TextOf(Course(5) + "/LockPanel/Note/Text"),
            locale().GetText("AVAILABLE_FROM") + "3" + locale().GetText("AVAILABLE_FROM2"));
}

}  // namespace
}  // namespace gigsmith::testing
