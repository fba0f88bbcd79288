// Indices a save file may hold outside the catalogue (a file from another version, an edited
// file, a model taken before its repair): no widget may read past a list, and none may show a
// wrong part, a "Purchased" on everything or a negative figure.
#include "core/base64.h"
#include "core/model_json.h"
#include "engine/core/file_util.h"
#include "engine/ui/sprite_renderer.h"
#include "unit/ui/support/ui_fixture.h"
#include "widgets/camera_controller.h"
#include "widgets/pc_item.h"
#include "widgets/pc_ui_controller.h"
#include "widgets/pc_ui_modal.h"

namespace gigsmith::testing {
namespace {

// The index goes unchecked into both the object's name and DetailIndex, so CaseOffer(-1) gives an
// object called "Case-1", and the paths in the tests have to spell it that way.
std::string CaseOffer(int index) {
  return "<Object name=\"Case" + std::to_string(index) + "\"><RectTransform/><PCItem DetailIndex=\"" +
         std::to_string(index) +
         "\"/><Object name=\"Price\"><RectTransform/><Text/></Object>"
         "<Object name=\"BuyButton\"><RectTransform/><Image/><Button/></Object></Object>";
}

// Both tests start this scene. TabControls names Cases twice, then Tuning, then Incomplete, so
// counted from zero tab 2 is Tuning. Offers 8 and -1 are the ones the first test expects to stay
// hidden. Store and Panel start inactive and have to be opened before their contents can be
// checked.
const std::string kScene = R"(
  <Object name="Camera"><Transform position="0 0 -10"/><Camera/><CameraController/></Object>
  <Object name="GameController"><GameController/></Object>
  <Object name="Computer">
    <PCController PCBlock="Computer/Case" PCMonitor="Computer/Monitor" Damaged="Computer/Broken"/>
    <PCUIController Controller="GameController" ActionUI="Computer/Panel" UpgradePC="Computer/Panel/Shop"
                    ChatPC="Computer/Panel/Chat" GamesPC="Computer/Panel/Games" EduPC="Computer/Panel/Study" FixPC="Computer/Panel/Repair"/>
    <Object name="Case"><SpriteRenderer sprite="art/pc/case_0.svg"/></Object>
    <Object name="Monitor"><SpriteRenderer sprite="art/pc/monitor_0.svg"/></Object>
    <Object name="Broken" active="false"/>
    <Object name="Panel" active="false"><RectTransform/><Canvas renderMode="world"/>
      <Object name="Shop"><RectTransform/><Button/></Object><Object name="Chat"><RectTransform/><Button/></Object>
      <Object name="Games"><RectTransform/><Button/></Object><Object name="Study"><RectTransform/><Button/></Object>
      <Object name="Repair"><RectTransform/><Button/></Object>
    </Object>
  </Object>
  <Object name="Canvas"><RectTransform/><Canvas/>
    <Object name="Power"><RectTransform/><Text/><PCValue is_power="true"/></Object>
    <Object name="Store" active="false"><RectTransform/>
      <PCUIModal TabControls="Canvas/Store/Cases;Canvas/Store/Cases;Canvas/Store/Tuning;Canvas/Store/Incomplete"
                 TuneLevel="Canvas/Store/Tuning/Level" TuneChance="Canvas/Store/Tuning/Chance" TunePrice="Canvas/Store/Tuning/Price"/>
      <Object name="Cases"><RectTransform/>)" +
                           CaseOffer(0) + CaseOffer(7) + CaseOffer(8) + CaseOffer(-1) + R"(</Object>
      <Object name="Tuning" active="false"><RectTransform/>
        <Object name="Level"><RectTransform/><Text/></Object><Object name="Chance"><RectTransform/><Text/></Object>
        <Object name="Price"><RectTransform/><Text/></Object>
      </Object>
      <Object name="Incomplete" active="false"><RectTransform/></Object>
    </Object>
  </Object>
)";

