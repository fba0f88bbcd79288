// Every scene the game ships (assets/scenes/*.xml), at three window shapes and in both
// languages (and the player's scenes at three desktop windows and two interface scales), with every part that starts
// hidden shown in turn (windows, notices, badges, locks, states of a button): no label reads "Undefined", no localised
// label stays empty, no picture reaches past the edge of the screen, and no button is bound to nothing.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "frontend/localization_ui_text.h"
#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {
namespace {

// Reads the scene folder of the source tree when the test runs, so a new .xml file there is tested
// without touching this code. Names come back without folder or extension: "Loader.xml" gives
// "Loader".
std::vector<std::string> ShippedScenes() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(GIGSMITH_SOURCE_DIR) + "/assets/scenes"))
    if (entry.path().extension() == ".xml") names.push_back(entry.path().stem().string());
  // The directory iterator promises no order; sorting keeps the run and its failure messages in
  // the same order on every machine.
  std::sort(names.begin(), names.end());
  return names;
}

// Walks the tree below the object depth first and puts a hidden part before the hidden parts
// inside it; the object itself is not added. The walk goes on below hidden objects: a closed
// window holding a hidden badge gives two entries, the window and then the badge. An object
// without a RectTransform is not listed, but its children are still searched.
void Collect(engine::GameObject& object, std::vector<engine::GameObject*>& hidden) {
  for (const auto& child : object.children()) {
    if (!child->activeSelf() && child->GetComponent<engine::RectTransform>() != nullptr) hidden.push_back(child.get());
    Collect(*child, hidden);
  }
}

// The climb starts at the parent, so a ScrollRect on the object itself does not count. The
// viewport's own frame is therefore still held to the screen edges.
bool UnderScrollView(const engine::GameObject* object) {
  for (const engine::GameObject* o = object->parent(); o != nullptr; o = o->parent())
    if (o->GetComponent<engine::ScrollRect>() != nullptr) return true;
  return false;
}

// A picture under a mask is cut at the mask's edges (a town backdrop wider than the screen, so
// that every shape is covered); the mask itself is checked like any other part.
bool UnderMask(const engine::GameObject* object) {
  for (const engine::GameObject* o = object->parent(); o != nullptr; o = o->parent())
    if (o->GetComponent<engine::RectMask>() != nullptr) return true;
  return false;
}

class AllScenesTest : public UiFixture {
 protected:
  // The canvases of the open scene.
  std::vector<engine::GameObject*> Canvases() {
    std::vector<engine::GameObject*> found;
    // Only root objects are looked at; a canvas nested deeper would not be listed by itself.
    for (const auto& scene : engine().scenes().openScenes())
      for (const auto& root : scene->roots())
        if (root->GetComponent<engine::Canvas>() != nullptr) found.push_back(root.get());
    return found;
  }

