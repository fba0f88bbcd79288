// The interface changes the game only through the manager's actions: no file of the scene
// controllers, the front end or the widgets names the model's field or calls the raw money,
// rockets, experience and needs operations. The interface reads the model through
// GameManager::Model(), which is const, so the compiler refuses a write through it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace gigsmith {
namespace {

namespace fs = std::filesystem;

TEST(ModelAccessTest, TheInterfaceChangesTheGameOnlyThroughActions) {
  const std::regex forbidden(
      R"(\bgame_data\b|\bconst_cast\b|(->|\.)\s*(AddMoney|AddDiamonds|AddExp|AddPlayerState)\s*\()");
  std::string found;
  for (const char* folder : {"scene", "frontend", "widgets"}) {
    const fs::path root = fs::path(GIGSMITH_SOURCE_DIR) / folder;
    ASSERT_TRUE(fs::is_directory(root)) << root;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number)
        if (std::regex_search(line, forbidden))
          found += fs::relative(entry.path(), GIGSMITH_SOURCE_DIR).string() + ":" + std::to_string(number) + ": " +
                   line + "\n";
    }
  }
  EXPECT_TRUE(found.empty()) << "call the manager's action (CanX/X) instead of writing the model:\n" << found;
}

}  // namespace
}  // namespace gigsmith