// The stray values reach the widgets by two routes: written into the live model after the scene
// has started, or put in a save file before it starts.
class StrayIndicesTest : public UiFixture {
 protected:
  // Has to run before StartScene, or the game opens without this file. The text on disk is the
  // model's JSON in Base64. A failed ASSERT ends only this helper, so the calling test carries on,
  // already marked as failed.
  void WriteSave(const GameModel& model) {
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(Path("game_datas.wxd"), EncodeBase64(GameModelToJson(model)), &error))
        << error;
  }
  // Picks -7 for the monitor and not -1, because -1 is the value a repaired save holds for a part.
  void Stray(GameModel& m) {
    m.player_info.player_created = true;
    m.player_info.tutorial_launched = false;
    m.player_info.avatar = 9;
    m.room_state.pc_box = 42;
    m.room_state.pc_monitor = -7;
    m.game_state.current_room = 17;
  }
};

// The model is changed after StartScene, so the repair made on opening a save cannot mend it and
// the widgets meet the raw values.
TEST_F(StrayIndicesTest, TheWidgetsOfAModelWithStrayIndicesShowNoPartAndSellEveryPart) {
  StartScene(kScene);
  GameModel& m = model();
  Stray(m);
  m.room_state.pc_power = 5;
  m.room_state.pc_tune = -3;
  // The fields above were set directly, so the test raises the change events itself, before the
  // frame whose result it checks.
  manager().OnPCDetailsChanged.Raise();
  manager().OnPCTuneChanged.Raise();
  Frame();

  EXPECT_FALSE(Active("Computer/Case")) << "case 42 does not exist: no case is drawn";
  EXPECT_FALSE(Active("Computer/Monitor"));
  EXPECT_EQ(TextOf("Canvas/Power"), "5") << "a negative tuning level counts as none";
  EXPECT_FLOAT_EQ(Find("Camera")->transform.local_position.x, 0.0f) << "office 17 is no place to go";

  Get<PCUIController>("Computer")->ShowActionPanel();
  EXPECT_TRUE(Interactable("Computer/Panel/Shop"));
  EXPECT_FALSE(Interactable("Computer/Panel/Chat")) << "a case that does not exist makes no computer";

  // The store starts inactive; it is switched on and given a frame before its cards are read.
  Find("Canvas/Store")->SetActive(true);
  Frame();
  EXPECT_TRUE(Interactable("Canvas/Store/Cases/Case0/BuyButton")) << "an unknown case counts as none owned";
  // Case 7 lies below the stray 42, so a plain "owned index is at least this one" comparison would
  // label it as bought.
  EXPECT_NE(TextOf("Canvas/Store/Cases/Case7/Price"), "Purchased");
  EXPECT_FALSE(Active("Canvas/Store/Cases/Case8")) << "an offer of a part the catalogue lacks is not shown";
  EXPECT_FALSE(Active("Canvas/Store/Cases/Case-1"));
  // Tab 2 asks for Tuning, but case 42 and monitor -7 make no computer, so Incomplete has to
  // appear in its place.
  Get<PCUIModal>("Canvas/Store")->SwitchTab(2);
  EXPECT_TRUE(Active("Canvas/Store/Incomplete"));
  EXPECT_FALSE(Active("Canvas/Store/Tuning"));
  Get<PCItem>("Canvas/Store/Cases/Case8")->PurchaseItem();  // even called directly, it sells nothing
  // Still the 42 that Stray wrote: neither the refused purchase nor the widgets changed the model.
  EXPECT_EQ(m.room_state.pc_box, 42);
  // The message is only evaluated when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Here the repair happens on opening: avatar 9 and office 17 fall back to 0, parts 42 and 99 to
// -1. No event is raised by hand, so the hidden parts follow from the start alone.
TEST_F(StrayIndicesTest, ASaveFileWithStrayIndicesOpensRepaired) {
  GameModel saved;
  Stray(saved);
  // Replaces Stray's -7, so that this test has a monitor index past the upper end; the first test
  // covers the negative one.
  saved.room_state.pc_monitor = 99;
  WriteSave(saved);
  StartScene(kScene);
  Frame();
  EXPECT_EQ(model().player_info.avatar, 0);
  EXPECT_EQ(model().room_state.pc_box, -1);
  EXPECT_EQ(model().room_state.pc_monitor, -1);
  EXPECT_EQ(model().game_state.current_room, 0);
  EXPECT_FALSE(Active("Computer/Case"));
  EXPECT_FALSE(Active("Computer/Monitor"));
  EXPECT_FLOAT_EQ(Find("Camera")->transform.local_position.x, 0.0f);
}

}  // namespace
}  // namespace gigsmith::testing
