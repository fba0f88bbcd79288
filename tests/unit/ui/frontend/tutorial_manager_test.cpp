/*
 * Takes the tutorial through its saved steps on a small office scene and checks which page shows,
 * when cues play, what a confirmation changes and how waiting steps move on. A test opens the
 * office at a chosen step, then confirms pages or acts through the manager and reads the step
 * back. Steps and pages are numbered apart: step 5 shows page 4 and step 9 page 6, while steps 4
 * and 8 show no page and wait for something to happen in the game.
 */
#include "frontend/tutorial_manager.h"

#include "core/tutorial_steps.h"
#include "engine/ui/audio_source.h"
#include "frontend/tutorial_page.h"
#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {
namespace {

// The tutorial as the game scene places it, with a stand-in for the computer store panel.
const char* kOfficeScene = R"(
<Scene>
  <Object name="Canvas">
    <Canvas/>
    <Object name="PCUI"><RectTransform/></Object>
    <Instance prefab="frontend/Tutorial" name="Tutorial">
      <Set component="TutorialManager" field="PC_UI" value="Canvas/PCUI"/>
    </Instance>
  </Object>
</Scene>
)";

class TutorialTest : public UiFixture {
 protected:
  // Opens the office with the tutorial at `step` (saved first, so the scene's start reads it).
  void OpenAt(int step, const std::function<void(GameModel&)>& prepare = {}) {
    // The empty scene is there to get at the model without a tutorial running. The prepare
    // callback comes after the defaults and before the save, so it can override them and its
    // changes reach the office.
    StartGame("<Scene/>", "Empty");
    GameModel& model = manager().game_data;
    model.player_info.player_created = true;
    model.player_info.tutorial_step = step;
    if (prepare) prepare(model);
    manager().SaveGame();
    ReopenOffice();
  }
  void ReopenOffice() {
    // Counted before the scene starts, so that StepEvents also includes what the tutorial logs
    // while opening.
    events_before_ = services.analytics.events.size();
    StartGame(kOfficeScene, "Office");
  }
  TutorialManager& tutorial() { return *Get<TutorialManager>("Canvas/Tutorial"); }
  int step() { return manager().game_data.player_info.tutorial_step; }
  bool PageShown(int page) { return Active("Canvas/Tutorial/Page" + std::to_string(page)); }
  int PagesShown() {
    int n = 0;
    for (int page = 0; page < TutorialManager::kPageCount; ++page) n += PageShown(page) ? 1 : 0;
    return n;
  }
  // Calls the page directly instead of clicking it. The assertion leaves this helper alone, so a
  // hidden page is not confirmed but the calling test carries on.
  void Confirm(int page) {
    ASSERT_TRUE(PageShown(page)) << "page " << page;
    Get<TutorialPage>("Canvas/Tutorial/Page" + std::to_string(page))->Confirm();
  }
  bool CuePlaying(int page) {
    auto* cue = Get<engine::AudioSource>("Canvas/Tutorial/Page" + std::to_string(page));
    return cue != nullptr && cue->isPlaying();
  }
  // Tutorial events logged since the scene opened, by step.
  std::vector<std::string> StepEvents() {
    std::vector<std::string> ids;
    for (std::size_t i = events_before_; i < services.analytics.events.size(); ++i) {
      const auto& params = services.analytics.events[i].parameters;
      // Parameters may hold other types, so get_if skips those that are not text; rfind with
      // position 0 tests for the prefix.
      for (const auto& [name, value] : params)
        if (const auto* text = std::get_if<std::string>(&value); text && text->rfind("startup_tutorial_", 0) == 0)
          ids.push_back(*text);
    }
    return ids;
  }
  // Restarts into a scene without a tutorial, so the step is the one loaded from disk and nothing
  // has moved it on. The office is gone afterwards, so this belongs at the end of a test.
  int SavedStep() {
    StopGame();
    StartGame("<Scene/>", "Empty");
    return step();
  }

  std::size_t events_before_ = 0;
};

TEST_F(TutorialTest, NewCharacterSeesPageZeroAndItsCueASecondLater) {
  OpenAt(0);
  EXPECT_TRUE(PageShown(0));
  EXPECT_EQ(PagesShown(), 1);
  // The two waits stand on either side of one second: silent at 0.9, playing at 1.1.
  Advance(0.9f);
  EXPECT_FALSE(CuePlaying(0));
  Advance(0.2f);
  EXPECT_TRUE(CuePlaying(0));
}

