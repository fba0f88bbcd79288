// A still interface is neither laid out nor built again, and any change to it is drawn: the
// frames a window shows are compared with frames built from scratch, after quiet periods,
// for each kind of change and for every configurable value of the types that draw.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/platform.h"
#include "engine/ui/animator.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "tests/unit/engine/ui_test_scene.h"

namespace engine {
namespace {

using testing::FixedPitchShaper;
using testing::UiTestScene;

constexpr const char* kBar = "art/ui/bar_bg.svg";
constexpr const char* kFill = "art/ui/bar_fill_leaf.svg";
constexpr const char* kLampOff = "art/props/lamp_off.svg";
constexpr const char* kLampOn = "art/props/lamp_on.svg";

constexpr const char* kController = R"(<AnimatorController default="Still">
  <Clip name="Blink" length="1" loop="true">
    <Track property="alpha" ease="step"><Key time="0" value="1"/><Key time="0.5" value="0.25"/></Track>
  </Clip>
  <Clip name="Held" length="1">
    <Track property="scale"><Key time="0" value="1 1"/><Key time="1" value="2 2"/></Track>
  </Clip>
  <State name="Still" clip="Held" speed="0"/>
  <State name="Blink" clip="Blink"/>
</AnimatorController>)";

// Something of every kind that is drawn: a world sprite under a camera, a world canvas, and
// an overlay canvas with pictures, labels, a fading group, a clipped list laid out by a group,
// a button resting in its tint, an input field and an animator holding still.
constexpr const char* kScene = R"(<Scene>
  <Object name="Camera"><Camera orthographicSize="4"/></Object>
  <Object name="Lamp"><Transform position="1 -1 0"/><SpriteRenderer sprite="art/props/lamp_off.svg"/></Object>
  <Object name="Sign"><Transform position="-2 1 0"/><Canvas renderMode="world" referenceResolution="200 100"/>
    <Object name="Back"><RectTransform anchorMin="0 0" anchorMax="1 1" size="0 0"/><Image color="#335577"/></Object>
  </Object>
  <Object name="Canvas"><Canvas/>
    <Object name="Panel"><RectTransform size="600 400"/><CanvasGroup/><Image sprite="art/ui/bar_bg.svg" type="sliced" border="8"/>
      <Object name="Title"><RectTransform anchorMin="0 0" anchorMax="1 0" pivot="0.5 0" size="0 40"/><Text text="Hello" fontSize="20"/></Object>
      <Object name="Bar"><RectTransform position="0 40" size="300 20"/><Image sprite="art/ui/bar_fill_leaf.svg" type="filled" fillAmount="0.5"/></Object>
      <Object name="List"><RectTransform position="0 120" size="400 100"/><RectMask/><VerticalLayoutGroup spacing="4" padding="2"/>
        <Object name="Row0"><RectTransform size="0 30"/><Image color="#aa3344"/><LayoutElement/></Object>
        <Object name="Row1"><RectTransform size="0 30"/><Text text="second" fontSize="16"/></Object>
        <Object name="Row2"><RectTransform size="0 30"/><Image color="#3344aa"/></Object>
      </Object>
      <Object name="Ok"><RectTransform position="200 160" size="120 40"/><Image color="#ffffff"/><Button/></Object>
      <Object name="Hidden"><RectTransform position="-200 160" size="80 40"/><Image color="#00ff00"/></Object>
      <Object name="Pulse"><RectTransform position="0 -160" size="40 40"/><Image color="#ff8800"/><Animator controller="anim/redraw.xml"/></Object>
      <Object name="Name"><RectTransform position="0 -100" size="300 40"/><Image color="#222222"/><InputField/>
        <Object name="Label"><RectTransform anchorMin="0 0" anchorMax="1 1" size="0 0"/><Text fontSize="18"/></Object>
      </Object>
      <Object name="Grid"><RectTransform position="-200 -60" size="160 100"/><GridLayoutGroup cellSize="30 30"/>
        <Object name="Cell0"><RectTransform/><Image color="#101010"/></Object>
        <Object name="Cell1"><RectTransform/><Image color="#202020" minQuality="1"/></Object>
      </Object>
    </Object>
  </Object>
</Scene>)";

