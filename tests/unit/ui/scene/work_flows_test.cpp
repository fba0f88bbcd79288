// The four work flows on screen: the bar placed at the share done, a step never looking full,
// the completion panels for five seconds, the skip panels and their video lock, the research
// entry and the badge of new offers.

#include "engine/ui/animator.h"
#include "engine/ui/audio_source.h"
#include "frontend/tutorial_manager.h"
#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {
namespace {

// Puts work straight into the model, raises the manager's events or calls the controller as the
// game would, and checks the bars, panels, sounds and balances that result. A test usually
// prepares the model while the scene opens, so the scene starts with the work already running, and
// then changes the same model to imitate a step or an ending. The events carry no data, so the
// figures have to be in the model before Raise. Panels that close by themselves are followed by
// advancing frames to either side of the five seconds.
class WorkFlowsTest : public UiFixture {
 protected:
  static void RunContract(GameManager& m, int done, int total) {
    WorkState& w = m.game_data.work_info;
    w.work_started = true;
    w.is_contract = true;
    w.currentContract.contractType = m.game_database.Components.at(3);
    w.currentContract.contractValue = 1;
    w.current_points = done;
    w.max_points = total;
    m.game_data.player_info.is_work = true;
  }
  // The share done is read from the position of the track's animator, where 0.8 stands for 80 of
  // 100 points.
  float Placed(const std::string& bar) { return Get<engine::Animator>(bar + "/Track")->normalized_time(); }
};

TEST_F(WorkFlowsTest, TheFractionIsZeroWithoutWorkOrTotalAndNeverAboveOne) {
  struct Case {
    bool started;
    int current, max;
    float expected;
  };
  // With work started, 8 of 10 gives 0.8 and 12 of 10 is held at 1. A total of 0 or -3 gives 0, so
  // no caller meets a division by zero or a negative share.
  const Case cases[] = {{true, 8, 10, 0.8f}, {false, 8, 10, 0.0f}, {true, 5, 0, 0.0f},
                        {true, 5, -3, 0.0f}, {true, 12, 10, 1.0f}, {true, 0, 10, 0.0f}};
  for (const Case& c : cases) {
    // No scene is opened: WorkFraction is static and gets all it needs from the state passed in.
    WorkState w;
    w.work_started = c.started;
    w.current_points = c.current;
    w.max_points = c.max;
    EXPECT_FLOAT_EQ(GameController::WorkFraction(w), c.expected) << c.current << "/" << c.max;
  }
}

TEST_F(WorkFlowsTest, AResumedContractShowsItsShareAtOnceAndAStepNeverLooksFull) {
  Open(GameSceneXml(), [](GameManager& m) { RunContract(m, 80, 100); });
  const std::string bar = "Canvas/Hud/WorkBars/WorkBar";
  ASSERT_TRUE(Shown(bar));
  // 80 of 100 is already in place once the scene has opened, with no further frames for the bar to
  // travel from zero.
  EXPECT_NEAR(Placed(bar), 0.8f, 1e-5);
  EXPECT_EQ(TextOf(bar + "/Title"), locale().GetText("COM_3"));
  EXPECT_EQ(Get<engine::Image>(bar + "/IconBack/Icon")->sprite.path,
            manager().game_database.Components[3]->DetailSprite.path);
  EXPECT_TRUE(Shown("Canvas/Notices/WorkHint"));

  model().work_info.current_points = 100;  // complete on this step
  // The checks follow without a frame between, so the bar and the stars must react inside Raise.
  // The plain share would be 100 / 100 = 1, yet the step is held at 0.95.
  manager().OnContractProcessed.Raise();
  EXPECT_NEAR(Placed(bar), 0.95f, 1e-5);
  EXPECT_TRUE(Shown(bar + "/Stars"));
  EXPECT_GE(audio.TimesPlayed("sfx/work_step"), 1);
  Advance(1.0f);
  EXPECT_FALSE(Shown(bar + "/Stars")) << "the burst hides itself";
}

TEST_F(WorkFlowsTest, EachKindShowsItsOwnBarAndTitle) {
  struct Case {
    // The lambdas capture nothing, so they convert to plain function pointers. Each sets just the
    // flag of its kind, and the points are the same for both: 10 / 40 = 0.25.
    void (*start)(WorkState&);
    const char* bar;
    const char* title_key;
  };
  const Case cases[] = {
      {[](WorkState& w) { w.is_education = true; }, "EduBar", "EDUCATION"},
      {[](WorkState& w) { w.is_research = true; }, "ResBar", "RESEARCH_HEADLINE"},
  };
  for (const Case& c : cases) {
    Open(GameSceneXml(), [&c](GameManager& m) {
      m.game_data.work_info.work_started = true;
      m.game_data.work_info.max_points = 40;
      m.game_data.work_info.current_points = 10;
      c.start(m.game_data.work_info);
    });
    const std::string bar = std::string("Canvas/Hud/WorkBars/") + c.bar;
    EXPECT_TRUE(Shown(bar)) << c.bar;
    EXPECT_FALSE(Shown("Canvas/Hud/WorkBars/WorkBar")) << c.bar;
    EXPECT_NEAR(Placed(bar), 0.25f, 1e-5);
    EXPECT_EQ(TextOf(bar + "/Title"), locale().GetText(c.title_key));
  }
  // The project stands apart from the table because its title is the player's project name, not a
  // text looked up by key.
  Open(GameSceneXml(), [](GameManager& m) {
    m.game_data.work_info.work_started = true;
    m.game_data.work_info.is_project = true;
    m.game_data.work_info.max_points = 100;
    m.game_data.project.project_name = "Cat Cafe";
    m.game_data.project.project_logo = 99;  // outside the logos: the icon stays as it is
  });
  EXPECT_TRUE(Shown("Canvas/Hud/WorkBars/PWorkBar"));
  EXPECT_EQ(TextOf("Canvas/Hud/WorkBars/PWorkBar/Title"), "Cat Cafe");
  EXPECT_TRUE(errors.empty());
}

TEST_F(WorkFlowsTest, AContractInTimeAndALateOneEndWithTheirOwnPanel) {
  struct Case {
    bool in_time;
    double money;
    const char* icon;
    const char* key;
    const char* money_text;
  };
  // Amounts are shown as whole numbers with a thousands separator: 1250.0 becomes "+ 1,250$", and
  // -312.5 becomes "-313$", without a space after the sign.
  const Case cases[] = {{true, 1250.0, "icon:check", "CONTRACT_END_0", "+ 1,250$"},
                        {false, -312.5, "icon:alarm", "CONTRACT_END_1", "-313$"}};
  for (const Case& c : cases) {
    Open(GameSceneXml(), [](GameManager& m) { RunContract(m, 10, 10); });
    // Counted anew for each case, because the recorder belongs to the fixture and outlives a
    // single opening.
    const int sounds = audio.TimesPlayed("sfx/purchase");
    WorkState& w = model().work_info;
    // Leaves the model as a finished contract would: the work is off, and the outcome stands in
    // deadline_complete and the latest_ fields, which the panel shows.
    w.work_started = w.is_contract = false;
    w.deadline_complete = c.in_time;
    w.latest_money = c.money;
    w.latest_exp = 1500.0;
    manager().OnContractEnded.Raise();
    EXPECT_FALSE(Shown("Canvas/Hud/WorkBars/WorkBar"));
    ASSERT_TRUE(Shown("Canvas/ContractEndPnl"));
    EXPECT_EQ(Get<engine::Image>("Canvas/ContractEndPnl/Result/Icon")->sprite.path, c.icon);
    EXPECT_EQ(TextOf("Canvas/ContractEndPnl/Desc"), locale().GetText(c.key));
    EXPECT_EQ(TextOf("Canvas/ContractEndPnl/Gains/Money/Value"), c.money_text);
    EXPECT_EQ(TextOf("Canvas/ContractEndPnl/Gains/Exp/Value"), "+ 1,500 XP");
    EXPECT_EQ(audio.TimesPlayed("sfx/purchase"), sounds + 1);
    // 4.9 seconds are 294 frames of 1/60 and 0.2 more are 12, so the two checks stand just before
    // and just after the five second mark.
    Advance(4.9f);
    EXPECT_TRUE(Shown("Canvas/ContractEndPnl"));
    Advance(0.2f);
    EXPECT_FALSE(Shown("Canvas/ContractEndPnl"));
  }
}

TEST_F(WorkFlowsTest, TheOtherKindsEndWithTheirPanelAndTheExperience) {
  Open(GameSceneXml());
  model().work_info.latest_exp = 60.0;
  // Raised back to back, so the three panels are open together and one must not close or replace
  // another.
  manager().OnEducationEnded.Raise();
  manager().OnResearchEnded.Raise();
  manager().OnProjectEnded.Raise();
  EXPECT_TRUE(Shown("Canvas/ContractEndPnl2"));
  EXPECT_TRUE(Shown("Canvas/ContractEndPnl3"));
  EXPECT_TRUE(Shown("Canvas/ContractEndPnl4"));
  EXPECT_EQ(TextOf("Canvas/ContractEndPnl2/Gains/Exp/Value"), "+ 60 XP");
  EXPECT_EQ(TextOf("Canvas/ContractEndPnl3/Gains/Exp/Value"), "+ 60 XP");
  Advance(5.1f);
  EXPECT_FALSE(Shown("Canvas/ContractEndPnl2"));
  EXPECT_FALSE(Shown("Canvas/ContractEndPnl3"));
  EXPECT_FALSE(Shown("Canvas/ContractEndPnl4"));
}

TEST_F(WorkFlowsTest, TheFirstContractOfTheTutorialAdvancesItWhenItsPanelCloses) {
  Open(GameSceneXml(), [](GameManager& m) {
    m.game_data.player_info.tutorial_launched = true;
    m.game_data.player_info.tutorial_step = 8;
    RunContract(m, 2, 2);
  });
  ASSERT_NE(Find("Canvas/Tutorial"), nullptr) << "the tutorial lives in the scene";
  WorkState& w = model().work_info;
  // The ending is imitated by hand. The offers are emptied as well, so that finding some at the
  // end proves a new set was made.
  w.work_started = w.is_contract = false;
  model().player_info.is_work = false;
  w.available_contracts.clear();
  manager().OnContractEnded.Raise();
  Advance(4.9f);
  // Still 8 while the panel is up: the tutorial moves on with the closing of the panel, not with
  // the event.
  EXPECT_EQ(model().player_info.tutorial_step, 8);
  Advance(0.2f);
  EXPECT_EQ(model().player_info.tutorial_step, 9);
  EXPECT_FALSE(model().work_info.available_contracts.empty()) << "a regular set of offers follows";
}

TEST_F(WorkFlowsTest, TheVideoSkipIsLockedWithoutAVideoAndAfterTodaysVideo) {
  struct Case {
    bool ready;
    int latest_ads_day;
    bool open;
  };
  // Today is day 12. A last video on day 11 leaves the skip open, one on day 12 locks it, and
  // without a ready video it is locked whatever the day.
  const Case cases[] = {{true, 11, true}, {true, 12, false}, {false, 11, false}};
  for (const Case& c : cases) {
    Open(GameSceneXml(), [&c](GameManager& m) {
      RunContract(m, 1, 10);
      m.ads_is_ready = c.ready;
      m.game_data.player_info.day_number = 12;
      m.game_data.game_state.latest_ads_day = c.latest_ads_day;
    });
    for (const char* suffix : {"", "2", "3", "4"}) {
      const std::string panel = std::string("Canvas/SkipContractUI") + suffix;
      // Hidden first, so that a panel shown later can only have been opened by the calls below.
      Find(panel)->SetActive(false);
    }
    // Only a contract is running, yet all four panels must open: these calls do not ask which kind
    // of work it is.
    controller().SkipContract();
    controller().SkipEducation();
    controller().SkipResearch();
    controller().SkipProject();
    for (const char* suffix : {"", "2", "3", "4"}) {
      const std::string panel = std::string("Canvas/SkipContractUI") + suffix;
      EXPECT_TRUE(Shown(panel));
      EXPECT_EQ(Shown(panel + "/Actions/Locker"), !c.open) << panel;
      EXPECT_EQ(Get<engine::Button>(panel + "/Actions/Video")->IsInteractable(), c.open) << panel;
    }
  }
}

TEST_F(WorkFlowsTest, SkippingForRocketsNeedsThePriceAndAWorkToFinish) {
  struct Case {
    double rockets;
    bool paid;
  };
  // The price here is 25 rockets. With 25 the balance drops to 0 and the panel closes; with 24
  // nothing is taken, the bank opens and the skip panel stays.
  for (const Case& c : {Case{25.0, true}, Case{24.0, false}}) {
    Open(GameSceneXml(), [&c](GameManager& m) {
      RunContract(m, 1, 40);
      m.game_data.player_info.diamonds = c.rockets;
    });
    const int sounds = audio.TimesPlayed("sfx/purchase");
    controller().SkipContract();
    ClickThenFrame("Canvas/SkipContractUI/Actions/Rockets");
    EXPECT_EQ(Shown("Canvas/BankUI"), !c.paid) << c.rockets;
    EXPECT_EQ(Shown("Canvas/SkipContractUI"), !c.paid);
    EXPECT_EQ(model().player_info.diamonds, c.paid ? 0.0 : 24.0);
    EXPECT_EQ(audio.TimesPlayed("sfx/purchase"), sounds + (c.paid ? 1 : 0));
  }
  // A panel left open after its work ended: nothing to pay, no sound, only the panel closes.
  Open(GameSceneXml(), [](GameManager& m) { m.game_data.player_info.diamonds = 500.0; });
  // 500 rockets would cover the price, so an unchanged balance shows that the missing work stopped
  // the payment, not a lack of rockets.
  const int sounds = audio.TimesPlayed("sfx/purchase");
  controller().SkipEducation();
  ClickThenFrame("Canvas/SkipContractUI2/Actions/Rockets");
  EXPECT_FALSE(Shown("Canvas/SkipContractUI2"));
  EXPECT_FALSE(Shown("Canvas/BankUI"));
  EXPECT_EQ(model().player_info.diamonds, 500.0);
  EXPECT_EQ(audio.TimesPlayed("sfx/purchase"), sounds);
}

TEST_F(WorkFlowsTest, ABusyEntryOpensTheSkipPanelOfTheRunningWork) {
  Open(GameSceneXml(), [](GameManager& m) { RunContract(m, 1, 40); });
  ClickThenFrame("Canvas/Hud/Menu/Row/Contracts");
  EXPECT_FALSE(Shown("Canvas/ContractsPanel"));
  EXPECT_TRUE(Shown("Canvas/SkipContractUI"));
  // Hidden again so the next check cannot pass on the panel left by the previous press.
  Find("Canvas/SkipContractUI")->SetActive(false);
  // The panel follows the running work, not the entry pressed: asking for education during a
  // contract opens the contract's skip panel.
  controller().ShowPCEducation();
  EXPECT_FALSE(Shown("Canvas/EducationUI"));
  EXPECT_TRUE(Shown("Canvas/SkipContractUI"));
  // A bar is a way in too.
  Find("Canvas/SkipContractUI")->SetActive(false);
  ClickThenFrame("Canvas/Hud/WorkBars/WorkBar");
  EXPECT_TRUE(Shown("Canvas/SkipContractUI"));
}

TEST_F(WorkFlowsTest, BuyingResearchChecksMoneyThenPointsAndTakesOtherCategoriesFromTheAddOns) {
  Open(GameSceneXml(), [](GameManager& m) {
    m.game_data.player_info.money = 100000.0;
    m.game_data.research.points = 0;
  });
  // Category 7 has no list of its own and falls to Other, so item 1 is this entry. Prices are read
  // from it rather than written out, which holds while it costs no more than the 100000 given
  // above.
  const ResearchDetail& addon = manager().game_database.Other.at(1);
  controller().BuyResearch(7, 1);  // too few points: nothing changes
  EXPECT_TRUE(Shown("Canvas/Notices/NoResearchPoints"));
  EXPECT_EQ(model().player_info.money, 100000.0);
  EXPECT_FALSE(model().work_info.work_started);

  // One point more than needed, so a remainder of 1 shows that exactly the price was taken and the
  // points were not just cleared.
  model().research.points = addon.PointsNeed + 1;
  controller().BuyResearch(7, 1);
  EXPECT_EQ(model().player_info.money, 100000.0 - addon.MoneyNeed);
  EXPECT_EQ(model().research.points, 1);
  EXPECT_TRUE(model().work_info.is_research);
  EXPECT_TRUE(Shown("Canvas/Hud/WorkBars/ResBar"));

  // Short of money: the bank notice, before the points are looked at.
  Open(GameSceneXml(), [](GameManager& m) {
    // Money and points are both short here, so the notice that appears tells which check comes
    // first.
    m.game_data.player_info.money = 10.0;
    m.game_data.research.points = 0;
  });
  controller().BuyResearch(0, 0);
  EXPECT_TRUE(Shown("Canvas/BankUI"));
  EXPECT_FALSE(Shown("Canvas/Notices/NoResearchPoints"));
  controller().BuyResearch(0, 999);  // no such item
  EXPECT_TRUE(errors.empty());
}

TEST_F(WorkFlowsTest, NewOffersShowTheirBadgeOnlyAfterTheTutorial) {
  Open(GameSceneXml(), [](GameManager& m) {
    m.game_data.player_info.tutorial_launched = true;
    m.game_data.player_info.tutorial_step = 14;
  });
  // The event during the tutorial must leave this flag set, or the offers would never get their
  // badge once the tutorial is over.
  model().work_info.has_new_contracts = true;
  manager().OnContractsUpdated.Raise();
  EXPECT_FALSE(Shown("Canvas/Hud/Menu/Row/Contracts/New"));
  EXPECT_TRUE(model().work_info.has_new_contracts);

  model().player_info.tutorial_launched = false;
  manager().OnContractsUpdated.Raise();
  EXPECT_TRUE(Shown("Canvas/Hud/Menu/Row/Contracts/New"));
  // Showing the badge uses up the flag, while the badge itself stays until the entry is pressed.
  EXPECT_FALSE(model().work_info.has_new_contracts);
  // Seen: the badge goes with the press that opens the offers.
  ClickThenFrame("Canvas/Hud/Menu/Row/Contracts");
  EXPECT_FALSE(Shown("Canvas/Hud/Menu/Row/Contracts/New"));
  EXPECT_TRUE(Shown("Canvas/ContractsPanel"));
}

}  // namespace
}  // namespace gigsmith::testing