TEST_F(TutorialTest, DelayedCueBelongsToThePageThatStartedIt) {
  OpenAt(0);
  Advance(0.5f);
  Confirm(0);  // within the second
  EXPECT_TRUE(PageShown(1));
  // Page 0's delay ends 1.0 second after opening, and this check falls at 1.2, when page 1 has
  // been up for just 0.7. The next wait brings page 1 to 1.2 seconds, past its own delay.
  Advance(0.7f);
  EXPECT_FALSE(CuePlaying(1)) << "page 0's delay must not play page 1's cue";
  Advance(0.5f);
  EXPECT_TRUE(CuePlaying(1)) << "page 1's own delay plays it";

  // Page 3 has no cue: confirming page 2 early must not look one up for it.
  Confirm(1);
  Advance(0.3f);
  Confirm(2);
  ASSERT_TRUE(PageShown(3));
  EXPECT_FALSE(Get<TutorialPage>("Canvas/Tutorial/Page3")->HasCue());
  Advance(1.5f);
  EXPECT_EQ(step(), 3);
  // Three plays match pages 0, 1 and 2, although 0 and 2 were confirmed before their second was
  // up; page 3 adds none.
  EXPECT_EQ(audio.TimesPlayed("sfx/tutorial_cue"), 3);
}

TEST_F(TutorialTest, ComputerStepWaitsForBothPartsThenClosesTheStore) {
  OpenAt(4);
  EXPECT_EQ(PagesShown(), 0);
  EXPECT_TRUE(tutorial().waiting_for_parts());
  manager().BuyPCDetail(false, 0, true);  // the case only
  EXPECT_EQ(step(), 4);
  EXPECT_EQ(StepEvents(), std::vector<std::string>{"startup_tutorial_4"});
  EXPECT_TRUE(Active("Canvas/PCUI"));

  // The first argument picks the part: false bought the case, true buys the monitor. With both
  // owned, the step advances, the store closes and the wait ends.
  manager().BuyPCDetail(true, 0, true);
  EXPECT_EQ(step(), 5);
  EXPECT_TRUE(PageShown(4));
  EXPECT_FALSE(Active("Canvas/PCUI"));
  EXPECT_FALSE(tutorial().waiting_for_parts());
  EXPECT_EQ(SavedStep(), 5);
}

TEST_F(TutorialTest, RestartAtTheComputerStepWithBothPartsMovesOnSilently) {
  OpenAt(4, [](GameModel& m) {
    m.room_state.pc_box = 1;
    m.room_state.pc_monitor = 2;
  });
  EXPECT_EQ(step(), 5);
  EXPECT_TRUE(PageShown(4));
  EXPECT_FALSE(Active("Canvas/PCUI"));
  // The count starts before the scene opens, so an empty list proves that the move from 4 to 5
  // during opening logged nothing.
  EXPECT_TRUE(StepEvents().empty());
}

TEST_F(TutorialTest, ComputerReadyGivesExperienceOnlyAtLevelOne) {
  for (int level : {1, 2}) {
    OpenAt(5, [level](GameModel& m) {
      m.player_info.level = level;
      m.player_info.exp = 0.0;
    });
    // Copied by value, since confirming changes the live model; the reference taken afterwards
    // sees the new numbers.
    const BasePlayer before = manager().game_data.player_info;
    Confirm(4);
    const BasePlayer& after = manager().game_data.player_info;
    // Either number counts as a gain, because experience that raises the level need not show in
    // exp alone.
    const bool gained = after.exp != before.exp || after.level != before.level;
    EXPECT_EQ(gained, level == 1) << "level " << level;
    EXPECT_EQ(step(), 6);
    EXPECT_TRUE(PageShown(5));
  }
}

TEST_F(TutorialTest, StartingAContractAdvancesOnceAndTheHandlerGoes) {
  OpenAt(7);
  EXPECT_TRUE(tutorial().waiting_for_contract());
  // The event is raised by hand, so the model is first put into the state of a running contract.
  manager().game_data.work_info.work_started = true;
  manager().game_data.work_info.is_contract = true;
  manager().OnContractStarted.Raise();
  EXPECT_EQ(step(), 8);
  EXPECT_FALSE(tutorial().waiting_for_contract());
  manager().OnContractStarted.Raise();
  EXPECT_EQ(step(), 8) << "step 8 waits for the completion panel";
  EXPECT_EQ(PagesShown(), 0);
}