// The scene with the interface running and a window's way of showing frames: the frame is
// asked for after every step and drawn only when it differs from the one on the screen.
class UiRedrawTest : public ::testing::Test {
 public:
  void SetUp() override {
    Platform::SetAssetRoots({std::string(GIGSMITH_SOURCE_DIR) + "/assets"});
    Platform::SetQualityLevel(2);
    SpriteLibrary::Instance().Reset();
    ASSERT_TRUE(AnimLibrary::Instance().AddFromText("anim/redraw.xml", kController));
    Reopen();
  }
  // The scene opened afresh, settled by a frame.
  void Reopen() {
    ui.engine.scenes().CloseAll();
    ASSERT_NE(ui.Open(kScene), nullptr);
    ui.Find("Canvas/Panel/Hidden")->SetActive(false);
    Step();
  }
  void TearDown() override {
    AnimLibrary::Instance().Reset();
    SpriteLibrary::Instance().Reset();
    Canvas::set_ui_scale(1.0f);
    Platform::SetQualityLevel(2);
  }

  // One frame as a window makes it; true when it was drawn.
  bool Step(const std::function<void(Input&)>& inject = {}) {
    ui.Frame(inject);
    ui.ui.BuildFrame(current, &shaper);
    const bool drawn = !(current == shown);
    if (drawn) std::swap(shown, current);
    return drawn;
  }
  // Frames until nothing changes; the layout passes and the draws of a further quiet second.
  std::pair<long, int> Quiet() {
    for (int i = 0; i < 30; ++i) Step();
    const long passes = UiFrame::Current().pass;
    int draws = 0;
    for (int i = 0; i < 60; ++i) draws += Step() ? 1 : 0;
    return {UiFrame::Current().pass - passes, draws};
  }
  // The frame as it is now, laid out and built from scratch.
  DrawList Fresh() {
    UiFrame::Current().Build(ui.engine.scenes(), ui.engine.screen_size(), Camera::main());
    DrawListOptions options;
    options.shaper = &shaper;
    options.quality = Platform::QualityLevel();
    DrawList list;
    BuildDrawList(ui.engine.scenes(), UiFrame::Current(), options, list);
    return list;
  }
  static bool Same(const DrawList& a, const DrawList& b) {
    return a.screen == b.screen && a.clear_color == b.clear_color && a.commands == b.commands;
  }
  template <class T>
  T* Get(const std::string& path) {
    return ui.Get<T>("Canvas/Panel/" + path);
  }

  UiTestScene ui;
  FixedPitchShaper shaper;
  DrawList shown, current;
};

TEST_F(UiRedrawTest, AStillSceneIsNeitherLaidOutNorDrawnAgain) {
  const auto [passes, draws] = Quiet();
  EXPECT_EQ(passes, 0) << "nothing moved, yet the interface was laid out again";
  EXPECT_EQ(draws, 0);
  EXPECT_TRUE(Same(shown, Fresh())) << "the frame on the screen is the scene as it is";
}

// A kind of change to the scene, made after a quiet period.
struct Change {
  const char* name;
  std::function<void(UiRedrawTest&)> make;
};

class UiRedrawChangeTest : public UiRedrawTest, public ::testing::WithParamInterface<Change> {};

// The change is drawn in the next frames, and what is drawn is the frame built from scratch.
TEST_P(UiRedrawChangeTest, IsDrawnAfterAQuietPeriod) {
  ASSERT_EQ(Quiet().second, 0);
  const DrawList before = shown;
  GetParam().make(*this);
  Step();
  Step();  // what is destroyed or made during a frame shows from the next
  const DrawList fresh = Fresh();
  EXPECT_FALSE(Same(before, fresh)) << "the case changes nothing that is drawn";
  EXPECT_TRUE(Same(shown, fresh)) << "the window shows an old frame";
}

