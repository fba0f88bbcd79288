// The menu scene as shipped, every window of it opened in turn, in both languages and at
// three window shapes: no label reads "Undefined" or stays empty, every button does
// something, and no window reaches past the edge of the screen.

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frontend/localization_ui_text.h"
#include "frontend/menu_logic.h"
#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {
namespace {

// The windows of the menu, each shown over the idle menu.
const char* kWindows[] = {"Canvas/Welcome",  "Canvas/Privacy",        "Canvas/Settings",      "Canvas/About",
                          "Canvas/Creation", "Canvas/Creation/Class", "Canvas/Creation/Name", "Canvas/Loading"};

// Holds the two checks that the window and tutorial tests repeat for every screen shape and
// language. Both look at what is active at that moment, so a window has to be shown and given a
// frame first.
class FrontendScenesTest : public UiFixture {
 protected:
  // The search starts at the canvas, so labels of the menu behind the open window are checked as
  // well. An empty search fails, because otherwise the loop would pass without looking at
  // anything.
  void CheckVisibleLabels(const std::string& where) {
    std::vector<LocalizationUIText*> labels;
    Find("Canvas")->GetComponentsInChildren(labels);
    ASSERT_FALSE(labels.empty());
    for (LocalizationUIText* label : labels) {
      const std::string text = label->gameObject()->GetComponent<engine::Text>()->text;
      EXPECT_FALSE(text.empty() || text.find("Undefined") != std::string::npos)
          << where << ": " << label->gameObject()->Path() << " shows \"" << text << "\" for " << label->key;
    }
    // The fixture gathers missing texts by itself; the first one is quoted in the message, and
    // front() is reached only when the list has an entry.
    EXPECT_TRUE(missing_texts.empty()) << where << ": " << (missing_texts.empty() ? "" : missing_texts.front());
  }
  // Measures images, not texts. Layout must have run, or there is no screen rectangle to compare.
  void CheckInsideScreen(const std::string& window, const std::string& where) {
    const engine::Vec2 screen = engine().screen_size();
    std::vector<engine::Image*> pictures;
    Find(window)->GetComponentsInChildren(pictures);
    for (engine::Image* picture : pictures) {
      const auto* rect = picture->gameObject()->GetComponent<engine::RectTransform>();
      ASSERT_TRUE(rect && rect->laid_out()) << picture->gameObject()->Path();
      const engine::Rect r = rect->screenRect();
      // Half a pixel of slack absorbs rounding in the layout: on a screen 1280 wide, a right edge
      // at 1280.4 passes and one at 1280.6 fails.
      EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= screen.x + 0.5f && r.y + r.h <= screen.y + 0.5f)
          << where << ": " << picture->gameObject()->Path() << " at " << r.x << "," << r.y << " size " << r.w << "x"
          << r.h;
    }
  }
};

TEST_F(FrontendScenesTest, EveryWindowReadsWellInBothLanguagesAndFitsEveryShape) {
  const std::string menu = AssetText("scenes/Menu.xml");
  ASSERT_FALSE(menu.empty());
  for (const ScreenShape& shape : kScreenShapes) {
    for (int language : {0, 1}) {
      StartGame(menu, "Menu", shape.size);
      locale().SetLocalizationID(language);
      MenuLogic& logic = *Get<MenuLogic>("MenuLogic");
      for (const char* window : kWindows) {
        const std::string where = std::string(shape.name) + " lang " + std::to_string(language) + " " + window;
        Find(window)->SetActive(true);
        // The window is activated directly instead of through the menu, so the refresh of its
        // contents is asked for by hand.
        if (std::string(window) == "Canvas/Settings") logic.UpdateSettingsUI();
        Frame();
        CheckVisibleLabels(where);
        CheckInsideScreen(window, where);
        // Closed again so that the next window is judged without this one over it.
        Find(window)->SetActive(false);
      }
    }
  }
}

TEST_F(FrontendScenesTest, EveryTutorialPageReadsWellAndFits) {
  const char* office = R"(<Scene><Object name="Canvas"><Canvas/>
      <Instance prefab="frontend/Tutorial" name="Tutorial"/></Object></Scene>)";
  for (const ScreenShape& shape : kScreenShapes) {
    for (int language : {0, 1}) {
      // The first start on an empty scene exists to reach the model and save the changed flag; the
      // second start then opens the office from that save. With the flag off, the pages shown are
      // those the loop turns on.
      StartGame("<Scene/>", "Empty");
      manager().game_data.player_info.tutorial_launched = false;  // no page of its own
      manager().SaveGame();
      StartGame(office, "Office", shape.size);
      locale().SetLocalizationID(language);
      for (int page = 0; page < 14; ++page) {
        const std::string path = "Canvas/Tutorial/Page" + std::to_string(page);
        const std::string where = std::string(shape.name) + " lang " + std::to_string(language) + " " + path;
        Find(path)->SetActive(true);
        Frame();
        CheckVisibleLabels(where);
        CheckInsideScreen(path, where);
        Find(path)->SetActive(false);
      }
    }
  }
}

TEST_F(FrontendScenesTest, ATutorialCardHidesTheOfficeMenuBeneathIt) {
  // The card stands over the bottom of the office, where the menu's buttons and captions are:
  // what of the menu reaches below the card's top edge must lie wholly under the card.
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    StartGame(GameSceneXml(), "GameScene", shape.size);
    ASSERT_TRUE(Find("Canvas/Tutorial/Page0")->activeInHierarchy()) << "a new character's first page";
    const engine::Rect card = Get<engine::RectTransform>("Canvas/Tutorial/Page0/Card")->screenRect();
    std::vector<engine::Image*> parts;
    Find("Canvas/Hud/Menu/Row")->GetComponentsInChildren(parts);
    ASSERT_FALSE(parts.empty());
    for (engine::Image* part : parts) {
      const engine::Rect r = part->gameObject()->GetComponent<engine::RectTransform>()->screenRect();
      // Screen y grows downwards, so a part whose bottom is at or above the card's top is skipped.
      // With a card top at 500, a button from 460 to 500 is skipped, while one from 460 to 510
      // must stay within the card's sides and end no lower than the card.
      if (r.y + r.h <= card.y) continue;  // above the card, in view
      EXPECT_TRUE(r.x >= card.x && r.x + r.w <= card.x + card.w && r.y + r.h <= card.y + card.h)
          << part->gameObject()->Path() << " peeks out at " << r.x << "," << r.y << " size " << r.w << "x" << r.h;
    }
  }
}

TEST_F(FrontendScenesTest, EveryButtonIsBound) {
  StartGame(AssetText("scenes/Menu.xml"));
  std::vector<engine::Button*> buttons;
  // The menu's windows start closed, so inactive buttons have to be included or theirs would go
  // unchecked.
  Find("Canvas")->GetComponentsInChildren(buttons, /*include_inactive=*/true);
  // A lower bound keeps the loop from passing on a scene that came up with few or no buttons.
  ASSERT_GT(buttons.size(), 15u);
  for (engine::Button* button : buttons) EXPECT_FALSE(button->onClick.empty()) << button->gameObject()->Path();
}

}  // namespace
}  // namespace gigsmith::testing
