// Scene files: fields, references and bindings are wired; every mistake names file and line.
#include "engine/core/scene_loader.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

// Carries one field for each kind of value the tests put in XML: text, numbers, a bool, a colour,
// pointers found by path, lists and an event binding.
class Panel : public Component {
 public:
  static constexpr const char* kTypeName = "Panel";
  // The names given here are what the XML must use: field names match attributes or child
  // elements, and operation names match the op attribute, alone or as Panel.Add.
  static void Reflect(TypeBuilder<Panel>& t) {
    t.Field("title", &Panel::title)
        .Field("count", &Panel::count)
        .Field("ratio", &Panel::ratio)
        .Field("visible", &Panel::visible)
        .Field("tint", &Panel::tint)
        .Field("target", &Panel::target)
        .Field("peer", &Panel::peer)
        .Field("items", &Panel::items)
        .Field("prices", &Panel::prices)
        .Field("onPress", &Panel::on_press)
        .Op("Add", &Panel::Add)
        .Op("Rename", &Panel::Rename)
        .Op("Reset", &Panel::Reset);
  }
  void Add(int n) { count += n; }
  // Takes two parameters of different types so that a test can check argument count, conversion
  // and position separately.
  void Rename(std::string name, bool loud) { title = loud ? name + "!" : name; }
  void Reset() { count = 0; }

  std::string title;
  int count = 0;
  float ratio = 0.0f;
  bool visible = false;
  Color tint;
  GameObject* target = nullptr;
  Panel* peer = nullptr;
  std::vector<GameObject*> items;
  std::vector<double> prices;
  EventBinding on_press;
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  // Panel must be registered before any Load, because the loader looks up component elements in
  // this registry.
  SceneLoaderTest() { engine.types().Add<Panel>(); }

  // Clears the errors first, so that after each call the list holds only what that load reported.
  // The text is always labelled test.xml, the prefix the expected messages carry.
  std::unique_ptr<Scene> Load(const std::string& xml, const std::string& name = "Test") {
    errors.clear();
    SceneLoader loader(engine.types());
    return loader.LoadFromText(name, xml, "test.xml", &engine.scenes(), errors);
  }

  Engine engine;
  std::vector<std::string> errors;
};

TEST_F(SceneLoaderTest, FillsFieldsResolvesPathsAndBindsCalls) {
  // The panel refers to Canvas/A and Canvas/B before either object appears in the text, so paths
  // can only be resolved once the whole tree exists.
  auto scene = Load(R"(<Scene>
  <Object name="Canvas">
    <Transform position="1 2" scale="2 2"/>
    <Panel title="Hello" count="3" ratio="0.5" visible="true" tint="#ff000080" target="Canvas/A" peer="Canvas/B"
           prices="1.5; 2; 1e6">
      <List name="items"><Item>Canvas/A</Item><Item value="Canvas/B"/></List>
      <onPress target="Canvas/B" op="Panel.Add" arg="5"/>
      <onPress target="Canvas/B" op="Reset"/>
    </Panel>
    <Object name="A" active="false"/>
    <Object name="B"><Panel/></Object>
  </Object>
</Scene>)");
  ASSERT_TRUE(scene) << (errors.empty() ? "" : errors[0]);
  GameObject* canvas = scene->Find("Canvas");
  auto* panel = canvas->GetComponent<Panel>();
  EXPECT_EQ(panel->title, "Hello");
  EXPECT_EQ(panel->count, 3);
  EXPECT_FLOAT_EQ(panel->ratio, 0.5f);
  EXPECT_TRUE(panel->visible);
  // The last two hex digits, 80, are the alpha: 128 of 255.
  EXPECT_NEAR(panel->tint.a, 128.0f / 255.0f, 1e-6);
  // The file gives only two numbers for each vector. The missing z becomes 0 for a position but 1
  // for a scale, so a flat scale does not squash the object.
  EXPECT_EQ(canvas->transform.local_position, (Vec3{1, 2, 0}));
  EXPECT_EQ(canvas->transform.local_scale, (Vec3{2, 2, 1}));
  EXPECT_EQ(panel->target, scene->Find("Canvas/A"));
  EXPECT_FALSE(panel->target->activeSelf());
  auto* peer = scene->Find("Canvas/B")->GetComponent<Panel>();
  EXPECT_EQ(panel->peer, peer);
  // The first item gives its path as element text and the second as a value attribute; both forms
  // must work and keep their order.
  EXPECT_EQ(panel->items, (std::vector<GameObject*>{scene->Find("Canvas/A"), scene->Find("Canvas/B")}));
  EXPECT_EQ(panel->prices, (std::vector<double>{1.5, 2.0, 1e6}));

  // Starting from 7, Add makes 12 and Reset then makes 0. In the reverse order the count would end
  // at 5, so the final 0 proves the order.
  peer->count = 7;
  panel->on_press.Invoke();
  EXPECT_EQ(peer->count, 0) << "both calls ran, in document order";
}

// One row of the table: a label for the test trace, a scene with a single mistake, and the text
// its error must contain.
struct BadScene {
  const char* what;
  const char* xml;
  const char* message;  // expected in the one error
};