const Change kChanges[] = {
    {"LabelText", [](UiRedrawTest& t) { t.Get<Text>("Title")->SetText("Goodbye"); }},
    {"LabelColourWrittenDirectly",
     [](UiRedrawTest& t) {
       t.Get<Text>("Title")->color = {1, 0, 0, 1};
     }},
    {"ObjectActivated", [](UiRedrawTest& t) { t.ui.Find("Canvas/Panel/Hidden")->SetActive(true); }},
    {"ObjectDeactivated", [](UiRedrawTest& t) { t.ui.Find("Canvas/Panel/List/Row1")->SetActive(false); }},
    {"ComponentDisabled", [](UiRedrawTest& t) { t.Get<Image>("List/Row0")->SetEnabled(false); }},
    {"ObjectDestroyed", [](UiRedrawTest& t) { Destroy(t.ui.Find("Canvas/Panel/Grid/Cell0")); }},
    {"ObjectMade",
     [](UiRedrawTest& t) {
       GameObject* o = t.ui.Find("Canvas/Panel/Grid")->CreateChild("Cell2");
       o->AddComponent<RectTransform>();
       o->AddComponent<Image>()->color = {0, 1, 1, 1};
     }},
    {"PictureSpriteSwapped", [](UiRedrawTest& t) { t.Get<Image>("Bar")->SetSpritePath(kBar); }},
    {"WorldSpriteSwapped", [](UiRedrawTest& t) { t.ui.Get<SpriteRenderer>("Lamp")->sprite.path = kLampOn; }},
    {"BarFilled", [](UiRedrawTest& t) { t.Get<Image>("Bar")->SetFillAmount(0.75f); }},
    {"AnimationFrame",
     [](UiRedrawTest& t) {
       t.Get<Animator>("Pulse")->Play("Blink");
       for (int i = 0; i < 40; ++i) t.Step();  // to the clip's second key
     }},
    {"AnimationPlaced", [](UiRedrawTest& t) { t.Get<Animator>("Pulse")->SetNormalizedTime(0.5f); }},
    {"ElementMoved",
     [](UiRedrawTest& t) {
       t.Get<RectTransform>("Bar")->anchoredPosition = {10, 50};
     }},
    {"ElementScaled",
     [](UiRedrawTest& t) {
       t.ui.Find("Canvas/Panel/Ok")->transform.local_scale = {1.2f, 1.2f, 1};
     }},
    {"GroupFaded", [](UiRedrawTest& t) { t.Get<CanvasGroup>("")->SetAlpha(0.5f); }},
    {"LayoutSpacing", [](UiRedrawTest& t) { t.Get<VerticalLayoutGroup>("List")->spacing = 10; }},
    {"PreferredSize", [](UiRedrawTest& t) { t.Get<LayoutElement>("List/Row0")->preferredHeight = 50; }},
    {"GridCells",
     [](UiRedrawTest& t) {
       t.Get<GridLayoutGroup>("Grid")->cellSize = {40, 40};
     }},
    {"WorldObjectMoved",
     [](UiRedrawTest& t) {
       t.ui.Find("Lamp")->transform.local_position = {0, 0, 0};
     }},
    {"WorldCanvasMoved",
     [](UiRedrawTest& t) {
       t.ui.Find("Sign")->transform.local_position = {-1, 0, 0};
     }},
    {"CameraMoved",
     [](UiRedrawTest& t) {
       t.ui.Find("Camera")->transform.local_position = {1, 0, 0};
     }},
    {"CameraZoomed", [](UiRedrawTest& t) { t.ui.Get<Camera>("Camera")->orthographicSize = 3; }},
    {"SkyColour",
     [](UiRedrawTest& t) {
       t.ui.Get<Camera>("Camera")->backgroundColor = {0, 0, 0, 1};
     }},
    {"WindowResized",
     [](UiRedrawTest& t) {
       t.ui.engine.set_screen_size({1024, 768});
     }},
    {"InterfaceScale", [](UiRedrawTest&) { Canvas::set_ui_scale(1.25f); }},
    {"QualityLevel", [](UiRedrawTest&) { Platform::SetQualityLevel(0); }},
    {"InputFieldText", [](UiRedrawTest& t) { t.Get<InputField>("Name")->SetText("Ada"); }},
    {"InputFieldFocused",
     [](UiRedrawTest& t) {
       const Vec2 at = t.Get<RectTransform>("Name")->screenRect().center();
       t.Step([at](Input& in) { in.PressMouse(0, at); });
       t.Step([at](Input& in) { in.ReleaseMouse(0, at); });
     }},
    {"PointerOverAButton",
     [](UiRedrawTest& t) {
       const Vec2 at = t.Get<RectTransform>("Ok")->screenRect().center();
       t.Step([at](Input& in) { in.MoveMouse(at); });
     }},
};
INSTANTIATE_TEST_SUITE_P(Changes, UiRedrawChangeTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& p) { return std::string(p.param.name); });

