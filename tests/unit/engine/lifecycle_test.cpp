// The component lifecycle and activation rules, with a scene of recording components.
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

// Points to the running test's call list and is null between tests, so a Recorder that gets a
// callback then records nothing.
std::vector<std::string>* g_calls = nullptr;

// Writes each engine callback to the shared list as tag.callback, such as "a.Awake". One list for
// all recorders is what lets a test compare the order of calls across objects.
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update(float) override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

 private:
  void Note(const char* what) {
    if (g_calls != nullptr) g_calls->push_back(tag_ + "." + what);
  }
  std::string tag_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // Each test gets its own fixture and so an empty list, which must be in place before a scene is
  // opened.
  void SetUp() override { g_calls = &calls; }
  // Runs before the fixture's members are destroyed, so callbacks made while the engine is torn
  // down are left out.
  void TearDown() override { g_calls = nullptr; }

  // A scene "Test" with Root(a) / Child(b), opened by the caller.
  std::unique_ptr<Scene> MakeScene(bool child_active = true) {
    auto scene = std::make_unique<Scene>("Test");
    GameObject* root = scene->CreateRoot("Root");
    root->AddComponent<Recorder>("a");
    GameObject* child = root->CreateChild("Child");
    // Set before the scene is opened, so an inactive child has not been awake when the test
    // starts.
    child->SetActive(child_active);
    child->AddComponent<Recorder>("b");
    return scene;
  }

  // Declared before engine and therefore destroyed after it: the list outlives the components that
  // could write to it.
  std::vector<std::string> calls;
  Engine engine;
};

TEST_F(LifecycleTest, OpeningASceneAwakesAndEnablesInTreeOrderThenStartsBeforeTheFirstUpdate) {
  engine.scenes().OpenScene(MakeScene());
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  calls.clear();
  // Two frames are needed to show that Start comes once. In the first, each component gets Start
  // and Update together, so a.Update runs before b.Start, and code in Update can't count on later
  // components having started.
  engine.RunFrame(0.1f);
  engine.RunFrame(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.Update", "b.Start", "b.Update", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationAndGetNoUpdate) {
  Scene* scene = engine.scenes().OpenScene(MakeScene(/*child_active=*/false));
  engine.RunFrame(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
  calls.clear();

  GameObject* child = scene->Find("Root/Child");
  child->SetActive(true);
  // Awake and OnEnable run inside SetActive, without a frame. Start is not among them.
  EXPECT_EQ(calls, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
  calls.clear();
  child->SetActive(false);
  child->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"b.OnDisable", "b.OnEnable"})) << "Awake runs once only";
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndActiveInHierarchyFollows) {
  Scene* scene = engine.scenes().OpenScene(MakeScene());
  GameObject* root = scene->Find("Root");
  GameObject* child = scene->Find("Root/Child");
  // The calls made on opening are dropped, so the list below holds only what the deactivation
  // causes.
  calls.clear();
  root->SetActive(false);
  // The child's own flag is untouched by its parent. Whether it is active in the hierarchy depends
  // on its ancestors too, and that is what decides about callbacks and updates.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "b.OnDisable"}));
  calls.clear();
  engine.RunFrame(0.1f);
  EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  Scene* scene = engine.scenes().OpenScene(MakeScene());
  engine.RunFrame(0.1f);
  calls.clear();
  // The object is only marked here: no callback runs yet, but searches already skip it.
  engine.Destroy(scene->Find("Root"));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(scene->Find("Root"), nullptr) << "a doomed object is no longer found";
  engine.RunFrame(0.1f);
  // Children go before their parents, each disabled before it is destroyed. No Update appears, so
  // doomed objects take no further part in the frame that removes them.
  EXPECT_EQ(calls, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_TRUE(scene->roots().empty());
}

TEST_F(LifecycleTest, FindWalksPathsOfNames) {
  Scene* scene = engine.scenes().OpenScene(MakeScene());
  GameObject* grandchild = scene->Find("Root/Child")->CreateChild("Leaf");
  EXPECT_EQ(scene->Find("Root/Child/Leaf"), grandchild);
  // A search from the scene starts with the root's name, while one from an object starts with its
  // children and leaves out its own name.
  EXPECT_EQ(scene->Find("Root")->Find("Child/Leaf"), grandchild);
  EXPECT_EQ(scene->Find("Root/Nope"), nullptr);
  EXPECT_EQ(grandchild->Path(), "Root/Child/Leaf");
}

TEST_F(LifecycleTest, ADisabledComponentGetsNoUpdateButItsObjectStaysActive) {
  Scene* scene = engine.scenes().OpenScene(MakeScene());
  auto* b = scene->Find("Root/Child")->GetComponent<Recorder>();
  engine.RunFrame(0.1f);
  calls.clear();
  b->SetEnabled(false);
  engine.RunFrame(0.1f);
  // The list has no b.Update, while a goes on as before: disabling one component does not touch
  // the others.
  EXPECT_EQ(calls, (std::vector<std::string>{"b.OnDisable", "a.Update"}));
}

TEST_F(LifecycleTest, ThePauseReachesEveryComponentOfTheActiveObjectsPersistentFirstAndOnlyOnAChange) {
  Scene* scene = engine.scenes().OpenScene(MakeScene(/*child_active=*/false));
  GameObject* manager = scene->CreateRoot("Manager");
  manager->AddComponent<Recorder>("m");
  // Manager was created after Root, so its place at the head of the list below comes from being
  // persistent, not from its age.
  engine.scenes().DontDestroyOnLoad(manager);
  GameObject* other = scene->CreateRoot("Other");
  // Only the component is disabled and its object stays active, in contrast to Child, whose whole
  // object is inactive.
  other->AddComponent<Recorder>("d")->SetEnabled(false);
  engine.RunFrame(0.1f);
  calls.clear();

  engine.SetApplicationPaused(true);
  // Repeats the same value, so it must add nothing to the list: three entries are expected, not
  // six.
  engine.SetApplicationPaused(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"m.Pause", "a.Pause", "d.Pause"}))
      << "the persistent manager first; an inactive object is not told, a disabled component is; told once";
  EXPECT_TRUE(engine.application_paused());
  calls.clear();
  engine.SetApplicationPaused(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"m.Resume", "a.Resume", "d.Resume"}));
}

}  // namespace
}  // namespace engine
