// The preview scene of the research, team and investment panels: every page in both languages
// and at three window shapes reads well (no "Undefined", no empty fixed label), stays on the
// screen, and every button does something.

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frontend/localization_ui_text.h"
#include "scene/panels/employer_place_ui.h"
#include "scene/panels/research_ui_modal.h"
#include "unit/ui/support/panels_fixture.h"

namespace gigsmith::testing {
namespace {

// Opens the preview scene over a filled-in model and walks its pages through each screen shape and
// language, checking texts and rectangles; a second test checks that the buttons have click
// handlers. The position of a page in this array is the tab number passed to SwitchTab, so the two
// must stay in step. Each combination starts the scene anew, then sets the language, switches the
// page and runs a frame before anything is measured.
const char* kPages[] = {"Canvas/Research", "Canvas/Design", "Canvas/Hire", "Canvas/Invest", "Canvas/Office"};

// A team of two in the loft office, three candidates, a few items researched and a share held.
void Office(GameModel& m) {
  m.player_info.level = 10;
  m.player_info.money = 60000.0;
  m.research.points = 40;
  m.research.list = {{0, 0, true, 0}, {0, 1, true, 0}, {0, 2, true, 0}, {1, 0, true, 0}};
  m.team.max_team = 5;
  // Assigned by index, so the team must already have at least four places here. After the name
  // come skin, level, salary, power, energy and energy_max: this member has 84 of 118 energy.
  m.team.members[2] = Member("Alex Ivanov", 0, 9, 950.0, 30, 84, 118);
  m.team.members[3] = Member("Sofia Berg", 2, 10, 1100.0, 40, 30, 120, /*on_holiday=*/true);
  m.team.available_team = {Member("Maria Lopez", 2, 9, 1240.0, 30, 120, 120),
                           Member("Max Keller", 1, 10, 780.0, 20, 120, 120)};
  m.work_info.work_started = true;
  m.companies.list[3].my_percentage = 0.25f;
}

bool Masked(const engine::GameObject* o) {
  // The walk starts at the object itself, so the masked viewport is exempt along with its content,
  // which may scroll past the screen edge.
  for (; o != nullptr; o = o->parent())
    if (o->GetComponent<engine::RectMask>() != nullptr) return true;
  return false;
}

class PanelsPreviewTest : public PanelsFixture {
 protected:
  void Start(engine::Vec2 screen) { StartPanels(SceneBody("scenes/PanelsPreview.xml"), Office, screen, false); }

  void CheckLabels(const std::string& root, const std::string& where) {
    std::vector<engine::Text*> texts;
    Find(root)->GetComponentsInChildren(texts);
    for (engine::Text* text : texts) {
      EXPECT_EQ(text->text.find("Undefined"), std::string::npos) << where << ": " << text->gameObject()->Path();
      // Only labels with a fixed localized text must be filled; others may be empty because their
      // text depends on the model.
      if (text->gameObject()->GetComponent<LocalizationUIText>() != nullptr) {
        EXPECT_FALSE(text->text.empty()) << where << ": " << text->gameObject()->Path();
      }
    }
    EXPECT_TRUE(missing_texts.empty()) << where << ": " << (missing_texts.empty() ? "" : missing_texts.front());
  }
  void CheckInsideScreen(const std::string& root, const std::string& where) {
    const engine::Vec2 screen = engine().screen_size();
    std::vector<engine::RectTransform*> rects;
    Find(root)->GetComponentsInChildren(rects);
    for (engine::RectTransform* rect : rects) {
      if (Masked(rect->gameObject()) || rect->gameObject()->GetComponent<engine::Canvas>() != nullptr) continue;
      // A rectangle without a layout has no position worth checking. The assertion leaves only
      // this helper, so the caller still goes on to the next page.
      ASSERT_TRUE(rect->laid_out()) << rect->gameObject()->Path();
      const engine::Rect r = rect->screenRect();
      // Half a unit of slack absorbs rounding in the layout: on a screen 1280 wide, a right edge
      // at 1280.4 passes and one at 1280.6 fails.
      EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= screen.x + 0.5f && r.y + r.h <= screen.y + 0.5f)
          << where << ": " << rect->gameObject()->Path() << " at " << r.x << "," << r.y << " size " << r.w << "x"
          << r.h;
    }
  }
};

TEST_F(PanelsPreviewTest, EveryPageReadsWellInBothLanguagesAndFitsEveryShape) {
  for (const ScreenShape& shape : kScreenShapes) {
    for (int language : {0, 1}) {
      Start(shape.size);
      locale().SetLocalizationID(language);
      auto& pages = *Get<ResearchUIModal>("Canvas");
      for (int page = 0; page < 5; ++page) {
        const std::string where = std::string(shape.name) + " lang " + std::to_string(language) + " " + kPages[page];
        pages.SwitchTab(page);
        if (page == 4) Find("World/Place2")->GetComponent<EmployerPlaceUI>()->ShowActionCaller();
        // The page has just been switched on; this frame lays it out before its rectangles are
        // read.
        Frame();
        CheckLabels(kPages[page], where);
        CheckInsideScreen(kPages[page], where);
      }
      // The desk cards stand in the world, before the camera of the office.
      CheckLabels("World", std::string(shape.name) + " lang " + std::to_string(language) + " World");
      // The message is evaluated only when the check fails, so front() is not called on an empty
      // list.
      EXPECT_TRUE(errors.empty()) << errors.front();
    }
  }
}

TEST_F(PanelsPreviewTest, EveryButtonIsBound) {
  Start({1280.0f, 720.0f});
  std::vector<engine::Button*> buttons;
  for (const char* root : {"Canvas", "World"}) Find(root)->GetComponentsInChildren(buttons, /*include_inactive=*/true);
  // Guards against an empty pass: if the search found few or no buttons, the loop below would
  // prove nothing.
  ASSERT_GT(buttons.size(), 120u);
  for (engine::Button* button : buttons) EXPECT_FALSE(button->onClick.empty()) << button->gameObject()->Path();
}

}  // namespace
}  // namespace gigsmith::testing
