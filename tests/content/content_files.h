// Loading of the shipped content for the content check: catalogue files, language
// documents, icon manifests and the list of art still awaited.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace content {

std::filesystem::path AssetsDir();
std::filesystem::path SourceDir();

// Parses a JSON file of assets/ ; a file that does not parse fails the calling test.
nlohmann::json ReadJson(const std::string& relative_path);

struct LanguageEntry {
  std::string key;
  std::string text;
};

struct LanguageDocument {
  bool parsed = false;
  std::string error;
  std::string root_name;
  std::string id;
  std::string display_name;
  std::vector<LanguageEntry> entries;

  const std::string* Find(const std::string& key) const;
  bool HasKeyOrStem(const std::string& token) const;  // a key, or the start of one
};

LanguageDocument ReadLanguage(const std::string& file_name);  // e.g. "en.xml"

// Every language document the game ships, in id order.
const std::vector<std::string>& LanguageFiles();

// Icon name to codepoint, from every assets/icons/*.manifest; duplicates are reported.
struct IconManifests {
  std::map<std::string, std::string> icons;
  std::vector<std::string> problems;
};
IconManifests ReadIconManifests();

// References listed in assets/catalogue/awaited.txt (art or icons not delivered yet).
std::set<std::string> ReadAwaited();

// Every string in a JSON tree, depth first.
void CollectStrings(const nlohmann::json& node, std::vector<std::string>& out);

// The quest keys the game counts; "wait_new_quests" marks the end of the chain and is never counted.
const std::vector<std::string>& CountedQuestKeys();
inline constexpr const char* kChainEndQuestKey = "wait_new_quests";

// The eight skill names, in the order of the skills catalogue.
const std::vector<std::string>& SkillNames();

}  // namespace content
