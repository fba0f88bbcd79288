// Prefab instances: overrides win, '@' paths stay inside the instance, mistakes name their file.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/operation_ref.h"
#include "engine/core/scene_loader.h"

namespace engine {
namespace {

class Label : public Component {
 public:
  static constexpr const char* kTypeName = "Label";
  static void Reflect(TypeBuilder<Label>& t) {
    // The names given here are those the markup uses: text, size and buddy as attributes or in a
    // Set, and Clear as the op "Label.Clear".
    t.Field("text", &Label::text).Field("size", &Label::size).Field("buddy", &Label::buddy).Op("Clear", &Label::Clear);
  }
  void Clear() { text.clear(); }
  std::string text;
  // This default is what a Label keeps when neither its prefab nor an override sets the size; a
  // test below relies on the 10.
  int size = 10;
  GameObject* buddy = nullptr;
};

class Offer : public Component {
 public:
  static constexpr const char* kTypeName = "Offer";
  static void Reflect(TypeBuilder<Offer>& t) {
    // price and title are read from attributes, onBuy from a nested element that names a target
    // and an operation.
    t.Field("price", &Offer::price).Field("title", &Offer::title).Field("onBuy", &Offer::on_buy);
  }
  double price = 0;
  // The markup gives the path of an object, such as "@/Title", and the field receives the Label
  // component found on it.
  Label* title = nullptr;
  EventBinding on_buy;
};

// A desk card that asks the scene's controller to hire for its seat, by a typed call.
class Desk : public Component {
 public:
  static constexpr const char* kTypeName = "Desk";
  static void Reflect(TypeBuilder<Desk>& t) { t.Field("seat", &Desk::seat).Field("boss", &Desk::hire); }
  int seat = 0;
  // The operation's name and argument type are fixed here in code, so the markup's boss attribute
  // supplies only the object that is to receive the call.
  OperationRef<int> hire{"Hire"};
};

// Two features of one controller object; Staff and Office both answer to "Hire".
class Staff : public Component {
 public:
  static constexpr const char* kTypeName = "Staff";
  static void Reflect(TypeBuilder<Staff>& t) { t.Op("Hire", &Staff::Hire); }
  // Keeps the argument, so a test can tell that the call arrived here and with which seat.
  void Hire(int seat) { hired.push_back(seat); }
  std::vector<int> hired;
};
class Office : public Component {
 public:
  static constexpr const char* kTypeName = "Office";
  static void Reflect(TypeBuilder<Office>& t) { t.Op("Hire", &Office::Hire).Op("Buy", &Office::Buy); }
  // Does nothing by design: with the same name and argument type as Staff's Hire, it is there to
  // make a bare "Hire" ambiguous. Buy has no such twin.
  void Hire(int) {}
  void Buy(std::string) {}
};
class Clerk : public Component {
 public:
  static constexpr const char* kTypeName = "Clerk";
  static void Reflect(TypeBuilder<Clerk>& t) { t.Op("Hire", &Clerk::Hire); }
  // Takes text where Desk's call passes an int, which gives the tests an operation with the right
  // name but the wrong arguments.
  void Hire(std::string) {}
};

const std::map<std::string, std::string> kPrefabs = {
    {"Desk", "<Prefab>\n<Object name=\"Desk\">\n<Desk seat=\"3\" boss=\"Boss\"/>\n</Object>\n</Prefab>"},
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
    // A type has to be registered before any markup that names it is loaded, so the fixture does
    // it for all tests.
    engine.types().Add<Label>();
    engine.types().Add<Offer>();
    engine.types().Add<Desk>();
    engine.types().Add<Staff>();
    engine.types().Add<Office>();
    engine.types().Add<Clerk>();
    // Serves prefabs from the map instead of the disk. The file name it returns, "Broken.xml" for
    // Broken, is the one that error messages carry; on failure, its error text is reported with
    // the place of the Instance element in front.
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
    // Emptied on every load, so errors[0] belongs to the latest one even when a test loads several
    // scenes.
    errors.clear();
    return loader.LoadFromText("Test", xml, "scene.xml", &engine.scenes(), errors);
  }

