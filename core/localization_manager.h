#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace gigsmith {

struct TextKeyValue {
  std::string key;
  std::string value;
};

// One language table, read from one language document.
struct Language {
  std::string languageString;  // the display name
  int languageID = 0;
  std::vector<TextKeyValue> textKeyValueList;  // in document order

  // The first entry of a key, or nullptr.
  const std::string* Find(std::string_view key) const;
  // Builds the lookup of the first entries; a list changed since is searched entry by entry.
  void Index();

 private:
  std::map<std::string, std::size_t, std::less<>> first_;
  std::size_t indexed_ = 0;
};

// The language tables and the current language. Lives beside the manager for the whole run
// (on the manager's object in the loader scene, which survives every scene change).
//
// Language documents: root `Language` with the attributes `ID` (a decimal id) and `LANG` (the
// display name); every child element is one entry, its attribute `key` the key and its text
// the value. A document that is not well-formed, lacks ID or LANG, or has an ID that is not a
// number is reported with its file and skipped; an entry without `key` is reported and skipped.
class LocalizationManager : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LocalizationManager";
  static void Reflect(engine::TypeBuilder<LocalizationManager>& type);

  static constexpr const char* kUndefined = "Undefined";

  static LocalizationManager* Instance() { return instance; }

  // The text of a key in the current language; "Undefined" when no table of that language has it.
  std::string GetText(std::string_view key) const;
  // The text of a key in the current language, or null when no table of that language has it.
  const std::string* FindText(std::string_view key) const;
  // What a missing text shows wherever a player could see it: the key itself, which says what
  // is missing, never "Undefined"; each missing key is logged once (a warning) while any table
  // is loaded. `locale` may be null (no manager yet).
  static std::string TextOrKey(const LocalizationManager* locale, std::string_view key);
  // Switches the language and raises OnLocaleChanged. An id with no table is refused (with a
  // warning) while any table is loaded, so the game never falls into "Undefined" everywhere.
  void SetLocalizationID(int id);

  bool HasLanguage(int id) const { return FindLanguage(id) != nullptr; }
  // The first table of a language, or nullptr: the settings panel's display name comes from here.
  const Language* FindLanguage(int id) const;

  // Reads `languageFiles` (asset paths such as "lang/en.xml", or absolute paths) once.
  void LoadLanguageFiles();
  // Parses one document; false (with the reasons in `problems`) when it must be skipped.
  // Entries without `key` are reported in `problems` too, but do not fail the document.
  static bool ParseDocument(const std::string& xml, const std::string& file, Language& out,
                            std::vector<std::string>& problems);

  int currentLanguageID = 0;
  std::vector<std::string> languageFiles;
  std::vector<Language> languages;

  using LocaliziationIDChanged = Handler;
  Event OnLocaleChanged;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static LocalizationManager* instance;
  // "<language>:<key>" already reported missing: a label refreshed every frame must not flood
  // the log.
  mutable std::set<std::string, std::less<>> reported_missing_;
  bool loaded_ = false;
};

}  // namespace gigsmith
