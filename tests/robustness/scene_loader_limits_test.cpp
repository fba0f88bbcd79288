// Scene files that would make the loader build without end. The fuzzer found the first: a
// prefab placing itself three times built 3^16 objects before the depth limit stopped it.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"

namespace engine {
namespace {

class SceneLoaderLimitsTest : public ::testing::Test {
 protected:
  SceneLoaderLimitsTest() {
    loader.read_prefab = [this](const std::string& name, std::string& file, std::string& text, std::string& error) {
      const auto it = prefabs.find(name);
      if (it == prefabs.end()) return (error = "no prefab " + name), false;
      file = name + ".xml";
      text = it->second;
      return true;
    };
  }
  // The first error of loading a scene that places `prefab` once; "" when it loads.
  std::string FirstError(const std::string& prefab) {
    std::vector<std::string> errors;
    auto scene = loader.LoadFromText("Test", "<Scene><Instance prefab=\"" + prefab + "\" name=\"Root\"/></Scene>",
                                     "scene.xml", &engine.scenes(), errors);
    if (scene) return "";
    return errors.empty() ? "refused without a reason" : errors[0];
  }
  // A prefab NAME whose object holds `count` instances of CHILD (or nothing).
  static std::string Placing(const std::string& name, const std::string& child, int count) {
    std::string xml = "<Prefab><Object name=\"" + name + "\">";
    for (int i = 0; i < count; ++i) xml += "<Instance prefab=\"" + child + "\" name=\"N" + std::to_string(i) + "\"/>";
    return xml + "</Object></Prefab>";
  }

  Engine engine;
  SceneLoader loader{engine.types()};
  std::map<std::string, std::string> prefabs;
};

TEST_F(SceneLoaderLimitsTest, APrefabInsideItselfIsRefusedAtOnce) {
  prefabs["Offer"] = Placing("Offer", "Offer", 3);
  EXPECT_NE(FirstError("Offer").find("prefab \"Offer\" contains an instance of itself"), std::string::npos);
  // Also through another prefab.
  prefabs["Shelf"] = Placing("Shelf", "Box", 2);
  prefabs["Box"] = Placing("Box", "Shelf", 2);
  EXPECT_NE(FirstError("Shelf").find("prefab \"Shelf\" contains an instance of itself"), std::string::npos);
}

TEST_F(SceneLoaderLimitsTest, InstancesThatMultiplyBeyondTheObjectBudgetAreRefused) {
  // Ten of the next prefab on each of five levels: a hundred thousand objects.
  for (int level = 0; level < 5; ++level)
    prefabs["L" + std::to_string(level)] = Placing("L" + std::to_string(level), "L" + std::to_string(level + 1), 10);
  prefabs["L5"] = Placing("L5", "", 0);
  EXPECT_NE(FirstError("L0").find("the scene grows beyond 50000 objects"), std::string::npos);
  // Four levels (11,111 objects) stay within it.
  prefabs["L4"] = Placing("L4", "", 0);
  EXPECT_EQ(FirstError("L0"), "");
}

TEST_F(SceneLoaderLimitsTest, AChainOfDistinctPrefabsStopsAtTheDepthLimit) {
  for (int level = 0; level < 20; ++level)
    prefabs["C" + std::to_string(level)] = Placing("C" + std::to_string(level), "C" + std::to_string(level + 1), 1);
  prefabs["C20"] = Placing("C20", "", 0);
  EXPECT_NE(FirstError("C0").find("nests deeper than 16"), std::string::npos);
}

}  // namespace
}  // namespace engine