TEST_F(SceneLoaderTest, EveryMistakeIsReportedWithFileLineAndWhatWasExpected) {
  const BadScene cases[] = {
      {"unknown field", "<Scene>\n<Object name=\"X\">\n<Panel titel=\"a\"/>\n</Object>\n</Scene>",
       "test.xml:3: Panel has no field \"titel\""},
      {"unknown type", "<Scene>\n<Object name=\"X\">\n\n<Pannel/>\n</Object>\n</Scene>",
       "test.xml:4: unknown component type \"Pannel\""},
      {"bad value", "<Scene>\n<Object name=\"X\">\n<Panel count=\"three\"/>\n</Object>\n</Scene>",
       "test.xml:3: Panel.count: expected int, found \"three\""},
      {"broken path", "<Scene>\n<Object name=\"X\">\n<Panel target=\"X/Missing\"/>\n</Object>\n</Scene>",
       "test.xml:3: no object at path \"X/Missing\""},
      {"wrong component",
       "<Scene>\n<Object name=\"X\">\n<Panel peer=\"X/Y\"/>\n<Object name=\"Y\"/>\n</Object>\n</Scene>",
       "test.xml:3: reference \"X/Y\": the object has no component of the expected type"},
      {"unknown operation",
       "<Scene>\n<Object name=\"X\">\n<Panel>\n<onPress target=\"X\" "
       "op=\"Panel.Nope\"/>\n</Panel>\n</Object>\n</Scene>",
       "test.xml:4: object \"X\" has no operation Panel.Nope"},
      {"bad argument",
       "<Scene>\n<Object name=\"X\">\n<Panel>\n<onPress target=\"X\" op=\"Add\" "
       "arg=\"x\"/>\n</Panel>\n</Object>\n</Scene>",
       "test.xml:4: Add: argument 1 \"x\" is not a int"},
      {"not well-formed", "<Scene>\n<Object name=\"X\">\n</Scene>", "test.xml:3: not well-formed XML"},
  };
  for (const BadScene& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Load(c.xml), nullptr);
    // Exactly one error means that a mistake sets off no follow-up messages; it also guards the
    // access to errors[0] below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
  }
}

TEST_F(SceneLoaderTest, AllErrorsOfAFileAreReportedAtOnce) {
  // Three independent mistakes: the unknown fields a and b, and the unknown type Nope. The loader
  // has to carry on after each one to count them all.
  EXPECT_EQ(Load("<Scene><Object name=\"X\"><Panel a=\"1\" b=\"2\"/><Nope/></Object></Scene>"), nullptr);
  EXPECT_EQ(errors.size(), 3u);
}

class Counter : public Component {
 public:
  static constexpr const char* kTypeName = "Counter";
  static void Reflect(TypeBuilder<Counter>&) {}
  // Static, so the count can still be read after the components themselves are gone.
  static int destroyed;

 protected:
  void OnDestroy() override { ++destroyed; }
};
int Counter::destroyed = 0;

TEST_F(SceneLoaderTest, ALoadReplacesTheOpenScenesAtTheEndOfTheFrameAndPersistentObjectsSurvive) {
  engine.types().Add<Counter>();
  // Stands in for scene files by building the XML from the name: First gets a root called
  // FirstRoot with one Counter. The name Broken fails with a null scene and an error text.
  engine.scenes().SetSceneFactory([this](const std::string& name, std::string& error) -> std::unique_ptr<Scene> {
    if (name == "Broken") {
      error = "broken on purpose";
      return nullptr;
    }
    return Load("<Scene><Object name=\"" + name + "Root\"><Counter/></Object></Scene>", name);
  });
  ASSERT_TRUE(engine.scenes().LoadSceneNow("First"));
  GameObject* keeper = engine.scenes().activeScene()->CreateRoot("Keeper");
  engine.scenes().DontDestroyOnLoad(keeper);
  // Set to zero once the first scene is open, so that only destructions caused by the next load
  // are counted.
  Counter::destroyed = 0;

  engine.scenes().LoadScene("Second");
  EXPECT_EQ(engine.scenes().activeSceneName(), "First") << "a load waits for the end of the frame";
  engine.RunFrame(0.1f);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Second");
  // The one destroyed is the Counter on FirstRoot. Keeper was created in the same scene but is
  // still found at the same address below.
  EXPECT_EQ(Counter::destroyed, 1);
  EXPECT_EQ(engine.scenes().Find("Keeper"), keeper);
  EXPECT_EQ(engine.scenes().Find("FirstRoot"), nullptr);

  engine.scenes().LoadScene("Broken");
  engine.RunFrame(0.1f);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Second") << "a scene that fails to load replaces nothing";
  EXPECT_NE(engine.scenes().Find("SecondRoot"), nullptr);
}

TEST_F(SceneLoaderTest, OperationsAreCalledByNameWithTextArguments) {
  auto scene = Load("<Scene><Object name=\"X\"><Panel/></Object></Scene>");
  ASSERT_TRUE(scene);
  GameObject* x = scene->Find("X");
  std::string error;
  // The bare name is enough to find the operation. The result also holds the component that owns
  // it, which invoke needs as its target.
  FoundOperation op = FindOperation(*x, "Rename", error);
  ASSERT_NE(op.operation, nullptr);
  EXPECT_TRUE(op.operation->invoke(*op.component, {"Bob", "true"}, error));
  EXPECT_EQ(x->GetComponent<Panel>()->title, "Bob!");
  // A wrong argument count is refused as a whole; no default is filled in for the missing bool.
  EXPECT_FALSE(op.operation->invoke(*op.component, {"Bob"}, error));
  EXPECT_EQ(error, "takes 2 argument(s), 1 given");
  // Here the count is right but the second text does not convert; the message numbers arguments
  // from 1.
  EXPECT_FALSE(op.operation->invoke(*op.component, {"Bob", "maybe"}, error));
  EXPECT_EQ(error, "argument 2 \"maybe\" is not a bool");
}

}  // namespace
}  // namespace engine
