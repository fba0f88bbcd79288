// Every language key the game asks for exists in every language document: the fixed keys
// of the rules and scenes, the keys built from the catalogue, and the keys that code and
// scene and prefab files spell out.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "content_files.h"

namespace content {
namespace {

using nlohmann::json;

// Keys the rules and panels ask for by their fixed names.
const std::vector<std::string>& FixedKeys() {
  // The list is built on the first call and handed out by reference, so callers share one copy. A
  // key that the rules start to ask for by a fixed name has to be added here by hand, since
  // FixedKeysOfTheRulesExist looks up nothing beyond this list and the ranges it builds itself.
  static const std::vector<std::string> keys = {"NOTY_TITLE",
                                                "NOTY_TEXT",
                                                "ON",
                                                "OFF",
                                                "HIGH",
                                                "MEDIUM",
                                                "LOW",
                                                "DAY",
                                                "DAYS",
                                                "PTS",
                                                "EDUCATION",
                                                "RESEARCH_HEADLINE",
                                                "CONTRACT_END_0",
                                                "CONTRACT_END_1",
                                                "AVAILABLE_FROM",
                                                "AVAILABLE_FROM2",
                                                "ALREADY_PURCHASED",
                                                "RES_DESC_ITEM0",
                                                "RES_DESC_ITEM1",
                                                "RES_DESC_ITEM2",
                                                "TEAM_PFX0",
                                                "TEAM_PFX1",
                                                "TEAM_PFX2",
                                                "EMPLOYER_STATE0",
                                                "EMPLOYER_STATE1",
                                                "EMPLOYER_STATE2",
                                                "INVEST_PREFIX",
                                                "INCONF_PART0",
                                                "INCONF_PART1",
                                                "INCONF_PART2",
                                                "INCONF_PART3",
                                                "BUSINESS_BUY0",
                                                "BUSINESS_BUY1",
                                                "CONSULT_SUB0",
                                                "CONSULT_SUB1",
                                                "WELCOME_HEAD",
                                                "WELCOME_TEXT",
                                                "WELCOME_BUTTON",
                                                "PRIVACY_HEAD",
                                                "PRIVACY_TEXT",
                                                "PRIVACY_BUTTON"};
  return keys;
}

// Both ends are included: the stem "MENU_HINT" with 0 and 10 gives eleven keys, MENU_HINT0 to
// MENU_HINT10. When last is below first the loop does not run and the result is empty, which
// CatalogueKeys relies on for empty arrays.
std::vector<std::string> NumberedKeys(const std::string& stem, int first, int last) {
  std::vector<std::string> keys;
  for (int i = first; i <= last; ++i) keys.push_back(stem + std::to_string(i));
  return keys;
}

// Repeats the naming scheme by which entries of the two catalogue files map to language keys. Some
// keys are a stem plus the position in an array, others are a prefix plus a type, and the rest
// stand in the data as they are. A key may end up in the list twice; that only repeats its lookup.
std::vector<std::string> CatalogueKeys() {
  const json catalogue = ReadJson("catalogue/catalogue.json");
  const json offers = ReadJson("catalogue/content.json");
  std::vector<std::string> keys;
  auto append = [&keys](const std::vector<std::string>& more) { keys.insert(keys.end(), more.begin(), more.end()); };
  // The last index is the size less one, so a catalogue of 12 components needs COM_0 to COM_11.
  // The size becomes an int before the subtraction: an empty array then gives -1 and no keys,
  // where the unsigned size would wrap round to a huge number.
  append(NumberedKeys("COM_", 0, static_cast<int>(catalogue["Components"].size()) - 1));
  append(NumberedKeys("THEMES_PRJ", 0, static_cast<int>(catalogue["Themes"].size()) - 1));
  append(NumberedKeys("PC_DETAIL_0_", 0, static_cast<int>(catalogue["PC_Monitors"].size()) - 1));
  append(NumberedKeys("PC_DETAIL_1_", 0, static_cast<int>(catalogue["PC_Blocks"].size()) - 1));
  // These names must match the fields of the JSON letter for letter, odd spelling included. The
  // catalogue is const, so operator[] cannot add an absent field and requires it to be there.
  for (const char* field : {"Platforms", "Genres", "Techologies", "Other"}) {
    for (const json& item : catalogue[field]) {
      // Name is taken as a language key only when this flag is set; for other items it is not
      // looked up.
      if (item["NameFromLocale"].get<bool>()) keys.push_back(item["Name"].get<std::string>());
    }
  }
  for (const json& quest : catalogue["QuestsDB"]) keys.push_back("QUESTI_" + quest["type"].get<std::string>());
  for (const auto& key : CountedQuestKeys()) keys.push_back("QUESTI_" + key);
  for (const json& course : offers["Courses"]) {
    keys.push_back(course["HeadlineKey"].get<std::string>());
    keys.push_back(course["DescKey"].get<std::string>());
  }
  for (const json& food : offers["FridgeOffers"]) {
    keys.push_back(food["HeadlineText"].get<std::string>());
    keys.push_back(food["DescText"].get<std::string>());
  }
  return keys;
}

// Reports each absent key on its own, so one run lists them all; source only labels the message.
// The ASSERT leaves this helper, not the calling test: after a document that does not parse, the
// remaining languages are skipped for this list, but the test goes on to its next list.
void ExpectInEveryLanguage(const std::vector<std::string>& keys, const std::string& source) {
  for (const auto& file : LanguageFiles()) {
    const LanguageDocument doc = ReadLanguage(file);
    ASSERT_TRUE(doc.parsed) << file << ": " << doc.error;
    for (const auto& key : keys) EXPECT_NE(doc.Find(key), nullptr) << file << " lacks " << key << " (" << source << ")";
  }
}

TEST(KeyUsage, FixedKeysOfTheRulesExist) {
  ExpectInEveryLanguage(FixedKeys(), "fixed key");
  ExpectInEveryLanguage(NumberedKeys("MENU_HINT", 0, 10), "menu hints");
  // Candidate names: 0 to 25 for appearance 2, 26 to 50 for appearances 0 and 1.
  ExpectInEveryLanguage(NumberedKeys("TEAM_NAME_", 0, 50), "team names");
  std::vector<std::string> pages;
  // Pages 0 to 13 need a head and a text each, 28 keys in all.
  for (int page = 0; page < 14; ++page) {
    pages.push_back("TUTORIAL_HEAD_" + std::to_string(page));
    pages.push_back("TUTORIAL_TEXT_" + std::to_string(page));
  }
  ExpectInEveryLanguage(pages, "tutorial pages");
}

TEST(KeyUsage, KeysBuiltFromTheCatalogueExist) { ExpectInEveryLanguage(CatalogueKeys(), "catalogue"); }

// Quoted upper-case tokens of the language key families ("UI_CONTRACT_TAKE") in code and
// scene and prefab files must be keys, or the stem of keys that code completes ("MENU_HINT" + n).
TEST(KeyUsage, KeysSpelledOutInCodeAndScenesExist) {
  // The first language alone supplies the key families. That is enough as long as the documents
  // hold the same keys, which the LanguageDocuments tests check.
  const LanguageDocument reference = ReadLanguage(LanguageFiles().front());
  ASSERT_TRUE(reference.parsed) << reference.error;
  std::set<std::string> families;
  for (const auto& entry : reference.entries) {
    // A family is the part up to and including the first underscore, so UI_CONTRACT_TAKE gives
    // "UI_". A key without an underscore, such as DAYS, forms no family and is not searched for in
    // the sources.
    const auto underscore = entry.key.find('_');
    if (underscore != std::string::npos) families.insert(entry.key.substr(0, underscore + 1));
  }
  // Matches a whole quoted token that has an underscore inside and ends in a letter or digit.
  // "TEAM_NAME_" with its trailing underscore is therefore passed over, and so is "ON". The raw
  // string needs its own delimiter because the pattern itself contains a closing parenthesis
  // followed by a quote.
  const std::regex token(R"re("([A-Z][A-Z0-9]*_[A-Z0-9_]*[A-Z0-9])")re");
  const char* folders[] = {"app",      "core",    "simulation", "activities", "business",      "scene",
                           "frontend", "widgets", "services",   "engine",     "assets/scenes", "assets/prefabs"};
  for (const char* folder : folders) {
    const auto root = SourceDir() / folder;
    if (!std::filesystem::is_directory(root)) continue;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
      const auto ext = file.path().extension();
      if (!file.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp" && ext != ".xml")) continue;
      std::ifstream in(file.path());
      std::stringstream text;
      text << in.rdbuf();
      // The regex iterator keeps positions into this string, so it must be a named variable that
      // outlives the loop.
      const std::string content = text.str();
      for (auto it = std::sregex_iterator(content.begin(), content.end(), token); it != std::sregex_iterator(); ++it) {
        const std::string candidate = (*it)[1];
        // Other upper-case strings are dropped here. The pattern guarantees an underscore, so find
        // cannot fail.
        if (!families.count(candidate.substr(0, candidate.find('_') + 1))) continue;
        // A reflected field or operation named like a key family ("PC_UI") is not a key, in
        // code nor where a scene sets it on a prefab instance (field="PC_UI").
        const auto at = static_cast<std::size_t>(it->position(0));
        // Takes the six characters in front of the opening quote, or fewer near the start of the
        // file: a match at offset 4 yields the first four. Six is the length of both "Field(" and
        // "field=", so a longer marker would need a wider window. The marker must touch the quote;
        // a space between them makes the token count as a key.
        const std::string before = content.substr(at >= 6 ? at - 6 : 0, at >= 6 ? 6 : at);
        if (before == "Field(" || before == "field=" || before.ends_with("Op(")) continue;
        for (const auto& language : LanguageFiles()) {
          const LanguageDocument doc = ReadLanguage(language);
          EXPECT_TRUE(doc.HasKeyOrStem(candidate)) << language << " lacks " << candidate << ", used in "
                                                   << std::filesystem::relative(file.path(), SourceDir());
        }
      }
    }
  }
}

}  // namespace
}  // namespace content
