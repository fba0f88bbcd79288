// Every prefab is placed by a scene a player opens, or is on the short list of prefabs that
// only developer scenes place. A prefab nothing places is dead weight that drifts from the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The scenes a player opens: the loader at launch, the menu, the office.
const std::set<std::string> kPlayerScenes = {"Loader", "Menu", "GameScene"};
// Scenes for developers (previews, the gallery, the widgets' stage): they may place anything.
const std::set<std::string> kDeveloperScenes = {"Gallery", "OfficeStage", "PanelsPreview"};
// Prefabs only developer scenes place, each waiting for the feature that puts it in the game.
const std::set<std::string> kDeveloperPrefabs = {
    "panels/TeamSeat",  // a seat with its figures; the offices of the game seat theirs in world/Chair
};

fs::path Assets() { return fs::path(GIGSMITH_SOURCE_DIR) / "assets"; }

// The prefabs a scene or prefab file places by name.
std::set<std::string> PlacedBy(const fs::path& file) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_file(file.c_str())) << file;
  std::set<std::string> names;
  for (const pugi::xpath_node& node : doc.select_nodes("//Instance[@prefab]"))
    names.insert(node.node().attribute("prefab").value());
  return names;
}

// Every prefab reached from these scenes, through the prefabs they place.
std::set<std::string> Reached(const std::set<std::string>& scenes) {
  std::set<std::string> reached;
  std::vector<std::string> todo;
  for (const std::string& scene : scenes)
    for (const std::string& name : PlacedBy(Assets() / "scenes" / (scene + ".xml"))) todo.push_back(name);
  while (!todo.empty()) {
    const std::string name = todo.back();
    todo.pop_back();
    if (!reached.insert(name).second) continue;
    const fs::path file = Assets() / "prefabs" / (name + ".xml");
    if (fs::exists(file))
      for (const std::string& inner : PlacedBy(file)) todo.push_back(inner);
  }
  return reached;
}

TEST(PrefabReachTest, EveryPrefabIsInTheGameOrNamedAsADevelopersOne) {
  std::set<std::string> prefabs;
  for (const auto& entry : fs::recursive_directory_iterator(Assets() / "prefabs"))
    if (entry.path().extension() == ".xml")
      prefabs.insert(fs::relative(entry.path(), Assets() / "prefabs").replace_extension().generic_string());
  ASSERT_GT(prefabs.size(), 20u);

  for (const auto& entry : fs::directory_iterator(Assets() / "scenes")) {
    const std::string scene = entry.path().stem().string();
    EXPECT_TRUE(kPlayerScenes.count(scene) || kDeveloperScenes.count(scene))
        << "scenes/" << scene << ".xml: name it a player's scene or a developer's";
  }

  const std::set<std::string> in_game = Reached(kPlayerScenes);
  const std::set<std::string> anywhere = Reached(kDeveloperScenes);
  for (const std::string& name : prefabs) {
    if (in_game.count(name)) {
      EXPECT_FALSE(kDeveloperPrefabs.count(name)) << name << " is in the game now: take it off the developers' list";
      continue;
    }
    if (kDeveloperPrefabs.count(name)) {
      EXPECT_TRUE(anywhere.count(name)) << name << " is on the developers' list but no developer scene places it";
      continue;
    }
    ADD_FAILURE() << "prefabs/" << name << ".xml: no scene a player opens places it"
                  << (anywhere.count(name) ? " (only a developer scene does)" : " (nothing does)");
  }
  for (const std::string& name : in_game)
    EXPECT_TRUE(prefabs.count(name)) << "a scene places prefabs/" << name << ".xml, which does not exist";
}

}  // namespace
