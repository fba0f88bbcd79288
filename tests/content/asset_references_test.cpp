// Every picture the catalogue names exists: drawn art under assets/, or a Twemoji icon
// named in an icon manifest; art and icons still being drawn are listed in awaited.txt.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "content_files.h"

namespace content {
namespace {

std::vector<std::string> CatalogueReferences() {
  std::vector<std::string> strings;
  CollectStrings(ReadJson("catalogue/catalogue.json"), strings);
  const nlohmann::json offers = ReadJson("catalogue/content.json");
  CollectStrings(offers, strings);
  const int logos = offers.value("LogoCount", 0);
  for (int i = 0; i < logos; ++i) {
    char path[64];
    std::snprintf(path, sizeof path, "art/logos/logo_%02d.svg", i);
    strings.emplace_back(path);
  }
  std::vector<std::string> references;
  for (const auto& s : strings) {
    if (s.rfind("art/", 0) == 0 || s.rfind("icon:", 0) == 0 || s.rfind("glyph:", 0) == 0) references.push_back(s);
  }
  return references;
}

TEST(AssetReferences, IconManifestsAreWellFormed) {
  const IconManifests manifests = ReadIconManifests();
  EXPECT_FALSE(manifests.icons.empty());
  for (const auto& problem : manifests.problems) ADD_FAILURE() << problem;
}

TEST(AssetReferences, EveryCatalogueReferenceIsDeliveredOrAwaited) {
  const IconManifests manifests = ReadIconManifests();
  const std::set<std::string> awaited = ReadAwaited();
  const std::vector<std::string> references = CatalogueReferences();
  ASSERT_FALSE(references.empty());
  for (const auto& ref : references) {
    if (awaited.count(ref)) continue;
    if (ref.rfind("art/", 0) == 0) {
      EXPECT_TRUE(std::filesystem::is_regular_file(AssetsDir() / ref)) << ref << " is neither in assets/ nor awaited";
    } else if (ref.rfind("icon:", 0) == 0) {
      EXPECT_TRUE(manifests.icons.count(ref.substr(5))) << ref << " is in no icon manifest and not awaited";
    } else {
      ADD_FAILURE() << ref << ": the catalogue uses no interface glyphs";
    }
  }
}

TEST(AssetReferences, AwaitedListNamesOnlyReferences) {
  for (const auto& line : ReadAwaited()) {
    EXPECT_TRUE(line.rfind("art/", 0) == 0 || line.rfind("icon:", 0) == 0) << "awaited.txt: " << line;
  }
}

// With the icon set installed (GIGSMITH_TWEMOJI_DIR names the folder of its .svg files),
// every manifest entry must name a file of that set.
TEST(AssetReferences, ManifestCodepointsExistInTheIconSet) {
  const char* folder = std::getenv("GIGSMITH_TWEMOJI_DIR");
  if (folder == nullptr || !std::filesystem::is_directory(folder)) {
    GTEST_SKIP() << "GIGSMITH_TWEMOJI_DIR does not name the installed icon set";
  }
  for (const auto& [name, codepoint] : ReadIconManifests().icons) {
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(folder) / (codepoint + ".svg")))
        << name << " " << codepoint;
  }
}

}  // namespace
}  // namespace content
