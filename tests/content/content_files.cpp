/*
 * Reads the shipped asset files into plain structures for the content tests. The readers go back
 * to the disk on each call, while the fixed lists of language files, quest keys and skill names
 * are built on first use and then shared by reference. Failures travel in two ways: bad JSON fails
 * the running test at once, but language documents and icon manifests carry their errors in the
 * result, where the caller has to look.
 */
#include "content_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <pugixml.hpp>
#include <regex>
#include <sstream>

namespace content {

std::filesystem::path AssetsDir() { return GIGSMITH_ASSETS_DIR; }
std::filesystem::path SourceDir() { return GIGSMITH_SOURCE_DIR; }

nlohmann::json ReadJson(const std::string& relative_path) {
  std::ifstream in(AssetsDir() / relative_path);
  EXPECT_TRUE(in.good()) << "cannot open assets/" << relative_path;
  // With exceptions off, a parse error gives a discarded value. It is replaced by an empty object
  // below, so callers can go on looking up fields.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  EXPECT_FALSE(doc.is_discarded()) << "assets/" << relative_path << " is not valid JSON";
  return doc.is_discarded() ? nlohmann::json::object() : doc;
}

// The first entry wins if a key occurs twice. The pointer leads into entries and is valid only
// while that list is unchanged.
const std::string* LanguageDocument::Find(const std::string& key) const {
  for (const auto& entry : entries) {
    if (entry.key == key) return &entry.text;
  }
  return nullptr;
}

bool LanguageDocument::HasKeyOrStem(const std::string& token) const {
  for (const auto& entry : entries) {
    // Compares only as many characters as the token has: "PC_EDU" matches the key
    // "PC_EDUCATION_HEAD_0", but a token longer than the key does not match it.
    if (entry.key.compare(0, token.size(), token) == 0) return true;
  }
  return false;
}

LanguageDocument ReadLanguage(const std::string& file_name) {
  LanguageDocument doc;
  pugi::xml_document xml;
  const auto path = AssetsDir() / "lang" / file_name;
  const pugi::xml_parse_result result = xml.load_file(path.c_str());
  // On failure parsed stays false and only error is filled, so callers must test parsed before
  // using the rest.
  if (!result) {
    doc.error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
    return doc;
  }
  doc.parsed = true;
  const pugi::xml_node root = xml.document_element();
  doc.root_name = root.name();
  // A missing attribute gives an empty string, not an error.
  doc.id = root.attribute("ID").value();
  doc.display_name = root.attribute("LANG").value();
  for (const pugi::xml_node child : root.children()) {
    // Skips comments and other nodes that are not elements.
    if (child.type() != pugi::node_element) continue;
    doc.entries.push_back({child.attribute("key").value(), child.text().get()});
  }
  return doc;
}

const std::vector<std::string>& LanguageFiles() {
  static const std::vector<std::string> files = {"en.xml", "ru.xml"};
  return files;
}

IconManifests ReadIconManifests() {
  IconManifests manifests;
  const auto folder = AssetsDir() / "icons";
  // Iterating over a missing folder would throw, so it yields an empty result instead.
  if (!std::filesystem::is_directory(folder)) return manifests;
  // Accepts a lower-case name, white space and hexadecimal groups joined by hyphens: "cat 1f408"
  // fits, "Cat 1F408" does not. White space at the end is allowed, which covers a carriage return.
  static const std::regex line_form(R"(^([a-z0-9_]+)\s+([0-9a-f]+(-[0-9a-f]+)*)\s*$)");
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".manifest") continue;
    std::ifstream in(file.path());
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      if (line.empty() || line[0] == '#') continue;
      std::smatch match;
      const std::string where = file.path().filename().string() + ":" + std::to_string(number);
      if (!std::regex_match(line, match, line_form)) {
        manifests.problems.push_back(where + " is not 'name codepoint': " + line);
        continue;
      }
      // The map is shared by all manifests, so a repeat in another file is found too. The first
      // codepoint is kept.
      if (!manifests.icons.emplace(match[1], match[2]).second) {
        manifests.problems.push_back(where + " names icon " + match[1].str() + " a second time");
      }
    }
  }
  return manifests;
}

std::set<std::string> ReadAwaited() {
  std::set<std::string> awaited;
  std::ifstream in(AssetsDir() / "catalogue" / "awaited.txt");
  std::string line;
  while (std::getline(in, line)) {
    // getline removes only the line feed; a carriage return left at the end would keep the entry
    // from matching any reference.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    awaited.insert(line);
  }
  return awaited;
}

void CollectStrings(const nlohmann::json& node, std::vector<std::string>& out) {
  if (node.is_string()) {
    out.push_back(node.get<std::string>());
  } else if (node.is_structured()) {
    // Iterating over an object visits its values, so key names are not collected: {"a": "x", "b":
    // ["y", 3]} gives x and y.
    for (const auto& child : node) CollectStrings(child, out);
  }
}

const std::vector<std::string>& CountedQuestKeys() {
  static const std::vector<std::string> keys = {
      "contract_complete", "education_complete", "research_complete",  "project_complete", "work_speedup",
      "ads_launched",      "day_ended",          "money_earn",         "level_up",         "eat_purchased",
      "happy_purchased",   "sleep_purchased",    "heal_purchased",     "comm_purchased",   "add_player_perk",
      "pc_upgraded",       "pc_tuned",           "pc_broken",          "pc_fixed",         "rpoints_taked",
      "team_hired",        "quests_complete",    "bar_item_purchased", "bonuses_used",     "events_completed",
      "fights_complete",   "viruses_killed",     "energizers_used"};
  return keys;
}

// The catalogue test compares this order with PerksDB position by position, so both must change
// together.
const std::vector<std::string>& SkillNames() {
  static const std::vector<std::string> names = {"speed",     "development", "design", "art",
                                                 "marketing", "management",  "apps",   "games"};
  return names;
}

}  // namespace content
