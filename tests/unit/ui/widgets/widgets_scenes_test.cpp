// The office stage as shipped (the world, the status bar, the computer store and the fridge
// as the game scene places them), every window and action panel opened in turn, in both
// languages and at three window shapes: no label reads "Undefined" or stays empty, no panel
// reaches past the screen's edge, and every button does something.

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "unit/ui/support/ui_fixture.h"
#include "widgets/action_panel_controller.h"
#include "widgets/pc_ui_modal.h"

namespace gigsmith::testing {
namespace {

bool InsideScrolledList(const engine::GameObject* object) {
  for (const engine::GameObject* o = object; o != nullptr; o = o->parent())
    if (o->GetComponent<engine::RectMask>() != nullptr) return true;
  return false;
}

class WidgetsScenesTest : public UiFixture {
 protected:
  void Open(const ScreenShape& shape, int language) {
    StartGame(AssetText("scenes/OfficeStage.xml"), "OfficeStage", shape.size);
    locale().SetLocalizationID(language);
    model().player_info.tutorial_launched = false;
    for (const char* prop : {"World/Room/Lamp", "World/Room/Boombox"}) Find(prop)->SetActive(true);
    Frame();
  }

  // Every label shown under `root` reads as text of the game: not empty, not "Undefined".
  void CheckLabels(const std::string& root, const std::string& where) {
    std::vector<engine::Text*> labels;
    Find(root)->GetComponentsInChildren(labels);
    ASSERT_FALSE(labels.empty()) << root;
    for (engine::Text* label : labels) {
      EXPECT_FALSE(label->text.empty() || label->text.find("Undefined") != std::string::npos)
          << where << ": " << label->gameObject()->Path() << " shows \"" << label->text << "\"";
    }
    EXPECT_TRUE(missing_texts.empty()) << where << ": " << (missing_texts.empty() ? "" : missing_texts.front());
  }

  // Every picture shown under `root`, but for the cards of a scrolling list, lies on screen.
  void CheckInsideScreen(const std::string& root, const std::string& where) {
    const engine::Vec2 screen = engine().screen_size();
    std::vector<engine::Image*> pictures;
    Find(root)->GetComponentsInChildren(pictures);
    for (engine::Image* picture : pictures) {
      if (InsideScrolledList(picture->gameObject())) continue;
      const auto* rect = picture->gameObject()->GetComponent<engine::RectTransform>();
      ASSERT_TRUE(rect && rect->laid_out()) << picture->gameObject()->Path();
      const engine::Rect r = rect->screenRect();
      EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= screen.x + 0.5f && r.y + r.h <= screen.y + 0.5f)
          << where << ": " << picture->gameObject()->Path() << " at " << r.x << "," << r.y << " size " << r.w << "x"
          << r.h;
    }
  }

  // Checks a window or panel once its opening animation is over.
  void CheckShown(const std::string& path, const std::string& where) {
    Advance(0.35f);
    CheckLabels(path, where);
    CheckInsideScreen(path, where);
  }
};

TEST_F(WidgetsScenesTest, EveryWindowAndPanelReadsWellInBothLanguagesAndFitsEveryShape) {
  const char* panels[] = {"World/Room/Computer", "World/Room/Fridge", "World/Room/Sofa", "World/Room/Lamp",
                          "World/Room/Boombox"};
  for (const ScreenShape& shape : kScreenShapes) {
    for (int language : {0, 1}) {
      const std::string at = std::string(shape.name) + " lang " + std::to_string(language) + " ";
      Open(shape, language);
      CheckShown("Canvas/Hud", at + "status bar");

      for (const char* object : panels) {
        auto* panel = Find(object)->GetComponent<ActionPanelController>();
        ASSERT_NE(panel, nullptr) << object;
        panel->ShowActionPanel();
        CheckShown(std::string(object) + "/ActionUI", at + object);
        panel->ActionUI->SetActive(false);
      }

      model().room_state.pc_box = 3;
      model().room_state.pc_monitor = 3;
      Find("Canvas/PCStore")->SetActive(true);
      auto& store = *Get<PCUIModal>("Canvas/PCStore");
      for (int tab : {0, 1, 2}) {
        store.SwitchTab(tab);
        CheckShown("Canvas/PCStore", at + "store tab " + std::to_string(tab));
      }
      model().room_state.pc_monitor = -1;
      store.SwitchTab(2);
      CheckShown("Canvas/PCStore", at + "store without a monitor");
      EXPECT_TRUE(Active("Canvas/PCStore/Window/Incomplete"));
      Find("Canvas/PCStore/Window/Purchased")->SetActive(true);
      CheckShown("Canvas/PCStore/Window/Purchased", at + "purchase notice");
      Find("Canvas/PCStore")->SetActive(false);

      Find("Canvas/FridgeUI")->SetActive(true);
      CheckShown("Canvas/FridgeUI", at + "fridge");
      Find("Canvas/FridgeUI")->SetActive(false);
      Find("Canvas/BankUI")->SetActive(true);
      CheckShown("Canvas/BankUI", at + "bank");
    }
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WidgetsScenesTest, EveryButtonIsBound) {
  Open(kScreenShapes[0], 0);
  for (const char* root : {"Canvas", "World"}) {
    std::vector<engine::Button*> buttons;
    Find(root)->GetComponentsInChildren(buttons, /*include_inactive=*/true);
    ASSERT_GT(buttons.size(), 10u) << root;
    for (engine::Button* button : buttons) EXPECT_FALSE(button->onClick.empty()) << button->gameObject()->Path();
  }
}

}  // namespace
}  // namespace gigsmith::testing