  // Must stay above loader, which is built from this engine's type registry.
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
  // Both instances come from the same prefab with price 100. Only Cheap overrides it, so Dear must
  // still have 100, and the text set on Dear must not show up in Cheap.
  EXPECT_EQ(cheap->price, 1.0);
  EXPECT_EQ(dear->price, 100.0);
  EXPECT_EQ(cheap->title->text, "Offer");
  EXPECT_EQ(dear->title->text, "Deluxe");
  EXPECT_EQ(cheap->title, scene->Find("Shop/Cheap/Title")->GetComponent<Label>()) << "'@' stays in its instance";
  EXPECT_EQ(cheap->title->buddy, scene->Find("Shop/Cheap"));
  EXPECT_FALSE(scene->Find("Shop/Dear")->activeSelf());
  // The position was given as "3 0", and the coordinate left out is 0.
  EXPECT_EQ(scene->Find("Shop/Dear")->transform.local_position, (Vec3{3, 0, 0}));
  EXPECT_NE(scene->Find("Shop/Dear/Badge"), nullptr);
  // The prefab's onBuy targets "@/Title", so the call must clear the title of Cheap and leave the
  // one in Dear alone.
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
  // Three values compete for this price: 100 in Offer, 5 set by Shelf and 7 set by the scene. The
  // outermost one counts.
  EXPECT_EQ(scene->Find("Shelf/Left")->GetComponent<Offer>()->price, 7.0) << "the outer value wins over the inner";
  // The Set for Left must not leak to its sibling: Right has no price override on any level and
  // keeps the 100 of Offer.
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
  // SaleOffer sets 50 over the 100 of Offer, and the scene adds no price for Left.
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
  // An empty value is an override too: it clears the reference, both for a field that holds a
  // component and for one that holds an object.
  EXPECT_EQ(scene->Find("Cleared")->GetComponent<Offer>()->title, nullptr);
  EXPECT_EQ(scene->Find("Cleared/A")->GetComponent<Label>()->buddy, nullptr);
  // Without '@' the path starts at the scene, so an instance can be pointed at something outside
  // itself. The same "Other" gives this field the object's Label and buddy the object itself.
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
    // Looks for the expected text anywhere in the message, since two of the rows give only a part
    // of it, without file and line.
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
  }
}

