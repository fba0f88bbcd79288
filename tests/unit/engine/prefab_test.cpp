// Prefab instances: overrides win, '@' paths stay inside the instance, mistakes name their file.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"

namespace engine {
namespace {

class Label : public Component {
 public:
  static constexpr const char* kTypeName = "Label";
  static void Reflect(TypeBuilder<Label>& t) {
    t.Field("text", &Label::text).Field("size", &Label::size).Field("buddy", &Label::buddy).Op("Clear", &Label::Clear);
  }
  void Clear() { text.clear(); }
  std::string text;
  int size = 10;
  GameObject* buddy = nullptr;
};

class Offer : public Component {
 public:
  static constexpr const char* kTypeName = "Offer";
  static void Reflect(TypeBuilder<Offer>& t) {
    t.Field("price", &Offer::price).Field("title", &Offer::title).Field("onBuy", &Offer::on_buy);
  }
  double price = 0;
  Label* title = nullptr;
  EventBinding on_buy;
};

const std::map<std::string, std::string> kPrefabs = {
    {"Offer", R"(<Prefab>
  <Object name="Offer">
    <Offer price="100" title="@/Title">
      <onBuy target="@/Title" op="Label.Clear"/>
    </Offer>
    <Object name="Title"><Label text="Offer" buddy="@"/></Object>
  </Object>
</Prefab>)"},
    {"Shelf", R"(<Prefab>
  <Object name="Shelf">
    <Instance prefab="Offer" name="Left"><Set component="Offer" field="price" value="5"/></Instance>
    <Instance prefab="Offer" name="Right"/>
  </Object>
</Prefab>)"},
    {"Roster", R"(<Prefab>
  <Object name="Roster">
    <Offer title="@/A"><onBuy target="@/A" op="Label.Clear"/></Offer>
    <Object name="A"><Label buddy="@/B"/><Object name="B"/></Object>
  </Object>
</Prefab>)"},
    // A variant: the Offer with a badge of its own that points into the variant.
    {"SaleOffer", R"(<Prefab>
  <Instance prefab="Offer">
    <Set component="Offer" field="price" value="50"/>
    <Object name="Badge"><Label text="Sale" buddy="@/Title"/></Object>
  </Instance>
</Prefab>)"},
    {"Broken", "<Prefab>\n<Object name=\"B\">\n<Label colour=\"red\"/>\n</Object>\n</Prefab>"},
    {"Loop", "<Prefab><Object name=\"L\"><Instance prefab=\"Loop\" name=\"Again\"/></Object></Prefab>"},
};

class PrefabTest : public ::testing::Test {
 protected:
  PrefabTest() {
    engine.types().Add<Label>();
    engine.types().Add<Offer>();
    loader.read_prefab = [](const std::string& name, std::string& file, std::string& text, std::string& error) {
      auto it = kPrefabs.find(name);
      if (it == kPrefabs.end()) {
        error = "prefab file not found: " + name;
        return false;
      }
      file = name + ".xml";
      text = it->second;
      return true;
    };
  }
  std::unique_ptr<Scene> Load(const std::string& xml) {
    errors.clear();
    return loader.LoadFromText("Test", xml, "scene.xml", &engine.scenes(), errors);
  }