TEST_F(TutorialTest, RestartAtStepEightWithNoWorkAdvancesAsTheClosedPanelWould) {
  OpenAt(8, [](GameModel& m) { m.work_info.work_started = false; });
  EXPECT_EQ(step(), 9);
  EXPECT_TRUE(PageShown(6));
  // Unlike the restart at step 4, this one does log the step it leaves.
  EXPECT_EQ(StepEvents(), std::vector<std::string>{"startup_tutorial_8"});
  EXPECT_FALSE(manager().game_data.work_info.available_contracts.empty()) << "fresh offers for after the tutorial";
}

TEST_F(TutorialTest, StepEightWithTheContractRunningWaits) {
  OpenAt(8, [](GameModel& m) {
    m.work_info.work_started = true;
    m.work_info.is_contract = true;
  });
  EXPECT_EQ(step(), 8);
  EXPECT_EQ(PagesShown(), 0);
}

TEST_F(TutorialTest, PaydayMakesHungryAndPays) {
  OpenAt(9, [](GameModel& m) {
    m.player_info.eat = 12;
    m.player_info.money = 100.0;
  });
  manager().game_data.game_state.has_kitty = false;  // the cat doubles every gain
  Confirm(6);
  EXPECT_EQ(manager().game_data.player_info.eat, 0);
  // The pay is 1000 on top of 100; doubled by the cat it would have come to 2100.
  EXPECT_EQ(manager().game_data.player_info.money, 1100.0);
  EXPECT_EQ(step(), 10);
  EXPECT_TRUE(PageShown(7));
}

TEST_F(TutorialTest, QuestsPageStartsTheQuestLineAndJumpsToStepFourteen) {
  OpenAt(13);
  EXPECT_TRUE(PageShown(9));
  Confirm(9);
  EXPECT_EQ(manager().game_data.quest_state.current_quest, 0);
  EXPECT_EQ(step(), 14);
  EXPECT_TRUE(PageShown(10));
  EXPECT_FALSE(PageShown(9));
  EXPECT_EQ(SavedStep(), 14);
}

TEST_F(TutorialTest, LastPageEndsTheTutorialForGood) {
  OpenAt(16);
  Confirm(12);
  Confirm(13);
  EXPECT_EQ(step(), StepNumber(TutorialStep::Finished));
  EXPECT_FALSE(manager().game_data.player_info.tutorial_launched);
  EXPECT_EQ(PagesShown(), 0);
  bool reported = false;
  // Any call that begins with this name will do; the loop gathers over all recorded calls,
  // wherever it stands among them.
  for (const auto& call : services.game.calls) reported |= call.find("ReportProgress") == 0;
  EXPECT_TRUE(reported) << "the first-run achievement";

  ReopenOffice();
  // Longer than the one-second cue delay, so a page opened by mistake would have had time to
  // sound.
  Advance(1.5f);
  EXPECT_EQ(PagesShown(), 0);
  EXPECT_EQ(audio.TimesPlayed("sfx/tutorial_cue"), 0);
}

TEST_F(TutorialTest, HandlersGoWithTheirSceneMidStep) {
  for (int waiting_step : {4, 7}) {
    OpenAt(waiting_step);
    const std::size_t parts = manager().OnPCDetailsChanged.handler_count();
    const std::size_t contracts = manager().OnContractStarted.handler_count();
    // Step 4 listens for parts and step 7 for contracts, so the two events together must have
    // exactly one handler.
    ASSERT_EQ(parts + contracts, 1u) << "step " << waiting_step;
    // Changes the scene within the running game instead of starting a new one, so the same manager
    // stays and its handler counts can be compared.
    ASSERT_TRUE(engine().scenes().LoadSceneNow("Empty"));
    EXPECT_EQ(manager().OnPCDetailsChanged.handler_count() + manager().OnContractStarted.handler_count(), 0u);
    // The manager's events reach nothing that is gone (the sanitizer build would catch it).
    manager().OnPCDetailsChanged.Raise();
    manager().OnContractStarted.Raise();
    EXPECT_EQ(step(), waiting_step);
  }
}

}  // namespace
}  // namespace gigsmith::testing