TEST_F(PrefabTest, ATypedCallIsBoundWhenTheSceneLoadsOrTheLoadFailsNamingFileAndOperation) {
  // Puts the given components on Boss, beside a Desk instance whose prefab names Boss as its
  // receiver. Each case then differs only in who can answer Hire.
  const auto scene_with = [](const std::string& boss) {
    return "<Scene>\n<Object name=\"Boss\">" + boss + "</Object>\n<Instance prefab=\"Desk\" name=\"D\"/>\n</Scene>";
  };
  auto scene = Load(scene_with("<Office/><Staff/>"));
  EXPECT_EQ(scene, nullptr) << "two features answer to Hire";

  scene = Load(scene_with("<Staff/>"));
  ASSERT_TRUE(scene) << errors.front();
  // The call returns true when it was delivered. The 3 that Staff records is the argument passed
  // here, not the seat stored in the Desk.
  EXPECT_TRUE(scene->Find("D")->GetComponent<Desk>()->hire(3));
  EXPECT_EQ(scene->Find("Boss")->GetComponent<Staff>()->hired, std::vector<int>{3});

  // The same Office is refused beside Staff and accepted alone, so what counts is how many
  // components answer, not which. The row with an empty message is the one that must load.
  struct Case {
    const char* what;
    const char* boss;
    const char* message;
  } cases[] = {
      {"two features", "<Office/><Staff/>",
       "needs Hire(int): object \"Boss\" has the operation Hire on both Office and Staff: name one, as "
       "\"Office.Hire\""},
      {"other arguments", "<Clerk/>", "needs Hire(int): the operation Hire takes other arguments"},
      {"one feature answers", "<Office/>", ""},
      {"none at all", "", "needs Hire(int): object \"Boss\" has no operation Hire"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto loaded = Load(scene_with(c.boss));
    if (*c.message == '\0') {
      EXPECT_TRUE(loaded);
      continue;
    }
    EXPECT_EQ(loaded, nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Desk.xml:3: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
  }
}

TEST_F(PrefabTest, ABareOperationTwoFeaturesAnswerToIsRefusedAndTheTypedNameIsTaken) {
  // The '%' is a placeholder for the operation's name. The argument "1" suits both signatures, as
  // an int for Hire and as text for Buy, so only the name decides the outcome.
  const std::string scene = R"(<Scene><Object name="Boss"><Office/><Staff/></Object>
    <Object name="Button"><Offer><onBuy target="Boss" op="%" arg="1"/></Offer></Object></Scene>)";
  const auto with = [&scene](const std::string& op) {
    // Works on a copy, so the placeholder is still there for the next call.
    std::string text = scene;
    return text.replace(text.find('%'), 1, op);
  };
  EXPECT_EQ(Load(with("Hire")), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("has the operation Hire on both Office and Staff"), std::string::npos) << errors[0];
  // Naming the component settles which Hire is meant, so the same scene now loads.
  EXPECT_TRUE(Load(with("Staff.Hire")));
  EXPECT_TRUE(Load(with("Buy"))) << "an operation only one of them has";
}

TEST_F(PrefabTest, AnUnboundCallIsLoggedAndDoesNothing) {
  // The override empties the receiver. This is allowed at load time, unlike a receiver that lacks
  // the operation, and so the call has to cope with it.
  auto scene = Load(
      R"(<Scene><Instance prefab="Desk" name="D"><Set component="Desk" field="boss" value=""/></Instance></Scene>)");
  ASSERT_TRUE(scene) << errors.front();
  std::vector<std::string> logged;
  // Subscribed after the load, so the list can hold only what the call itself logs.
  auto subscription =
      Log::Subscribe([&logged](const std::string& message, const std::string&, LogType) { logged.push_back(message); });
  // The call returns false, so a caller can tell that nobody received it.
  EXPECT_FALSE(scene->Find("D")->GetComponent<Desk>()->hire(1));
  EXPECT_EQ(logged, std::vector<std::string>{"No object is set to receive Hire"});
}

TEST_F(PrefabTest, InstantiateBuildsAFreshCopyThatWakesWhenAdded) {
  auto scene = std::make_unique<Scene>("Test");
  GameObject* shop = scene->CreateRoot("Shop");
  // Only ownership moves to the engine and the scene stays where it is in memory, so shop remains
  // valid.
  engine.scenes().OpenScene(std::move(scene));
  // The copies belong to the caller and are in no scene until they are added to one.
  auto first = loader.Instantiate("Offer", &engine.scenes(), errors);
  auto second = loader.Instantiate("Offer", &engine.scenes(), errors);
  ASSERT_TRUE(first && second);
  // A change to one copy must not reach the other, which shows that they share neither the Label
  // nor the prefab's text.
  first->GetComponent<Offer>()->title->text = "changed";
  EXPECT_EQ(second->GetComponent<Offer>()->title->text, "Offer");
  // The parent takes over ownership and first is empty from here on, so the object is used through
  // the returned pointer.
  GameObject* added = shop->AddChild(std::move(first));
  // Instantiate was given no name for the object, so it is found under the one from the prefab,
  // "Offer".
  EXPECT_EQ(engine.scenes().Find("Shop/Offer"), added);
}

}  // namespace
}  // namespace engine
