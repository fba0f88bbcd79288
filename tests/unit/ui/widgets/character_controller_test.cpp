/*
 * Checks that the figure's visible objects, animator state and looping sounds agree with the
 * player's activity flags. The tests change the model or call the manager's activity methods, and
 * the manager's events make the controller redraw. The results are read straight after the call,
 * with no frame between, so the redraw has to happen inside the event handler.
 */
#include "widgets/character_controller.h"

#include "engine/ui/animator.h"
#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {
namespace {

const char* kCharacterScene = R"(
  <Object name="Camera"><Transform position="0 0 -10"/><Camera/></Object>
  <Object name="Player">
    <Animator controller="anim/world/character_0.xml"/>
    <CharacterController IdlePlayer="Player/Idle" WorkPlayer="Player/Work" KeyboardSound="Player/Keyboard"
                         SnoreSounds="Player/Snore" FaderObject="Player/Fader" WorkFX="Player/WorkFX"
                         PlayFX="Player/PlayFX" SleepFX="Player/SleepFX" ChatFX="Player/ChatFX"/>
    <Object name="Idle"><SpriteRenderer/></Object>
    <Object name="Work"><SpriteRenderer/></Object>
    <Object name="Keyboard"><AudioSource clip="sfx/typing_loop" loop="true"/></Object>
    <Object name="Snore"><AudioSource clip="sfx/snoring_loop" loop="true"/></Object>
    <Object name="Fader" active="false"><SpriteRenderer/></Object>
    <Object name="WorkFX" active="false"/>
    <Object name="PlayFX" active="false"/>
    <Object name="SleepFX" active="false"/>
    <Object name="ChatFX" active="false"/>
  </Object>
)";

class CharacterTest : public UiFixture {
 protected:
  void SetUp() override { StartScene(kCharacterScene); }
  // Joins the names of the active parts in a fixed order, so one comparison also proves that the
  // unlisted parts are off. It hides the fixture's Shown(path), which is why single objects are
  // checked with Active here.
  std::string Shown() {
    std::string out;
    for (const char* name : {"Idle", "Work", "WorkFX", "PlayFX", "SleepFX", "ChatFX"})
      if (Active(std::string("Player/") + name)) out += std::string(out.empty() ? "" : " ") + name;
    return out;
  }
  std::string State() { return Get<engine::Animator>("Player")->current_state(); }
};

TEST_F(CharacterTest, ThePoseFollowsTheActivityFlagsAndTheirEvents) {
  struct Case {
    bool sleep, work, play, chat;
    const char* shown;
    const char* state;
    bool typing, snoring;
  };
  const Case cases[] = {
      {false, false, false, false, "Idle", "Idle", false, false},
      {false, true, false, false, "Work WorkFX", "Work", true, false},
      {false, true, true, false, "Work PlayFX", "Work", true, false},
      {false, true, false, true, "Work ChatFX", "Work", true, false},    // a chat during a contract
      {false, false, true, true, "Work ChatFX", "Work", true, false},    // chatting goes before playing
      {true, true, false, false, "Work SleepFX", "Sleep", false, true},  // asleep wins over work
      {false, false, false, false, "Idle", "Idle", false, false},        // all over: both silent
  };
  // All cases run on the same figure, so each one starts from the pose the previous one left. The
  // last row therefore proves that the snoring and the sleep effect are cleared, not just that
  // they never began.
  for (const Case& c : cases) {
    BasePlayer& player = model().player_info;
    player.is_sleep = c.sleep;
    player.is_work = c.work;
    player.is_playing = c.play;
    player.is_chating = c.chat;
    // The same event announces every row, even those that change only work, play or chat, so its
    // handler has to read all four flags.
    manager().OnPlayerSleep.Raise();
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(audio.IsPlaying("sfx/typing_loop"), c.typing) << c.shown;
    EXPECT_EQ(audio.IsPlaying("sfx/snoring_loop"), c.snoring) << c.shown;
    EXPECT_TRUE(Active("Player/Fader")) << "every change of pose fades";
  }
}

TEST_F(CharacterTest, RealActivitiesReachTheFigureAndTheLoopDoesNotRestart) {
  manager().GoToChat();  // communication is full: refused, nothing changes
  EXPECT_EQ(Shown(), "Idle");
  // Half full leaves room for a chat, so the same call that was refused above is now accepted.
  model().player_info.communication = 50;
  manager().GoToChat();
  EXPECT_EQ(Shown(), "Work ChatFX");
  manager().OnContractStarted.Raise();  // another redraw of the same pose
  // TimesPlayed counts every start, including stopped ones, so 1 means that the second redraw left
  // the running loop alone.
  EXPECT_EQ(audio.TimesPlayed("sfx/typing_loop"), 1);
  model().player_info.sleep = 20;
  manager().GoToSleep();
  EXPECT_EQ(Shown(), "Work SleepFX");
  manager().WakeUp();
  // Waking leads to Idle and not back to the chat, so the sleep ended that activity for good.
  EXPECT_EQ(Shown(), "Idle");
}

TEST_F(CharacterTest, ADestroyedFigureHearsNoMoreEvents) {
  engine().Destroy(Find("Player"));
  // A frame runs so that the destruction can take effect before the event is raised.
  Frame();
  model().player_info.is_work = true;
  manager().OnContractStarted.Raise();  // would reach a destroyed controller if still subscribed
  // The figure is the only listener this small scene has for the event. Zero handlers means that
  // it unsubscribed; another subscriber added to the scene or the manager would break this count.
  EXPECT_EQ(manager().OnContractStarted.handler_count(), 0u);
}

}  // namespace
}  // namespace gigsmith::testing
