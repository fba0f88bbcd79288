// The frame of the game scene's controller: music, the character, the room, the team chairs,
// the action button, the status indicators, the level-up notice, the general panels, Escape,
// and what the controller leaves behind when its scene closes.

#include <set>

#include "engine/ui/audio_source.h"
#include "unit/ui/support/ui_fixture.h"
#include "widgets/action_panel_controller.h"

namespace gigsmith::testing {
namespace {

// Opens the office scene, changes the model or raises a manager event, runs frames, and checks
// which scene objects are shown. Tests of a whole screen use the shipped GameSceneXml(), while
// tests that need exact clips, chairs or badges build a small scene with Office(). State that must
// be in place when the controller starts is set in the callback given to Open(). Later changes are
// checked after a Frame(), except where a raised event has to act at once.
class FrameTest : public UiFixture {};

// A small office: the controller with the music and the props it is given.
std::string Office(const std::string& controller_fields, const std::string& objects = "") {
  // The fields go into the GameController tag as raw attribute text, so the caller writes
  // name="value" pairs with their quotes. The extra objects become siblings of the controller,
  // which is why tests reach them by paths such as Badges/Badge0, and the audio source by
  // GameController/Music.
  return R"(<Scene><Object name="GameController"><GameController )" + controller_fields + R"(/>
      <Object name="Music"><AudioSource/></Object></Object>)" +
         objects + "</Scene>";
}

// Seeds the shared random generator before each opening, since the first track is drawn while the
// scene starts. Comparing the whole set checks two things at once: track 3 never comes up, and 0,
// 1 and 2 all do within 40 seeds.
TEST_F(FrameTest, TheLastTrackNeverOpensTheSceneButFollowsTheOneBeforeIt) {
  std::set<int> first_tracks;
  for (int seed = 1; seed <= 40; ++seed) {
    Open(GameSceneXml(), [seed](GameManager&) { engine::Random::Global().Seed(static_cast<std::uint64_t>(seed)); });
    first_tracks.insert(controller().current_music);
  }
  EXPECT_EQ(first_tracks, (std::set<int>{0, 1, 2})) << "the four tracks but the last open the scene";

  // The rotation: a track that ends is followed by the next, and the last by the first.
  auto* music = Get<engine::AudioSource>("GameController/Music");
  // The rotation begins wherever seed 40 left it. Four steps visit every track and return to the
  // start: from 2 the expected indexes are 3, 0, 1, 2, so the wrap past the last track is covered
  // from any start.
  const int start = controller().current_music;
  for (int step = 1; step <= 4; ++step) {
    // Stop() plays the part of a track reaching its end; the controller has to notice the silent
    // source on the next frame.
    music->Stop();
    Frame();
    EXPECT_EQ(controller().current_music, (start + step) % 4);
    EXPECT_TRUE(music->isPlaying());
    // The index and the clip on the source must move together, or the music heard would differ
    // from the track recorded.
    EXPECT_EQ(music->clip.path, controller().musicClips[static_cast<std::size_t>(controller().current_music)].path);
  }
}

// With one clip, track 0 is both the first and the last, so the rule that keeps the last track
// from opening must give way here.
TEST_F(FrameTest, ASingleTrackOpensTheSceneAndRepeats) {
  Open(Office(R"(musicSource="GameController/Music" musicClips="music/coffee_break")"));
  EXPECT_EQ(controller().current_music, 0);
  Get<engine::AudioSource>("GameController/Music")->Stop();
  Frame();
  EXPECT_EQ(controller().current_music, 0);
  // The index stays 0 either way, so only the playing source shows that the track was started
  // again.
  EXPECT_TRUE(Get<engine::AudioSource>("GameController/Music")->isPlaying());
}

TEST_F(FrameTest, NoTracksNoMusicAndNothingBreaks) {
  Open(Office(R"(musicSource="GameController/Music")"));
  Advance(0.5f);
  // -1 means no track was chosen. The half second before this gives the controller time to run
  // with a source and no clip to play.
  EXPECT_EQ(controller().current_music, -1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(FrameTest, OnlyTheChosenCharacterAndPortraitAreShown) {
  Open(GameSceneXml(), [](GameManager& m) { m.game_data.player_info.avatar = 3; });
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown("World/Characters/Player" + std::to_string(i)), i == 3) << i;
  EXPECT_EQ(Get<engine::Image>("Canvas/Hud/Profile/Portrait/Face")->sprite.path, "art/avatars/avatar_3.svg");
}

TEST_F(FrameTest, AnAvatarOutsideTheSceneShowsTheFirstInsteadOfCrashing) {
  // The scene has figures 0 to 5, so these are one below the range, the first index past it, and
  // one far outside.
  for (int avatar : {-1, 6, 1000}) {
    Open(GameSceneXml(), [avatar](GameManager& m) { m.game_data.player_info.avatar = avatar; });
    EXPECT_TRUE(Shown("World/Characters/Player0")) << avatar;
    // Figure and portrait must fall back together, or the profile would show a face unlike the
    // character in the room.
    EXPECT_EQ(Get<engine::Image>("Canvas/Hud/Profile/Portrait/Face")->sprite.path, "art/avatars/avatar_0.svg");
  }
}

TEST_F(FrameTest, TheSceneOpensInTheOffice) {
  // The flag is set before the opening, as a save made on the map would carry it, and the opening
  // has to clear it.
  Open(GameSceneXml(), [](GameManager& m) { m.game_data.player_info.is_on_map = true; });
  EXPECT_FALSE(model().player_info.is_on_map);
}

TEST_F(FrameTest, OwnedRoomObjectsAreShownAndABoughtLampAppearsAtOnce) {
  Open(GameSceneXml(), [](GameManager& m) {
    m.game_data.game_state.has_vinyl = true;
    m.game_data.game_state.has_lamp = false;
  });
  EXPECT_TRUE(Shown("World/Room/Vinyl"));
  EXPECT_FALSE(Shown("World/Room/Lamp"));
  EXPECT_FALSE(Shown("World/Room/Boombox"));
  model().game_state.has_lamp = true;
  // No frame runs between the event and the check, so the handler itself has to show the lamp.
  manager().OnRoomObjectsChanged.Raise();
  EXPECT_TRUE(Shown("World/Room/Lamp"));
}

TEST_F(FrameTest, ChairsShowTheEmployeesFigureAndNoneForAnUnknownSkin) {
  std::string chairs;
  for (int c = 0; c < 3; ++c) {
    chairs += "<Object name=\"Chair" + std::to_string(c) + "\">";
    // Each chair has figures Worker0 to Worker3, so skin 2 below is valid and skin 7 has no
    // figure.
    for (int k = 0; k < 4; ++k) chairs += "<Object name=\"Worker" + std::to_string(k) + "\"/>";
    chairs += "</Object>";
  }
  Open(Office(R"(Chairs="Chairs/Chair0;Chairs/Chair1;Chairs/Chair2")",
              "<Object name=\"Chairs\">" + chairs + "</Object>"),
       [](GameManager& m) {
         auto& seats = m.game_data.team.members;
         seats[0].has_employer = true;
         seats[0].skin = 2;
         seats[1].has_employer = true;
         seats[1].skin = 7;  // a save with an appearance the scene does not have
         seats[2].has_employer = false;
       });
  EXPECT_TRUE(Shown("Chairs/Chair0"));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Shown("Chairs/Chair0/Worker" + std::to_string(k)), k == 2);
  // An unknown skin leaves the chair without a figure but still shown, because the seat is taken.
  EXPECT_TRUE(Shown("Chairs/Chair1"));
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(Shown("Chairs/Chair1/Worker" + std::to_string(k)));
  EXPECT_FALSE(Shown("Chairs/Chair2"));
  // Fourteen seats and three chairs: the seats without a chair are left alone.
  model().team.members[5].has_employer = true;
  manager().OnTeamTaked.Raise();
  EXPECT_TRUE(errors.empty());
}

TEST_F(FrameTest, TheActionButtonShowsTheOneActivityAndHidesUnderTheStats) {
  Open(GameSceneXml());
  struct Case {
    bool chat, sleep, play, work;
    const char* icon;  // the one shown, or null: no button
  };
  const Case cases[] = {{false, false, false, false, nullptr},
                        {true, false, false, false, "Chat"},
                        {false, true, false, false, "Sleep"},
                        {false, false, true, false, "Play"},
                        {false, false, false, true, "Work"}};
  for (const Case& c : cases) {
    BasePlayer& p = model().player_info;
    p.is_chating = c.chat;
    p.is_sleep = c.sleep;
    p.is_playing = c.play;
    p.is_work = c.work;
    Frame();
    ASSERT_EQ(Shown("Canvas/Hud/Action"), c.icon != nullptr);
    // With no activity the whole button is hidden, so there is no icon to tell apart.
    if (c.icon == nullptr) continue;
    for (const char* icon : {"Chat", "Sleep", "Play", "Work"})
      EXPECT_EQ(Shown(std::string("Canvas/Hud/Action/") + icon), std::string(icon) == c.icon) << c.icon;
  }
  // Working, with the stats open: hidden; the first frame after they close: shown again.
  ClickThenFrame("Canvas/Hud/Menu/Row/Stats");
  EXPECT_TRUE(Shown("Canvas/StatsPanel"));
  Frame();
  // The last case left is_work set, so the open stats are what hides the button here.
  EXPECT_FALSE(Shown("Canvas/Hud/Action"));
  controller().ToggleStatsPanel();
  Frame();
  EXPECT_TRUE(Shown("Canvas/Hud/Action"));
}

TEST_F(FrameTest, TheActionButtonEndsTheActivityAndDuringWorkOffersTheContractSkip) {
  Open(GameSceneXml());
  model().player_info.is_chating = true;
  Frame();
  ClickThenFrame("Canvas/Hud/Action");
  EXPECT_FALSE(model().player_info.is_chating);

  // A course runs, yet the button opens the contract's skip panel.
  WorkState& work = model().work_info;
  work.work_started = true;
  // The course flag is set along with is_work, so the two checks below tell which of the skip
  // panels the button picked.
  work.is_education = true;
  work.max_points = 30;
  model().player_info.is_work = true;
  Frame();
  ClickThenFrame("Canvas/Hud/Action");
  EXPECT_TRUE(Shown("Canvas/SkipContractUI"));
  EXPECT_FALSE(Shown("Canvas/SkipContractUI2"));
}

TEST_F(FrameTest, StatusIndicatorsFollowTheActivitiesAndTheEnergizer) {
  Open(GameSceneXml());
  const char* needs[] = {"Happy", "Eat", "Sleep", "Heal", "Communication"};
  // An indicator stays in place and changes its sprite, so the sprite path is compared instead of
  // calling Shown().
  const auto falling = [&](int i) {
    return Get<engine::Image>(std::string("Canvas/Hud/Needs/") + needs[i] + "/Indicator")->sprite.path ==
           "art/ui/indicator_falling.svg";
  };
  struct Case {
    bool chat, play, sleep;
    int energizer;
    bool expected[5];
  };
  // The expected values follow the order of needs, true meaning falling. Chatting halts Happy and
  // Communication, playing only Happy, sleeping Sleep and Heal. An energizer time of 1 halts all
  // five with no activity at all.
  const Case cases[] = {
      {false, false, false, 0, {true, true, true, true, true}},
      {true, false, false, 0, {false, true, true, true, false}},
      {false, true, false, 0, {false, true, true, true, true}},
      {false, false, true, 0, {true, true, false, false, true}},
      {false, false, false, 1, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    BasePlayer& p = model().player_info;
    p.is_chating = c.chat;
    p.is_playing = c.play;
    p.is_sleep = c.sleep;
    p.energizer_time = c.energizer;
    Frame();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(falling(i), c.expected[i]) << "indicator " << i;
  }
}

TEST_F(FrameTest, TheRepairNoticeShowsExactlyWhileTheComputerIsBroken) {
  Open(GameSceneXml());
  EXPECT_FALSE(Shown("Canvas/Hud/RepairNotice"));
  // No event is raised here: the notice has to follow the flag by the next frame, in both
  // directions.
  model().room_state.is_damaged = true;
  Frame();
  EXPECT_TRUE(Shown("Canvas/Hud/RepairNotice"));
  model().room_state.is_damaged = false;
  Frame();
  EXPECT_FALSE(Shown("Canvas/Hud/RepairNotice"));
}

TEST_F(FrameTest, LevelUpShowsTheNoticeForTwoSecondsThenTheLevelsBadges) {
  std::string badges;
  std::string labels;
  for (int i = 0; i < 5; ++i) {
    badges += "<Object name=\"Badge" + std::to_string(i) + "\" active=\"false\"/>";
    // Joins the paths with semicolons and none in front, giving Badges/Badge0;Badges/Badge1 and so
    // on. A badge's place in this list is the index the cases use.
    labels += (i ? ";" : "") + std::string("Badges/Badge") + std::to_string(i);
  }
  Open(Office(R"(NewLevelPanel="LevelUp" NewLabels=")" + labels + "\"",
              "<Object name=\"LevelUp\" active=\"false\"/><Object name=\"Badges\">" + badges + "</Object>"));
  struct Case {
    int level;
    std::set<int> badges;
  };
  // Levels do not map one to one to badges: level 3 lights none and level 8 lights both 2 and 3.
  const Case cases[] = {{2, {1}}, {3, {}}, {4, {0}}, {8, {2, 3}}, {15, {4}}};
  for (const Case& c : cases) {
    // A badge lit by the previous case could otherwise stay on and fail the exact comparison
    // below.
    for (int i = 0; i < 5; ++i) Find("Badges/Badge" + std::to_string(i))->SetActive(false);
    model().player_info.level = c.level;
    manager().OnLevelChanged.Raise();
    EXPECT_TRUE(Shown("LevelUp"));
    // 1.9 seconds and then 0.2 more bracket the two-second limit: still shown at 1.9, gone by 2.1.
    Advance(1.9f);
    EXPECT_TRUE(Shown("LevelUp"));
    Advance(0.2f);
    EXPECT_FALSE(Shown("LevelUp"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown("Badges/Badge" + std::to_string(i)), c.badges.count(i) == 1) << c.level;
  }
}

TEST_F(FrameTest, TheLevelTwoBadgeOnTheContractsWaitsForTheTutorialsEnd) {
  // The tutorial's computer reward reaches level 2 on the way to the first contract.
  for (const bool tutorial : {true, false}) {
    Open(GameSceneXml(), [tutorial](GameManager& m) {
      m.game_data.player_info.tutorial_launched = tutorial;
      m.game_data.player_info.tutorial_step = tutorial ? 6 : 18;
    });
    model().player_info.level = 2;
    manager().OnLevelChanged.Raise();
    // The badge is due when the notice ends, so its absence during the tutorial means something
    // only after the two seconds are over.
    Advance(2.1f);
    EXPECT_EQ(Shown("Canvas/Hud/Menu/Row/Contracts/New"), !tutorial) << (tutorial ? "in" : "after") << " the tutorial";
  }
}

TEST_F(FrameTest, EscapeClosesARoomObjectsActionPanel) {
  for (const char* object : {"Computer", "Fridge", "Sofa"}) {
    SCOPED_TRACE(object);
    Open(GameSceneXml());
    const std::string room = std::string("World/Room/") + object;
    Get<ActionPanelController>(room)->ShowActionPanel();
    Frame();
    // Checked before the key press, since a panel that never opened would also pass the check
    // after it.
    ASSERT_TRUE(Shown(room + "/ActionUI"));
    PressKey(engine::Key::Escape);
    EXPECT_FALSE(Shown(room + "/ActionUI"));
  }
}

TEST_F(FrameTest, EscapeNeverHidesATutorialPage) {
  // Page 6 (the payday, step 9) over a skip panel left open while the first contract ran.
  Open(GameSceneXml(), [](GameManager& m) {
    m.game_data.player_info.tutorial_launched = true;
    m.game_data.player_info.tutorial_step = 9;
  });
  model().work_info.work_started = true;
  model().work_info.is_contract = true;
  // SkipContract() is called while the contract runs, and only then is the work marked over, which
  // leaves the panel open together with the payday page.
  controller().SkipContract();
  model().work_info.work_started = false;
  Frame();
  ASSERT_TRUE(Shown("Canvas/Tutorial/Page6"));
  ASSERT_TRUE(Shown("Canvas/SkipContractUI"));
  PressKey(engine::Key::Escape);
  EXPECT_FALSE(Shown("Canvas/SkipContractUI")) << "the window under the page closes";
  // Only the tutorial page is left now, so this Escape has nothing it may close, and the step must
  // not advance either.
  PressKey(engine::Key::Escape);
  EXPECT_TRUE(Shown("Canvas/Tutorial/Page6"));
  EXPECT_EQ(model().player_info.tutorial_step, 9);
}

TEST_F(FrameTest, EscapeClosesTheWindowOpenedLast) {
  Open(GameSceneXml());
  ClickThenFrame("Canvas/Hud/Menu/Row/Stats");
  model().work_info.work_started = true;
  model().work_info.is_contract = true;
  // The skip panel opens second, so the first Escape must take it and leave the stats for the next
  // press.
  controller().SkipContract();
  Frame();
  ASSERT_TRUE(Shown("Canvas/StatsPanel"));
  ASSERT_TRUE(Shown("Canvas/SkipContractUI"));
  PressKey(engine::Key::Escape);
  EXPECT_FALSE(Shown("Canvas/SkipContractUI"));
  EXPECT_TRUE(Shown("Canvas/StatsPanel"));
  PressKey(engine::Key::Escape);
  EXPECT_FALSE(Shown("Canvas/StatsPanel"));
  PressKey(engine::Key::Escape);  // nothing open: nothing happens
  EXPECT_TRUE(errors.empty());
}

TEST_F(FrameTest, ALeftSceneLeavesNoHandlerBehind) {
  std::vector<std::size_t> before;
  Open(GameSceneXml(), [&before](GameManager& m) {
    // Counted before the scene opens, so the numbers leave out whatever the scene's own objects
    // subscribe.
    for (const auto& e : GameManager::kEvents) before.push_back((m.*e.event).handler_count());
  });
  std::size_t during = 0;
  for (const auto& e : GameManager::kEvents) during += (manager().*e.event).handler_count();
  LeaveScene();
  std::size_t i = 0;
  // The same list is walked in the same order, so before[i] belongs to the same event. Comparing
  // with the earlier counts, not with zero, allows for handlers that outlive the scene.
  for (const auto& e : GameManager::kEvents) EXPECT_EQ((manager().*e.event).handler_count(), before[i++]) << e.name;
  // Guards against a hollow pass: if no event had a handler while the scene was open, the counts
  // could match with nothing tested.
  EXPECT_GT(during, 0u);
  // A contract step after leaving reaches no destroyed panel.
  manager().OnContractProcessed.Raise();
  manager().OnContractEnded.Raise();
  Advance(0.1f);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace gigsmith::testing