// Any configurable value of a type that is drawn, or that places what is drawn, set to
// another value after a quiet period, is drawn as the frame built from scratch shows it.
TEST_F(UiRedrawTest, EveryConfigurableValueOfWhatIsDrawnIsDrawnWhenItChanges) {
  const std::vector<std::pair<const char*, const char*>> targets = {
      {"Canvas/Panel", "RectTransform"},
      {"Canvas/Panel", "CanvasGroup"},
      {"Canvas/Panel", "Image"},
      {"Canvas/Panel/Title", "Text"},
      {"Canvas/Panel/Bar", "Image"},
      {"Canvas/Panel/List", "VerticalLayoutGroup"},
      {"Canvas/Panel/List/Row0", "LayoutElement"},
      {"Canvas/Panel/Grid", "GridLayoutGroup"},
      {"Canvas", "Canvas"},
      {"Sign", "Canvas"},
      {"Lamp", "SpriteRenderer"},
      {"Camera", "Camera"},
  };
  // Values to try by the field's type; a value the field does not take is skipped.
  const std::map<std::string, std::vector<std::string>> values = {
      {"bool", {"true", "false"}},
      {"int", {"1", "3", "-2", "0"}},
      {"float", {"0.5", "2", "37", "0"}},
      {"vector \"x y\"", {"0.25 0.75", "40 30", "1 1", "0 0"}},
      {"colour \"#rrggbb\"", {"#ff000080", "#00ff00"}},
      {"string", {"Hi", "a much longer text of many words that wraps", ""}},
      {"sprite", {kLampOn, kFill, ""}},
      {"font", {"serif", ""}},
      {"insets \"left top right bottom\"", {"4 8 12 16", "0"}},
      {"word",
       {"sliced", "filled", "simple", "vertical", "radial", "horizontal", "top", "right", "left", "middle-center",
        "lower-right", "upper-left", "shrink", "match", "constant", "expand", "world", "overlay"}},
  };
  // Each value on a scene of its own, so that every value is tried from the same start.
  const auto component_of = [this](const char* path, const char* type) -> Component* {
    GameObject* object = ui.Find(path);
    if (object == nullptr) return nullptr;
    for (const auto& c : object->components())
      if (c->type() != nullptr && c->type()->name == type) return c.get();
    return nullptr;
  };
  int drawn_differently = 0;
  for (const auto& [path, type] : targets) {
    Component* first = component_of(path, type);
    ASSERT_NE(first, nullptr) << path << " " << type;
    const TypeInfo* info = first->type();
    for (const FieldSpec& field : info->fields) {
      const auto it = values.find(field.type_name);
      if (it == values.end()) continue;
      for (const std::string& value : it->second) {
        SCOPED_TRACE(std::string(path) + " " + type + "." + field.name + " = \"" + value + "\"");
        Reopen();
        Component* component = component_of(path, type);
        Quiet();
        const DrawList before = Fresh();
        FieldSource source;
        source.text = value;
        LoadContext context("redraw");
        std::string error;
        if (!field.assign(*component, source, context, error)) continue;
        Step();
        const DrawList fresh = Fresh();
        if (Same(before, fresh)) continue;
        ++drawn_differently;
        EXPECT_TRUE(Same(shown, fresh)) << "the window shows an old frame";
      }
    }
  }
  EXPECT_GT(drawn_differently, 100) << "too few values changed the picture to tell";
}

}  // namespace
}  // namespace engine
