/*
 * Walks the character creation half of the menu on a small inline scene and checks portrait
 * choice, step order, the name limit and the saved result. The fixture starts the game, shows the
 * creation object and opens the creator, so a test begins at the avatar step. ToNameStep then
 * passes through the class step, and saveCharacter or the Enter key ends the run. Results are read
 * from the manager's live model or, through SavedModel, from the file on disk.
 */
#include <filesystem>

#include "core/base64.h"
#include "core/model_json.h"
#include "engine/core/file_util.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "frontend/menu_logic.h"
#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {
namespace {

// The creation half of the menu: the three steps and the name field (limit 6).
const char* kCreationScene = R"(
<Scene>
  <Object name="Canvas">
    <RectTransform/>
    <Canvas/>
    <MenuLogic creationUI="Canvas/Creation" PlayerSprite="Canvas/Creation/Portrait" classUI="Canvas/Creation/Class"
               nameUI="Canvas/Creation/Name" nameField="Canvas/Creation/Name/Field"
               nameButton="Canvas/Creation/Name/Confirm" loaderUI="Canvas/Loading"/>
    <Object name="Creation" active="false">
      <RectTransform/>
      <Object name="Portrait"><RectTransform/><Image/></Object>
      <Object name="Class" active="false"><RectTransform/></Object>
      <Object name="Name" active="false">
        <RectTransform/>
        <Object name="Field"><RectTransform/><Image/><InputField characterLimit="6">
          <onValueChanged target="Canvas" op="MenuLogic.LimitName"/></InputField></Object>
        <Object name="Confirm"><RectTransform/><Image/><Button interactable="false"/></Object>
      </Object>
    </Object>
    <Object name="Loading" active="false"><RectTransform/></Object>
  </Object>
</Scene>
)";

class CreationTest : public UiFixture {
 protected:
  void SetUp() override {
    StartGame(kCreationScene);
    Find("Canvas/Creation")->SetActive(true);
    menu().toggleCreator();
  }
  MenuLogic& menu() { return *Get<MenuLogic>("Canvas"); }
  engine::InputField& field() { return *Get<engine::InputField>("Canvas/Creation/Name/Field"); }
  engine::Button& confirm() { return *Get<engine::Button>("Canvas/Creation/Name/Confirm"); }
  std::string Portrait() { return Get<engine::Image>("Canvas/Creation/Portrait")->sprite.path; }
  // Call this from the avatar step. The closing frame lets the name step run once before a test
  // types into it or selects the field.
  void ToNameStep(int classn) {
    menu().goNextFromAvatar();
    menu().ConfirmClass(classn);
    Frame();
  }
  // Reads the save from disk, undoing its two layers: base64 text around JSON. A missing file
  // fails the first expectation and goes on as empty text. A failed decode stops at the && before
  // it is dereferenced, and the caller then gets a model that was not properly filled.
  GameModel SavedModel() {
    GameModel model;
    const auto text = engine::ReadWholeFile(Path("game_datas.wxd"));
    EXPECT_TRUE(text.has_value());
    const auto json = DecodeBase64(text.value_or(""));
    EXPECT_TRUE(json && GameModelFromJson(*json, model));
    return model;
  }
};

TEST_F(CreationTest, AvatarsWrapAroundBothWays) {
  const int count = static_cast<int>(manager().game_database.PlayerAvatars.size());
  ASSERT_GT(count, 1);
  EXPECT_EQ(Portrait(), "art/avatars/avatar_0.svg");
  menu().prevAvatar();
  EXPECT_EQ(menu().current_avatar, count - 1);
  EXPECT_EQ(Portrait(), manager().game_database.PlayerAvatars.back().path);
  menu().nextAvatar();
  EXPECT_EQ(menu().current_avatar, 0);

  // With one avatar the first and last index are the same, so a step either way must land on 0
  // again, not on 1 or -1.
  manager().game_database.PlayerAvatars.resize(1);
  menu().nextAvatar();
  EXPECT_EQ(menu().current_avatar, 0);
  menu().prevAvatar();
  EXPECT_EQ(menu().current_avatar, 0);
}

TEST_F(CreationTest, StepsFollowEachOther) {
  menu().goNextFromAvatar();
  EXPECT_TRUE(Active("Canvas/Creation/Class"));
  EXPECT_TRUE(Active("Canvas/Creation/Portrait")) << "the avatar step stays under the class step";
  menu().ConfirmClass(2);
  EXPECT_FALSE(Active("Canvas/Creation/Class"));
  EXPECT_TRUE(Active("Canvas/Creation/Name"));
  EXPECT_EQ(menu().current_special, 2);
}

// The button follows whether the field is empty, not whether the name has visible letters: a
// single space enables it. Its state is read after a frame each time the text changes.
TEST_F(CreationTest, ConfirmIsEnabledForAnyTypedCharacter) {
  ToNameStep(0);
  EXPECT_FALSE(confirm().IsInteractable());
  field().SetTextAsTyped(" ");
  Frame();
  EXPECT_TRUE(confirm().IsInteractable());
  field().SetTextAsTyped("");
  Frame();
  EXPECT_FALSE(confirm().IsInteractable());
}

