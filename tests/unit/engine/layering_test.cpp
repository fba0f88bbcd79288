// The layers include only what they link. The layers, their folders and their links are the
// build's own (cmake/GigsmithLibraries.cmake writes them to gigsmith_layers.txt), so the table
// here can never disagree with the link graph.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A layer as the build declares it: its folders and what it links (layers and packages).
struct Layer {
  std::vector<std::string> folders;
  std::vector<std::string> links;
};
using LayerTable = std::map<std::string, Layer>;

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ';'))
    if (!item.empty()) items.push_back(item);
  return items;
}

// Lines "target<TAB>folders<TAB>links", lists separated by ';'.
LayerTable ParseTable(std::istream& in) {
  LayerTable table;
  std::string line;
  while (std::getline(in, line)) {
    const auto first = line.find('\t');
    if (first == std::string::npos) continue;
    const auto second = line.find('\t', first + 1);
    Layer& layer = table[line.substr(0, first)];
    layer.folders = SplitList(line.substr(first + 1, second - first - 1));
    if (second != std::string::npos) layer.links = SplitList(line.substr(second + 1));
  }
  return table;
}

class Layering {
 public:
  explicit Layering(LayerTable table) : table_(std::move(table)) {}

  // The layer whose folder holds a project path ("widgets/pc_item.h"), or "" for none.
  std::string LayerOf(const std::string& path) const {
    std::string best, best_folder;
    for (const auto& [name, layer] : table_)
      for (const std::string& folder : layer.folders)
        if (path.rfind(folder + "/", 0) == 0 && folder.size() > best_folder.size()) {
          best = name;
          best_folder = folder;
        }
    return best;
  }

  // Everything a layer reaches through its links, itself included.
  std::set<std::string> Reach(const std::string& layer) const {
    std::set<std::string> seen;
    std::vector<std::string> todo{layer};
    while (!todo.empty()) {
      const std::string next = todo.back();
      todo.pop_back();
      if (!seen.insert(next).second) continue;
      auto it = table_.find(next);
      if (it != table_.end()) todo.insert(todo.end(), it->second.links.begin(), it->second.links.end());
    }
    return seen;
  }

  // Why a file of `layer` may not include `header`, or "" when it may.
  std::string Refusal(const std::string& layer, const std::string& header) const {
    const std::set<std::string> reach = Reach(layer);
    if (header.rfind("SDL", 0) == 0) return reach.count("PkgConfig::SDL2") ? "" : "SDL without linking it";
    const std::string target = LayerOf(header);
    if (target.empty() || reach.count(target)) return "";
    return "a header of " + target + ", which " + layer + " does not link";
  }

  const LayerTable& table() const { return table_; }

 private:
  LayerTable table_;
};

LayerTable ReadBuildTable() {
  std::ifstream in(GIGSMITH_LAYER_TABLE);
  return ParseTable(in);
}

TEST(LayeringTest, TheRulesFollowTheLinksOfASmallTable) {
  std::istringstream text(
      "low\tbase\tpugixml::pugixml\n"
      "backend\tbase/sdl\tlow;PkgConfig::SDL2\n"
      "rules\tcore\tlow\n"
      "widgets\twidgets\trules\n"
      "scenes\tscene;frontend\twidgets\n");
  const Layering layering(ParseTable(text));
  EXPECT_EQ(layering.LayerOf("base/sdl/renderer.h"), "backend") << "the longest folder wins";
  EXPECT_EQ(layering.LayerOf("base/log.h"), "low");
  EXPECT_EQ(layering.LayerOf("frontend/menu.h"), "scenes");
  EXPECT_EQ(layering.LayerOf("gtest/gtest.h"), "");
  struct Case {
    const char* layer;
    const char* header;
    bool allowed;
  } cases[] = {
      {"scenes", "core/game_manager.h", true},  // through the widgets' link
      {"scenes", "frontend/menu.h", true},      // its own folders
      {"widgets", "scene/game_controller.h", false},
      {"widgets", "frontend/tutorial.h", false},
      {"rules", "base/sdl/renderer.h", false},  // a sibling layer, not linked
      {"low", "core/game_manager.h", false},
      {"rules", "SDL2/SDL.h", false},
      {"backend", "SDL2/SDL.h", true},
      {"scenes", "pugixml.hpp", true},  // no project folder: not the layers' business
  };
  for (const Case& c : cases)
    EXPECT_EQ(layering.Refusal(c.layer, c.header).empty(), c.allowed) << c.layer << " includes " << c.header;
}

TEST(LayeringTest, EveryProjectIncludeIsOfALayerTheFileLinks) {
  const Layering layering(ReadBuildTable());
  ASSERT_GE(layering.table().size(), 7u) << "the build's layer table " << GIGSMITH_LAYER_TABLE;
  // The widgets sit below the scenes, and the rules below both: the direction the game keeps.
  EXPECT_FALSE(layering.Reach("gigsmith_widgets").count("gigsmith_ui"));
  EXPECT_FALSE(layering.Reach("gigsmith_game").count("gigsmith_widgets"));
  EXPECT_FALSE(layering.Reach("gigsmith_game").count("PkgConfig::SDL2"));

  const fs::path root = GIGSMITH_SOURCE_DIR;
  const std::regex include_re(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  int files = 0;
  for (const auto& [name, layer] : layering.table()) {
    for (const std::string& folder : layer.folders) {
      if (!fs::exists(root / folder)) continue;
      for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        if (layering.LayerOf(relative) != name) continue;  // a nested folder of another layer
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
          std::smatch m;
          if (!std::regex_search(line, m, include_re)) continue;
          const std::string why = layering.Refusal(name, m[1]);
          if (!why.empty()) ADD_FAILURE() << relative << ":" << number << " includes " << m[1] << ": " << why;
        }
      }
    }
  }
  EXPECT_GT(files, 100);
}

}  // namespace
