// The language documents: well formed, one entry per key, the same keys in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content_files.h"

namespace content {
namespace {

// An empty text counts as blank too, because all_of is true for an empty range. The parameter is
// unsigned char because isspace is undefined for negative values, which the bytes of Cyrillic
// UTF-8 text would be where char is signed.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

TEST(LanguageDocuments, ParseWithTheirIdsAndDisplayNames) {
  struct Expected {
    const char* file;
    const char* id;
    const char* name;
  };
  // The rows are written out instead of taken from LanguageFiles(), so a further language needs a
  // row here before its id and name are checked.
  for (const Expected& expected : {Expected{"en.xml", "0", "English"}, Expected{"ru.xml", "1", "Русский"}}) {
    const LanguageDocument doc = ReadLanguage(expected.file);
    ASSERT_TRUE(doc.parsed) << expected.file << ": " << doc.error;
    EXPECT_EQ(doc.root_name, "Language") << expected.file;
    EXPECT_EQ(doc.id, expected.id) << expected.file;
    EXPECT_EQ(doc.display_name, expected.name) << expected.file;
    EXPECT_FALSE(doc.entries.empty()) << expected.file;
  }
}

TEST(LanguageDocuments, EveryEntryHasAKeyAndAText) {
  for (const auto& file : LanguageFiles()) {
    const LanguageDocument doc = ReadLanguage(file);
    ASSERT_TRUE(doc.parsed) << file << ": " << doc.error;
    std::set<std::string> seen;
    for (size_t i = 0; i < doc.entries.size(); ++i) {
      const LanguageEntry& entry = doc.entries[i];
      EXPECT_FALSE(entry.key.empty()) << file << ": entry " << i << " has no key";
      // insert gives false in second when the key was already there, so the later of two equal
      // entries is the one reported.
      EXPECT_TRUE(seen.insert(entry.key).second) << file << ": key " << entry.key << " appears twice";
      EXPECT_FALSE(IsBlank(entry.text)) << file << ": key " << entry.key << " has no text";
      // The word is refused anywhere in a text, in this exact case, so a real text cannot use it
      // either.
      EXPECT_EQ(entry.text.find("Undefined"), std::string::npos) << file << ": " << entry.key;
    }
  }
}

// Compares each document with the first one in both directions, since a one-way check would miss
// surplus keys, and then compares the order. The first document is also compared with itself,
// which does no harm.
TEST(LanguageDocuments, HoldTheSameKeysInTheSameOrder) {
  const LanguageDocument reference = ReadLanguage(LanguageFiles().front());
  ASSERT_TRUE(reference.parsed) << reference.error;
  for (const auto& file : LanguageFiles()) {
    const LanguageDocument doc = ReadLanguage(file);
    ASSERT_TRUE(doc.parsed) << file << ": " << doc.error;
    for (const auto& entry : reference.entries) {
      EXPECT_NE(doc.Find(entry.key), nullptr) << file << " lacks " << entry.key;
    }
    for (const auto& entry : doc.entries) {
      EXPECT_NE(reference.Find(entry.key), nullptr)
          << file << " has " << entry.key << " that " << LanguageFiles().front() << " lacks";
    }
    // The lengths may differ when keys are missing, and the loops above have reported those. Only
    // the shared length is compared, to stay inside both lists.
    const size_t common = std::min(doc.entries.size(), reference.entries.size());
    for (size_t i = 0; i < common; ++i) {
      if (doc.entries[i].key != reference.entries[i].key) {
        ADD_FAILURE() << file << ": entry " << i << " is " << doc.entries[i].key << " where " << LanguageFiles().front()
                      << " has " << reference.entries[i].key;
        // One missing entry shifts all that follow, so only the first difference is reported. With
        // A, B, C as the reference and A, C in the document, entry 1 is C where B is expected.
        break;
      }
    }
  }
}

// Texts glued to numbers or names by the game ("Pay " + "$25,000" + " for shares of " + ...)
// need their spaces at the joins, in every language.
TEST(LanguageDocuments, FragmentsKeepTheSpacesAtTheirJoins) {
  struct Fragment {
    const char* key;
    bool space_before;
    bool space_after;
  };
  // INCONF_PART1 is joined on both sides and so needs both spaces. A false flag means that side is
  // not checked, not that a space is forbidden there.
  const Fragment fragments[] = {
      {"INCONF_PART0", false, true}, {"INCONF_PART1", true, true},    {"INCONF_PART2", false, true},
      {"INCONF_PART3", true, false}, {"INVEST_PREFIX", true, false},  {"CONSULT_SUB0", false, true},
      {"CONSULT_SUB1", true, false}, {"AVAILABLE_FROM", false, true},
  };
  for (const auto& file : LanguageFiles()) {
    const LanguageDocument doc = ReadLanguage(file);
    ASSERT_TRUE(doc.parsed) << file << ": " << doc.error;
    for (const Fragment& fragment : fragments) {
      const std::string* text = doc.Find(fragment.key);
      ASSERT_NE(text, nullptr) << file << " lacks " << fragment.key;
      // front and back are undefined on an empty string, so the test has to stop here.
      ASSERT_FALSE(text->empty());
      if (fragment.space_before) {
        EXPECT_EQ(text->front(), ' ') << file << ": " << fragment.key;
      }
      if (fragment.space_after) {
        EXPECT_EQ(text->back(), ' ') << file << ": " << fragment.key;
      }
    }
  }
}

}  // namespace
}  // namespace content
