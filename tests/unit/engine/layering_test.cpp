// The layers include only downwards, and only the SDL backend and the program see SDL.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;

// The layer of each top-level folder; a file may include project headers of its own layer or below.
int LayerOf(const std::string& folder) {
  static const std::map<std::string, int> layers = {
      {"engine/core", 0}, {"engine/ui", 0}, {"engine/sdl", 1}, {"services", 1}, {"core", 2},    {"simulation", 2},
      {"activities", 2},  {"business", 2},  {"scene", 3},      {"frontend", 3}, {"widgets", 3}, {"app", 4}};
  auto it = layers.find(folder);
  return it == layers.end() ? -1 : it->second;
}

std::string FolderOf(const std::string& relative) {
  const auto slash = relative.find('/');
  if (slash == std::string::npos) return "";
  const std::string top = relative.substr(0, slash);
  if (top != "engine") return top;
  const auto second = relative.find('/', slash + 1);
  return second == std::string::npos ? top : relative.substr(0, second);
}

TEST(LayeringTest, EveryProjectIncludePointsToTheSameLayerOrBelow) {
  const fs::path root = GIGSMITH_SOURCE_DIR;
  const std::regex include_re(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::vector<std::string> violations;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string relative = fs::relative(entry.path(), root).generic_string();
    const std::string folder = FolderOf(relative);
    const int layer = LayerOf(folder);
    if (layer < 0) continue;  // tests, tools, benchmarks
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      std::smatch m;
      if (!std::regex_search(line, m, include_re)) continue;
      const std::string header = m[1];
      const std::string where = relative + ":" + std::to_string(number) + " includes " + header;
      const bool sdl = header.rfind("SDL", 0) == 0;
      if (sdl && folder != "engine/sdl" && folder != "app") violations.push_back(where + " (SDL outside the backend)");
      const int target = LayerOf(FolderOf(header));
      if (target > layer || (folder == "engine/core" && FolderOf(header) == "engine/ui") ||
          ((folder == "engine/core" || folder == "engine/ui") && FolderOf(header) == "engine/sdl"))
        violations.push_back(where + " (a higher layer)");
    }
  }
  EXPECT_GT(files, 10);
  for (const auto& v : violations) ADD_FAILURE() << v;
}

}  // namespace