  Engine engine;
  SceneLoader loader{engine.types()};
  std::vector<std::string> errors;
};

TEST_F(PrefabTest, InstancesTakeOverridesAndKeepTheirReferencesInside) {
  auto scene = Load(R"(<Scene>
  <Object name="Shop">
    <Instance prefab="Offer" name="Cheap"><Set component="Offer" field="price" value="1"/></Instance>
    <Instance prefab="Offer" name="Dear" active="false">
      <Set path="Title" component="Label" field="text" value="Deluxe"/>
      <Transform position="3 0"/>
      <Object name="Badge"/>
    </Instance>
  </Object>
</Scene>)");
  ASSERT_TRUE(scene) << errors[0];
  auto* cheap = scene->Find("Shop/Cheap")->GetComponent<Offer>();
  auto* dear = scene->Find("Shop/Dear")->GetComponent<Offer>();
  EXPECT_EQ(cheap->price, 1.0);
  EXPECT_EQ(dear->price, 100.0);
  EXPECT_EQ(cheap->title->text, "Offer");
  EXPECT_EQ(dear->title->text, "Deluxe");
  EXPECT_EQ(cheap->title, scene->Find("Shop/Cheap/Title")->GetComponent<Label>()) << "'@' stays in its instance";
  EXPECT_EQ(cheap->title->buddy, scene->Find("Shop/Cheap"));
  EXPECT_FALSE(scene->Find("Shop/Dear")->activeSelf());
  EXPECT_EQ(scene->Find("Shop/Dear")->transform.local_position, (Vec3{3, 0, 0}));
  EXPECT_NE(scene->Find("Shop/Dear/Badge"), nullptr);
  cheap->on_buy.Invoke();
  EXPECT_EQ(cheap->title->text, "");
  EXPECT_EQ(dear->title->text, "Deluxe");
}

TEST_F(PrefabTest, AnEnclosingInstanceOverridesInsideNestedOnes) {
  auto scene = Load(R"(<Scene>
  <Instance prefab="Shelf" name="Shelf">
    <Set path="Left" component="Offer" field="price" value="7"/>
    <Set path="Right/Title" component="Label" field="size" value="30"/>
  </Instance>
</Scene>)");
  ASSERT_TRUE(scene) << errors[0];
  EXPECT_EQ(scene->Find("Shelf/Left")->GetComponent<Offer>()->price, 7.0) << "the outer value wins over the inner";
  EXPECT_EQ(scene->Find("Shelf/Right")->GetComponent<Offer>()->price, 100.0);
  EXPECT_EQ(scene->Find("Shelf/Right/Title")->GetComponent<Label>()->size, 30);
  EXPECT_EQ(scene->Find("Shelf/Left/Title")->GetComponent<Label>()->size, 10);
}

TEST_F(PrefabTest, AVariantAddsToItsBaseAndTakesTheScenesOverridesInsideIt) {
  auto scene = Load(R"(<Scene>
  <Instance prefab="SaleOffer" name="Left"/>
  <Instance prefab="SaleOffer" name="Right">
    <Set path="Title" component="Label" field="text" value="Last one"/>
    <Set path="Badge" component="Label" field="size" value="40"/>
  </Instance>
</Scene>)");
  ASSERT_TRUE(scene) << errors[0];
  EXPECT_EQ(scene->Find("Left")->GetComponent<Offer>()->price, 50.0) << "the variant's value wins over its base's";
  EXPECT_EQ(scene->Find("Left/Badge")->GetComponent<Label>()->buddy, scene->Find("Left/Title"))
      << "'@' in the variant's additions is the variant's root";
  EXPECT_EQ(scene->Find("Right/Title")->GetComponent<Label>()->text, "Last one") << "a scene reaches the base's parts";
  EXPECT_EQ(scene->Find("Right/Badge")->GetComponent<Label>()->size, 40) << "and the variant's own";
  EXPECT_EQ(scene->Find("Left/Title")->GetComponent<Label>()->text, "Offer");

  EXPECT_EQ(Load("<Scene>\n<Instance prefab=\"SaleOffer\" name=\"S\">\n"
                 "<Set path=\"Ghost\" component=\"Label\" field=\"text\" value=\"x\"/>\n</Instance>\n</Scene>"),
            nullptr);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("scene.xml:3: prefab \"SaleOffer\" has no Label.text at \"Ghost\""), std::string::npos)
      << errors[0];
}

TEST_F(PrefabTest, AnOverrideReplacesThePrefabsReferenceEvenWithNothing) {
  auto scene = Load(R"(<Scene>
  <Object name="Other"><Label/></Object>
  <Instance prefab="Roster" name="Cleared">
    <Set component="Offer" field="title" value=""/>
    <Set path="A" component="Label" field="buddy" value=""/>
  </Instance>
  <Instance prefab="Roster" name="Moved">
    <Set component="Offer" field="title" value="Other"/>
    <Set path="A" component="Label" field="buddy" value="Other"/>
  </Instance>
</Scene>)");
  ASSERT_TRUE(scene) << errors[0];
  EXPECT_EQ(scene->Find("Cleared")->GetComponent<Offer>()->title, nullptr);
  EXPECT_EQ(scene->Find("Cleared/A")->GetComponent<Label>()->buddy, nullptr);
  EXPECT_EQ(scene->Find("Moved")->GetComponent<Offer>()->title, scene->Find("Other")->GetComponent<Label>());
  EXPECT_EQ(scene->Find("Moved/A")->GetComponent<Label>()->buddy, scene->Find("Other"));
  EXPECT_EQ(scene->Find("Moved")->GetComponent<Offer>()->on_buy.calls.size(), 1u) << "untouched fields keep theirs";
}

TEST_F(PrefabTest, MistakesNameTheFileTheyAreIn) {
  struct Case {
    const char* what;
    const char* xml;
    const char* message;
  };
  const Case cases[] = {
      {"error inside the prefab", "<Scene>\n<Instance prefab=\"Broken\" name=\"B\"/>\n</Scene>",
       "Broken.xml:3: Label has no field \"colour\""},
      {"override of nothing",
       "<Scene>\n<Instance prefab=\"Offer\" name=\"O\">\n<Set path=\"Nope\" component=\"Label\" field=\"text\" "
       "value=\"x\"/>\n</Instance>\n</Scene>",
       "scene.xml:3: prefab \"Offer\" has no Label.text at \"Nope\""},
      {"missing prefab", "<Scene>\n\n<Instance prefab=\"Ghost\" name=\"G\"/>\n</Scene>",
       "scene.xml:3: prefab file not found: Ghost"},
      {"endless nesting", "<Scene><Instance prefab=\"Loop\" name=\"L\"/></Scene>", "contains an instance of itself"},
      {"'@' outside a prefab", "<Scene><Object name=\"X\"><Label buddy=\"@/Y\"/></Object></Scene>",
       "no object at path \"@/Y\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Load(c.xml), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
  }
}

TEST_F(PrefabTest, InstantiateBuildsAFreshCopyThatWakesWhenAdded) {
  auto scene = std::make_unique<Scene>("Test");
  GameObject* shop = scene->CreateRoot("Shop");
  engine.scenes().OpenScene(std::move(scene));
  auto first = loader.Instantiate("Offer", &engine.scenes(), errors);
  auto second = loader.Instantiate("Offer", &engine.scenes(), errors);
  ASSERT_TRUE(first && second);
  first->GetComponent<Offer>()->title->text = "changed";
  EXPECT_EQ(second->GetComponent<Offer>()->title->text, "Offer");
  GameObject* added = shop->AddChild(std::move(first));
  EXPECT_EQ(engine.scenes().Find("Shop/Offer"), added);
}

}  // namespace
}  // namespace engine