TEST_F(CreationTest, SavingGivesTheClassSkillsAndIsWrittenBeforeTheSceneChanges) {
  // Three steps from avatar 0 give index 3, which must come back as the saved avatar and, as the
  // text "3", in the analytics event. This needs at least four avatars, or the index would wrap.
  for (int i = 0; i < 3; ++i) menu().nextAvatar();
  ToNameStep(1);
  field().SetTextAsTyped("Mira");
  Frame();
  menu().saveCharacter();

  EXPECT_FALSE(Active("Canvas/Creation/Name"));
  const GameModel saved = SavedModel();  // on disk already, before any frame of the transition
  const BasePlayer& p = saved.player_info;
  EXPECT_TRUE(p.player_created);
  EXPECT_EQ(p.name, "Mira");
  EXPECT_EQ(p.avatar, 3);
  EXPECT_EQ(p.money, 25000.0);
  EXPECT_EQ(p.diamonds, 250.0);
  EXPECT_EQ((std::array{p.design, p.art, p.games, p.apps, p.speed, p.development, p.management, p.marketing}),
            (std::array{5, 5, 3, 2, 2, 1, 1, 1}));
  EXPECT_TRUE(saved.game_state.has_kitty);
  EXPECT_TRUE(saved.game_state.has_posters);
  EXPECT_EQ(p.level, 1);
  EXPECT_EQ(p.tutorial_step, 0);

  // The selection must be the last event logged by the save, since back() is what gets examined.
  ASSERT_FALSE(services.analytics.events.empty());
  const AnalyticsEvent& selected = services.analytics.events.back();
  EXPECT_EQ(selected.name, "character_selected");
  EXPECT_EQ(std::get<std::string>(selected.parameters.at("character_skin")), "3");

  // The loading window is up after 1.1 seconds, and the game scene is active by 4.1 seconds in
  // all.
  Advance(1.1f);
  EXPECT_TRUE(Active("Canvas/Loading"));
  Advance(3.0f);
  EXPECT_EQ(engine().scenes().activeSceneName(), "GameScene");
}

TEST_F(CreationTest, ClassSkillTables) {
  const std::array<std::array<int, 8>, 3> expected = {{
      // development, apps, games, speed, design, art, management, marketing
      {5, 3, 2, 3, 1, 1, 1, 1},
      {1, 2, 3, 2, 5, 5, 1, 1},
      {1, 2, 1, 5, 1, 1, 5, 3},
  }};
  for (int classn = 0; classn < 3; ++classn) {
    // SetUp has already started a game, so even the first pass stops one before deleting its
    // files. The new game then needs its creation object shown again.
    StopGame();
    RemoveSavedFiles();  // a new player each time: a created character is never created again
    StartGame(kCreationScene);
    Find("Canvas/Creation")->SetActive(true);
    ToNameStep(classn);
    field().SetTextAsTyped("Kim");
    menu().saveCharacter();
    const BasePlayer& p = manager().game_data.player_info;
    // The fields are listed in the column order of the table above, which differs from the order
    // used in the saving test.
    EXPECT_EQ((std::array{p.development, p.apps, p.games, p.speed, p.design, p.art, p.management, p.marketing}),
              expected[static_cast<std::size_t>(classn)])
        << "class " << classn;
  }
}

TEST_F(CreationTest, NameLimitNeverSplitsACharacterAndTheSavedNameIsValid) {
  ToNameStep(0);
  // Six code points fit the field, but the two faces take four UTF-16 units: the second
  // face does not fit the limit of six units and goes whole.
  field().SetTextAsTyped("Zoe\xF0\x9F\x98\x80\xF0\x9F\x98\x80!");
  // "Zoe" takes three units and the first face two, making five; the second face would make seven.
  // The text is cut at that point, so the "!" behind it goes too, although it would have fitted.
  // No frame runs in between: the limit acts as the text changes.
  EXPECT_EQ(field().GetText(), "Zoe\xF0\x9F\x98\x80");
  menu().saveCharacter();
  EXPECT_EQ(manager().game_data.player_info.name, "Zoe\xF0\x9F\x98\x80");
}

TEST_F(CreationTest, EnterInTheFocusedNameFieldConfirms) {
  ToNameStep(0);
  field().SetTextAsTyped("Ada");
  // Enter confirms through the focused field, and the selection is given a frame to take effect
  // before focus is asserted.
  ui().events().Select(&field());
  Frame();
  ASSERT_TRUE(field().focused());
  PressKey(engine::Key::Enter);
  EXPECT_TRUE(manager().game_data.player_info.player_created);
  EXPECT_EQ(manager().game_data.player_info.name, "Ada");
  EXPECT_TRUE(menu().transition_running());
}

TEST_F(CreationTest, EnterWithAnEmptyNameSavesNothing) {
  ToNameStep(0);
  ui().events().Select(&field());
  Frame();
  PressKey(engine::Key::Enter);
  EXPECT_FALSE(manager().game_data.player_info.player_created);
  EXPECT_TRUE(Active("Canvas/Creation/Name"));
}

}  // namespace
}  // namespace gigsmith::testing
