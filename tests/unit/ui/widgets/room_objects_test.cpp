/*
 * Exercises the room's objects against a scene written as XML: computer, lamp, music box, fridge,
 * sofa and sky. A test loads the scene through the shared fixture, changes the model or calls the
 * manager, then drives a panel with ShowActionPanel followed by DoAction, or with simulated mouse
 * input. Results are read back as active flags of scene objects, sprite paths, animator flags,
 * colours and model fields. The widgets and the tests share one model, so a value written to it
 * before ShowActionPanel decides what the panel offers.
 */
#include "engine/ui/animator.h"
#include "engine/ui/sprite_renderer.h"
#include "unit/ui/support/ui_fixture.h"
#include "widgets/day_night.h"
#include "widgets/pc_ui_controller.h"
#include "widgets/room_action_panels.h"

namespace gigsmith::testing {
namespace {

// The computer, the lamp, the music box, the fridge and the sofa with their action panels (a
// world canvas each, as in the office), and the scene's controller with the windows they open.
const char* kRoomScene = R"(
  <Object name="Camera"><Transform position="0 0 -10"/><Camera orthographicSize="5"/></Object>
  <Object name="GameController"><GameController PCStore="Windows/Store" PCFix="Windows/Fix" PCLearn="Windows/Learn"/></Object>
  <Object name="Windows">
    <Object name="Store" active="false"/><Object name="Fix" active="false"/><Object name="Learn" active="false"/>
  </Object>
  <Object name="FridgeUI" active="false"/>
  <Object name="Room">
    <Object name="Computer">
      <PCController PCBlock="Room/Computer/Case" PCMonitor="Room/Computer/Monitor" Damaged="Room/Computer/Broken"/>
      <PCUIController Controller="GameController" ActionUI="Room/Computer/Panel" UpgradePC="Room/Computer/Panel/Shop"
                      ChatPC="Room/Computer/Panel/Chat" GamesPC="Room/Computer/Panel/Games" EduPC="Room/Computer/Panel/Study"
                      FixPC="Room/Computer/Panel/Repair"/>
      <BoxCollider2D size="3 2"/>
      <Tappable><onTap target="Room/Computer" op="PCUIController.ShowActionPanel"/></Tappable>
      <Object name="Case"><SpriteRenderer/></Object>
      <Object name="Monitor"><SpriteRenderer/></Object>
      <Object name="Broken" active="false"><SpriteRenderer/></Object>
      <Object name="Panel" active="false"><Transform position="0 2 0"/><RectTransform/>
        <Canvas renderMode="world" referenceResolution="400 100" pixelsPerUnit="72"/>
        <Object name="Shop"><RectTransform anchorMin="0 0" anchorMax="0 1" pivot="0 0.5" size="100 0"/><Image/>
          <Button><onClick target="Room/Computer" op="PCUIController.DoAction" arg="1"/></Button></Object>
        <Object name="Chat"><RectTransform/><Image/><Button/></Object>
        <Object name="Games"><RectTransform/><Image/><Button/></Object>
        <Object name="Study"><RectTransform/><Image/><Button/></Object>
        <Object name="Repair"><RectTransform/><Image/><Button/></Object>
      </Object>
    </Object>
    <Object name="Lamp"><Transform position="-6 -2.2 0"/><SpriteRenderer/><Animator controller="anim/world/lamp.xml"/><LampController/>
      <LampUIController ActionUI="Room/Lamp/Panel" EnableBTN="Room/Lamp/Panel/On" DisableBTN="Room/Lamp/Panel/Off"/>
      <Object name="Glow"><SpriteRenderer/></Object>
      <Object name="Panel" active="false"><Canvas renderMode="world" referenceResolution="200 100"/>
        <Object name="On"><RectTransform/><Image/><Button/></Object>
        <Object name="Off"><RectTransform/><Image/><Button/></Object>
      </Object>
    </Object>
    <Object name="BoomBox"><SpriteRenderer/><Animator controller="anim/world/boombox.xml"/><BoomBoxController/>
      <BoomBoxUIController ActionUI="Room/BoomBox/Panel" EnableBTN="Room/BoomBox/Panel/On" DisableBTN="Room/BoomBox/Panel/Off"/>
      <Object name="Notes"/>
      <Object name="Panel" active="false"><Canvas renderMode="world" referenceResolution="200 100"/>
        <Object name="On"><RectTransform/><Image/><Button/></Object>
        <Object name="Off"><RectTransform/><Image/><Button/></Object>
      </Object>
    </Object>
    <Object name="Fridge"><FridgeUIController ActionUI="Room/Fridge/Panel" EnableBTN="Room/Fridge/Panel/Open" FridgeUI="FridgeUI"/>
      <Object name="Panel" active="false"><Canvas renderMode="world" referenceResolution="200 100"/>
        <Object name="Open" active="false"><RectTransform/><Image/><Button/></Object>
      </Object>
    </Object>
    <Object name="Sofa"><SofaUIController ActionUI="Room/Sofa/Panel" EnableBTN="Room/Sofa/Panel/Sleep" DisableBTN="Room/Sofa/Panel/Wake"/>
      <Object name="Panel" active="false"><Canvas renderMode="world" referenceResolution="200 100"/>
        <Object name="Sleep"><RectTransform/><Image/><Button/></Object>
        <Object name="Wake"><RectTransform/><Image/><Button/></Object>
      </Object>
    </Object>
    <Object name="Sky"><Animator controller="anim/world/day_night.xml"/><DayNight/>
      <Object name="Dusk"><SpriteRenderer/></Object><Object name="Night"><SpriteRenderer/></Object>
      <Object name="SkylineNight"><SpriteRenderer/></Object><Object name="Shade"><SpriteRenderer/></Object>
      <Object name="Clouds"><SpriteRenderer/></Object><Object name="Sun"><SpriteRenderer/></Object>
      <Object name="Moon"><SpriteRenderer/></Object>
    </Object>
  </Object>
)";

// GoogleTest builds a new fixture and runs SetUp for each test, so each starts from a newly loaded
// room. Object names in the scene serve as lookup paths, both in the XML attributes and in the
// tests, so a rename has to be made in both.
class RoomTest : public UiFixture {
 protected:
  void SetUp() override {
    StartScene(kRoomScene);
    // While the tutorial runs, the fridge and the sofa refuse their panels below step 10. It is
    // therefore off by default here, and the test about that rule turns it back on.
    model().player_info.tutorial_launched = false;
  }
  // Joins the names of the active windows with single spaces, in the fixed order Store, Fix, Learn
  // and not in the order of opening. If Fix opens first and Store second, the result is still
  // "Store Fix"; with none open it is empty.
  std::string WindowsShown() {
    std::string out;
    for (const char* w : {"Store", "Fix", "Learn"})
      if (Active(std::string("Windows/") + w)) out += std::string(out.empty() ? "" : " ") + w;
    return out;
  }
  // The path must name an object that has a SpriteRenderer, because the component is dereferenced
  // directly.
  std::string SpriteOf(const std::string& path) { return Get<engine::SpriteRenderer>(path)->sprite.path; }
  // The lamp and the music box keep on and off in this animator flag, so reading it shows the
  // switch itself and not just the picture.
  bool Enabled(const std::string& path) { return Get<engine::Animator>(path)->GetBool("Enabled"); }
  // Where the computer stands on screen: the camera looks at (0, 0) with 72 pixels a unit.
  static constexpr engine::Vec2 kComputer{640.0f, 360.0f};
};

// A part stays hidden until one is owned, and its sprite path carries the index bought: case 2
// gives case_2.svg. The first argument of BuyPCDetail picks the part, false for the case and true
// for the monitor, and buying one must leave the other alone.
TEST_F(RoomTest, TheComputerShowsItsPartsAndDamage) {
  EXPECT_FALSE(Active("Room/Computer/Case"));
  EXPECT_FALSE(Active("Room/Computer/Monitor"));
  manager().BuyPCDetail(false, 2, false);
  EXPECT_TRUE(Active("Room/Computer/Case"));
  EXPECT_EQ(SpriteOf("Room/Computer/Case"), "art/pc/case_2.svg");
  EXPECT_FALSE(Active("Room/Computer/Monitor"));
  manager().BuyPCDetail(true, 7, false);
  EXPECT_EQ(SpriteOf("Room/Computer/Monitor"), "art/pc/monitor_7.svg");
  manager().SetPCDamageState(true, false);
  EXPECT_TRUE(Active("Room/Computer/Broken"));
  manager().FixPC(false);
  EXPECT_FALSE(Active("Room/Computer/Broken"));
}

// The panel's buttons follow from three model fields. They are written directly, so
// ShowActionPanel has to read them anew on each call.
TEST_F(RoomTest, ThePanelOffersWhatTheComputerCanDo) {
  struct Case {
    int box, monitor;
    bool damaged;
    bool shop, others, repair, others_interactable;
  };
  // An index of -1 means the part is not owned. Chat, Games and Study are visible on a sound
  // computer but can be pressed only when both parts are there: case 0 with monitor -1 shows them
  // greyed, case 0 with monitor 0 enables them. Damage hides everything except Repair, however
  // good the parts are.
  for (const Case& c : {Case{-1, -1, false, true, true, false, false}, Case{0, -1, false, true, true, false, false},
                        Case{0, 0, false, true, true, false, true}, Case{3, 5, true, false, false, true, false}}) {
    model().room_state.pc_box = c.box;
    model().room_state.pc_monitor = c.monitor;
    model().room_state.is_damaged = c.damaged;
    Get<PCUIController>("Room/Computer")->ShowActionPanel();
    EXPECT_EQ(Active("Room/Computer/Panel/Shop"), c.shop);
    EXPECT_EQ(Active("Room/Computer/Panel/Repair"), c.repair);
    for (const char* b : {"Chat", "Games", "Study"}) {
      const std::string path = std::string("Room/Computer/Panel/") + b;
      EXPECT_EQ(Active(path), c.others) << b;
      // Interactability is compared only for visible buttons, so the last column of the damaged
      // row is not used.
      if (c.others) {
        EXPECT_EQ(Interactable(path), c.others_interactable)
            << b << " with case " << c.box << ", monitor " << c.monitor;
      }
    }
  }
}

// Actions 0 to 4 open Fix, open Store, start a chat, start a game and open Learn. The numbers 5
// and -1 fall outside that range and must change nothing except closing the panel.
TEST_F(RoomTest, ActionsOpenTheComputersWindowsAndActivitiesAndCloseThePanel) {
  auto& pc = *Get<PCUIController>("Room/Computer");
  model().player_info.communication = 50;
  model().player_info.happy = 50;
  struct Case {
    int action;
    const char* windows;
    bool chatting, playing;
  };
  // The rows build on each other, since nothing closes a window or ends an activity between them.
  // Action 3 expects chatting to turn false as playing turns true, so the two activities exclude
  // each other. Reordering the rows would change the expected strings and flags.
  for (const Case& c :
       {Case{0, "Fix", false, false}, Case{1, "Store Fix", false, false}, Case{2, "Store Fix", true, false},
        Case{3, "Store Fix", false, true}, Case{4, "Store Fix Learn", false, true},
        Case{5, "Store Fix Learn", false, true}, Case{-1, "Store Fix Learn", false, true}}) {
    pc.ShowActionPanel();
    pc.DoAction(c.action);
    EXPECT_FALSE(Active("Room/Computer/Panel")) << c.action;
    EXPECT_EQ(WindowsShown(), c.windows) << c.action;
    EXPECT_EQ(model().player_info.is_chating, c.chatting) << c.action;
    EXPECT_EQ(model().player_info.is_playing, c.playing) << c.action;
  }
}

// Screen y grows downwards, so two units above the computer is 360 - 2 * 72 = 216. The panel then
// covers x from 440 to 840 and y from 166 to 266, and the points used below are chosen from these
// bounds.
TEST_F(RoomTest, ATapOpensThePanelAPressOutsideClosesItAndOneInsideDoesNot) {
  Tap(kComputer);
  ASSERT_TRUE(Active("Room/Computer/Panel")) << "the tap reached the computer's collider";
  Frame();
  // The panel is 400 x 100 canvas pixels at 72 a unit, two units above the computer.
  Frame([](engine::Input& in) { in.PressMouse(0, {640.0f, 216.0f}); });
  Frame([](engine::Input& in) { in.ReleaseMouse(0, {640.0f, 216.0f}); });
  EXPECT_TRUE(Active("Room/Computer/Panel")) << "a press inside keeps it open";
  // The point (100, 650) misses the panel and also the computer's collider, which covers 532 to
  // 748 by 288 to 432. The check comes before the release, so closing must happen on the press.
  Frame([](engine::Input& in) { in.PressMouse(0, {100.0f, 650.0f}); });
  EXPECT_FALSE(Active("Room/Computer/Panel")) << "held outside: closed in the same frame";
  Frame([](engine::Input& in) { in.ReleaseMouse(0, {100.0f, 650.0f}); });

  // Pressing its button goes through: the store opens and the panel closes.
  Tap(kComputer);
  Frame();
  // Shop is anchored to the panel's left edge and is 100 wide, so it spans x from 440 to 540 and
  // contains 460. Its onClick passes 1 to DoAction, which opens the store.
  Tap({460.0f, 216.0f});
  EXPECT_EQ(WindowsShown(), "Store");
  EXPECT_FALSE(Active("Room/Computer/Panel"));
}

// Removing the save file first makes its later absence meaningful: if it exists again before
// SaveGame, one of the switches wrote it. The final SaveGame shows that the path being checked is
// the right one.
TEST_F(RoomTest, LampAndMusicBoxSwitchWithoutSaving) {
  // The game's first frame has drawn the trends and saved; from here on only the switches act.
  std::filesystem::remove(Path("game_datas.wxd"));
  EXPECT_TRUE(Enabled("Room/Lamp")) << "the lamp starts on";
  EXPECT_FALSE(Enabled("Room/BoomBox"));
  auto& lamp = *Get<LampUIController>("Room/Lamp");
  // The panel offers only the opposite of the current state, so a lit lamp shows Off and hides On.
  lamp.ShowActionPanel();
  EXPECT_FALSE(Active("Room/Lamp/Panel/On"));
  EXPECT_TRUE(Active("Room/Lamp/Panel/Off"));
  lamp.DoAction(false);
  EXPECT_FALSE(Enabled("Room/Lamp"));
  EXPECT_EQ(SpriteOf("Room/Lamp"), "art/props/lamp_off.svg");
  EXPECT_FALSE(Active("Room/Lamp/Panel"));

  auto& box = *Get<BoomBoxUIController>("Room/BoomBox");
  box.ShowActionPanel();
  EXPECT_TRUE(Active("Room/BoomBox/Panel/On"));
  // Here the argument is the wanted state, true for on. Switching on also has to leave the Notes
  // child active.
  box.DoAction(true);
  EXPECT_TRUE(Enabled("Room/BoomBox"));
  EXPECT_TRUE(Active("Room/BoomBox/Notes"));
  EXPECT_FALSE(Exists("game_datas.wxd")) << "a switch alone writes nothing";
  manager().SaveGame();
  EXPECT_TRUE(Exists("game_datas.wxd"));
}

// Step 10 itself already counts as open, which is why both 9 and 10 are tried.
TEST_F(RoomTest, TheTutorialKeepsFridgeAndSofaClosedUntilStepTen) {
  BasePlayer& player = model().player_info;
  player.tutorial_launched = true;
  // The steps must rise. Nothing closes the panels between rounds, so a refused step tried after
  // an allowed one could find a panel still open from before.
  for (int step : {0, 9, 10, 11}) {
    player.tutorial_step = step;
    Get<FridgeUIController>("Room/Fridge")->ShowActionPanel();
    Get<SofaUIController>("Room/Sofa")->ShowActionPanel();
    EXPECT_EQ(Active("Room/Fridge/Panel"), step >= 10) << "step " << step;
    EXPECT_EQ(Active("Room/Sofa/Panel"), step >= 10) << "step " << step;
  }
  // Open is inactive in the scene, so finding it active proves that ShowActionPanel switched it
  // on.
  EXPECT_TRUE(Active("Room/Fridge/Panel/Open"));
  // The fridge has a single action and opens its window even though the argument is false.
  Get<FridgeUIController>("Room/Fridge")->DoAction(false);
  EXPECT_TRUE(Active("FridgeUI"));
  EXPECT_FALSE(Active("Room/Fridge/Panel"));
}

// The sofa's button and its effect depend on is_sleep and not on the argument: both calls pass
// true, yet the first puts the player to sleep and the second wakes him.
TEST_F(RoomTest, TheSofaPutsToSleepAndWakesUp) {
  auto& sofa = *Get<SofaUIController>("Room/Sofa");
  model().player_info.sleep = 30;
  sofa.ShowActionPanel();
  EXPECT_TRUE(Active("Room/Sofa/Panel/Sleep"));
  EXPECT_FALSE(Active("Room/Sofa/Panel/Wake"));
  sofa.DoAction(true);
  EXPECT_TRUE(model().player_info.is_sleep);
  sofa.ShowActionPanel();
  EXPECT_TRUE(Active("Room/Sofa/Panel/Wake"));
  sofa.DoAction(true);
  EXPECT_FALSE(model().player_info.is_sleep);
  EXPECT_FALSE(Active("Room/Sofa/Panel"));
}

// A day lasts 240 units of the clock and DayFraction maps a time to its share of that day, from 0
// up to but not including 1. So 60 gives 0.25, 240 wraps to 0, and -60 counts back from the day's
// end to 0.75. NaN falls back to 0, so it cannot spread into the sky's pose.
TEST_F(RoomTest, TheDayIsPlacedByTheClock) {
  struct Case {
    float time;
    float fraction;
  };
  for (const Case& c : {Case{0.0f, 0.0f}, Case{60.0f, 0.25f}, Case{239.0f, 239.0f / 240.0f}, Case{240.0f, 0.0f},
                        Case{-60.0f, 0.75f}, Case{std::nanf(""), 0.0f}})
    EXPECT_NEAR(DayNight::DayFraction(c.time), c.fraction, 1e-5f) << c.time;
  // The clock is written without raising an event, so the sky has to pick it up by itself within
  // the next frame.
  model().player_info.time = 180.0f;  // 0.75: full night
  Frame();
  EXPECT_NEAR(Get<engine::SpriteRenderer>("Room/Sky/Night")->color.a, 1.0f, 1e-4f);
  model().player_info.time = 60.0f;
  Frame();
  EXPECT_NEAR(Get<engine::SpriteRenderer>("Room/Sky/Night")->color.a, 0.0f, 1e-4f);
  EXPECT_NEAR(Get<engine::SpriteRenderer>("Room/Sky/Clouds")->color.a, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace gigsmith::testing
