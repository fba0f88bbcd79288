// Tooltips: every icon-only button and every status chip of the player's scenes (and so of every
// prefab they place) says what it is after the pointer rests on it, in both languages, without
// taking a press from a button; and the presenter shows it after half a second with the key of
// its shortcut.

#include "frontend/desktop/tooltip.h"

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "frontend/desktop/desktop_options.h"
#include "frontend/localization_ui_text.h"
#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {
namespace {

bool HasLabel(engine::GameObject& object) {
  std::vector<engine::Text*> texts;
  object.GetComponentsInChildren(texts, /*include_inactive=*/true);
  return !texts.empty();
}

// A window's dimmed backdrop: a press beside the window closes it; it is not an icon.
bool IsBackdrop(const engine::Button& button) {
  const auto* rect = button.gameObject()->GetComponent<engine::RectTransform>();
  return button.transition == engine::ButtonTransition::None && rect != nullptr &&
         rect->anchorMin == engine::Vec2{0.0f, 0.0f} && rect->anchorMax == engine::Vec2{1.0f, 1.0f};
}

bool InsideButton(const engine::GameObject* object) {
  for (const engine::GameObject* o = object; o != nullptr; o = o->parent())
    if (o->GetComponent<engine::Button>() != nullptr) return true;
  return false;
}

const Tooltip* TooltipOnOrAbove(const engine::GameObject* object) {
  for (const engine::GameObject* o = object; o != nullptr; o = o->parent())
    if (const auto* tip = o->GetComponent<Tooltip>()) return tip;
  return nullptr;
}

// A status chip: an icon beside one figure the game writes, with no words to say what the
// figure is (a caption makes it a labelled row; inside a button the figure is the button's label).
bool IsStatusChip(engine::GameObject& object) {
  bool icon = false, caption = false;
  int figures = 0;
  for (const auto& child : object.children()) {
    if (const auto* image = child->GetComponent<engine::Image>(); image && image->sprite.path.starts_with("icon:"))
      icon = true;
    if (child->GetComponent<engine::Text>() != nullptr)
      child->GetComponent<LocalizationUIText>() != nullptr ? caption = true : ++figures;
  }
  return icon && figures == 1 && !caption && !InsideButton(&object);
}

// The pointer finds the tooltip: its object, or a part of it that no other handler claims first,
// catches the pointer.
bool Hoverable(const engine::GameObject& object, bool top = true) {
  if (!top && object.GetComponent<engine::Button>() != nullptr) return false;
  bool catches = false;
  object.ForEachComponent<engine::Graphic>([&catches](const engine::Graphic& g) { catches |= g.raycastTarget; });
  if (catches || (top && object.GetComponent<engine::Button>() != nullptr)) return true;
  for (const auto& child : object.children())
    if (Hoverable(*child, false)) return true;
  return false;
}

class TooltipTest : public UiFixture {
 protected:
  // Every object of the open scenes, shown or hidden.
  std::vector<engine::GameObject*> Everything() {
    std::vector<engine::GameObject*> all;
    for (const auto& scene : engine().scenes().openScenes())
      for (const auto& root : scene->roots()) Collect(*root, all);
    return all;
  }
  static void Collect(engine::GameObject& object, std::vector<engine::GameObject*>& all) {
    all.push_back(&object);
    for (const auto& child : object.children()) Collect(*child, all);
  }
};

TEST_F(TooltipTest, EveryIconOnlyButtonAndStatusChipOfThePlayersScenesHasATooltipInBothLanguages) {
  for (const std::string scene : {"Menu", "GameScene"}) {
    Open(AssetText("scenes/" + scene + ".xml"), {}, scene == "GameScene" ? "Office" : scene);
    int icon_buttons = 0, chips = 0;
    for (engine::GameObject* object : Everything()) {
      const std::string path = scene + ": " + object->Path();
      const auto* button = object->GetComponent<engine::Button>();
      if (button != nullptr && !HasLabel(*object) && !IsBackdrop(*button)) {
        ++icon_buttons;
        EXPECT_NE(object->GetComponent<Tooltip>(), nullptr)
            << path << " is a button of a picture alone: give it a Tooltip";
      }
      if (IsStatusChip(*object)) {
        ++chips;
        EXPECT_NE(TooltipOnOrAbove(object), nullptr) << path << " shows a figure by its icon alone: give it a Tooltip";
      }
      const auto* tip = object->GetComponent<Tooltip>();
      if (tip == nullptr) continue;
      // A tooltip under a button would take the button's press; on the button it comes after it.
      if (button == nullptr) {
        EXPECT_FALSE(InsideButton(object)) << path << ": its tooltip takes the press of the button around it";
      } else {
        const engine::PointerHandler* first = nullptr;
        object->ForEachComponent<engine::PointerHandler>([&first](engine::PointerHandler& h) {
          if (first == nullptr) first = &h;
        });
        EXPECT_EQ(first, static_cast<const engine::PointerHandler*>(button))
            << path << ": the tooltip stands before the button and takes its press";
      }
      EXPECT_TRUE(Hoverable(*object)) << path << ": nothing of it catches the pointer, so its tooltip never shows";
      if (!tip->shortcut.empty()) {
        bool known = false;
        for (const KeyActionInfo& info : KeyActions()) known |= tip->shortcut == info.id;
        EXPECT_TRUE(known) << path << ": no key action is named " << tip->shortcut;
      }
      for (int language : {0, 1}) {
        locale().SetLocalizationID(language);
        const std::string text = tip->Text();
        EXPECT_FALSE(text.empty() || text.starts_with("UI_")) << path << " lang " << language << ": " << tip->key;
      }
      locale().SetLocalizationID(0);
    }
    EXPECT_TRUE(missing_texts.empty()) << scene << ": " << (missing_texts.empty() ? "" : missing_texts.front());
    missing_texts.clear();
    EXPECT_GT(icon_buttons, 3) << scene;
    if (scene == "GameScene") {
      EXPECT_GT(chips, 10);
    }
  }
}

// The presenter in the office: nothing before half a second of rest, then the button's text
// beside the pointer; a press hides it. The map button names its key, rebound too.
TEST_F(TooltipTest, AppearsAfterHalfASecondOfRestWithTheShortcutsKeyAndHidesOnAPress) {
  DesktopOptionsStore store(Path("desktop_options.json"));
  Open(GameSceneXml());
  ASSERT_TRUE(Shown("Canvas/Hud/Options"));
  const engine::Rect button = Get<engine::RectTransform>("Canvas/Hud/Options")->screenRect();
  const engine::Vec2 at{button.x + button.w / 2.0f, button.y + button.h / 2.0f};
  const auto rest = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
      Frame([at](engine::Input& in) { in.MoveMouse(at); });
  };
  rest(0.4f);
  EXPECT_FALSE(Active("Tooltips/Area/Box"));
  rest(0.2f);
  ASSERT_TRUE(Active("Tooltips/Area/Box"));
  EXPECT_EQ(TextOf("Tooltips/Area/Box/Text"), "Options (Escape)");
  const engine::Rect box = Get<engine::RectTransform>("Tooltips/Area/Box")->screenRect();
  EXPECT_TRUE(box.x >= 0.0f && box.y >= 0.0f && box.right() <= kScreen.x && box.bottom() <= kScreen.y);
  Frame([at](engine::Input& in) { in.PressMouse(0, at); });
  EXPECT_FALSE(Active("Tooltips/Area/Box"));

  const auto* map = Get<Tooltip>("Canvas/Hud/Menu/Row/Map");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->Text(), "Town map (M)");
  store.Rebind(KeyAction::Map, engine::Key::G);
  locale().SetLocalizationID(1);
  EXPECT_EQ(map->Text(), "Карта города (G)");
}

}  // namespace
}  // namespace gigsmith::testing