  void CheckShown(engine::GameObject& part, const std::string& where) {
    std::vector<engine::Text*> labels;
    part.GetComponentsInChildren(labels);
    for (engine::Text* label : labels) {
      EXPECT_EQ(label->text.find("Undefined"), std::string::npos)
          << where << ": " << label->gameObject()->Path() << " reads \"" << label->text << "\"";
      if (auto* key = label->gameObject()->GetComponent<LocalizationUIText>()) {
        EXPECT_FALSE(label->text.empty())
            << where << ": " << label->gameObject()->Path() << " is empty for " << key->key;
      }
    }
    EXPECT_TRUE(missing_texts.empty()) << where << ": " << (missing_texts.empty() ? "" : missing_texts.front());
    const engine::Vec2 screen = engine().screen_size();
    std::vector<engine::Image*> pictures;
    part.GetComponentsInChildren(pictures);
    for (engine::Image* picture : pictures) {
      if (UnderScrollView(picture->gameObject())) continue;  // a list runs on past its viewport
      if (UnderMask(picture->gameObject())) continue;
      const auto* rect = picture->gameObject()->GetComponent<engine::RectTransform>();
      ASSERT_TRUE(rect != nullptr && rect->laid_out()) << where << ": " << picture->gameObject()->Path();
      const engine::Rect r = rect->screenRect();
      EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.right() <= screen.x + 0.5f && r.bottom() <= screen.y + 0.5f)
          << where << ": " << picture->gameObject()->Path() << " at " << r.x << "," << r.y << " size " << r.w << "x"
          << r.h << " on " << screen.x << "x" << screen.y;
    }
  }

  // Opens a scene at a screen size in a language and checks it as it opens and with each of
  // its hidden parts shown in turn.
  void CheckScene(const std::string& name, engine::Vec2 size, int language, const std::string& label) {
    Open(AssetText("scenes/" + name + ".xml"), {}, name == "GameScene" ? "Office" : name, size);
    locale().SetLocalizationID(language);
    Frame();
    const std::string where = label + " lang " + std::to_string(language);
    const std::vector<engine::GameObject*> canvases = Canvases();
    ASSERT_FALSE(canvases.empty()) << where;
    std::vector<engine::GameObject*> hidden;
    for (engine::GameObject* canvas : canvases) {
      CheckShown(*canvas, where + " as it opens");
      Collect(*canvas, hidden);
    }
    for (engine::GameObject* part : hidden) ShowAndCheck(*part, where);
    EXPECT_TRUE(errors.empty()) << where << ": " << (errors.empty() ? "" : errors.front());
    errors.clear();
  }

  // Shows a hidden part with whatever hides it above, checks it, and hides it all again.
  void ShowAndCheck(engine::GameObject& part, const std::string& where) {
    std::vector<engine::GameObject*> opened;
    // Climbs from the part to the root, so the list runs from the innermost hidden object to the
    // outermost.
    for (engine::GameObject* o = &part; o != nullptr; o = o->parent())
      if (!o->activeSelf()) opened.push_back(o);
    // Walked backwards, the list switches on the outermost object first, so each object appears
    // under parents that are already shown.
    for (auto it = opened.rbegin(); it != opened.rend(); ++it) (*it)->SetActive(true);
    Frame();
    // The scene's own logic may hide the part again during that frame, as the repair notice does
    // while the computer works. There is then nothing on screen to judge.
    if (part.activeInHierarchy()) CheckShown(part, where + " " + part.Path());
    // Only what was opened here is closed, so the next part is checked without this one still on
    // top.
    for (engine::GameObject* o : opened) o->SetActive(false);
  }
};

TEST_F(AllScenesTest, EveryPartOfEverySceneReadsWellAndFitsEveryShapeInBothLanguages) {
  const std::vector<std::string> scenes = ShippedScenes();
  ASSERT_GE(scenes.size(), 3u);
  for (const std::string& name : scenes)
    for (const ScreenShape& shape : kScreenShapes)
      for (int language : {0, 1}) CheckScene(name, shape.size, language, name + " " + shape.name);
}

// The desktop's windows, with the player's interface scale: the smallest and the largest
// choice, and every part still fits (the scale never lets the layout outgrow the window).
TEST_F(AllScenesTest, ThePlayersScenesFitDesktopWindowsAtEveryInterfaceScale) {
  const engine::Vec2 windows[] = {{1366.0f, 768.0f}, {1920.0f, 1080.0f}, {2560.0f, 1440.0f}};
  for (int percent : {75, 200}) {
    engine::Canvas::SetPlayerScale(percent, 1.0f);
    for (const char* name : {"Menu", "GameScene"})
      for (engine::Vec2 window : windows)
        CheckScene(name, window, 1,
                   std::string(name) + " " + std::to_string(static_cast<int>(window.x)) + "x" +
                       std::to_string(static_cast<int>(window.y)) + " at " + std::to_string(percent) + " %");
  }
  engine::Canvas::ClearPlayerScale();
}

TEST_F(AllScenesTest, EveryButtonOfEverySceneIsBound) {
  for (const std::string& name : ShippedScenes()) {
    // The widget gallery pins buttons in their looks on purpose; players never reach it.
    if (name == "Gallery") continue;
    Open(AssetText("scenes/" + name + ".xml"), {}, name == "GameScene" ? "Office" : name);
    std::size_t count = 0;
    for (const auto& scene : engine().scenes().openScenes())
      for (const auto& root : scene->roots()) {
        std::vector<engine::Button*> buttons;
        // Inactive objects are included, so buttons in closed windows are checked without opening
        // them.
        root->GetComponentsInChildren(buttons, /*include_inactive=*/true);
        count += buttons.size();
        for (engine::Button* button : buttons)
          EXPECT_FALSE(button->onClick.empty()) << name << ": " << button->gameObject()->Path() << " does nothing";
      }
    if (name != "Loader") {
      // A scene in which no button is found would pass the loop above unnoticed; Loader alone may
      // have none.
      EXPECT_GT(count, 0u) << name;
    }
  }
}

}  // namespace
}  // namespace gigsmith::testing
