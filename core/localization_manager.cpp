/*
 * Turns XML language documents into key and text tables and answers lookups in the current
 * language. Awake claims the single instance and loads the documents: each is located, read,
 * parsed into a Language and indexed before it joins `languages`. A lookup goes from TextOrKey or
 * GetText through FindText, which picks the tables of currentLanguageID, to Language::Find. A
 * document that fails is logged and skipped, and the others still load.
 */
#include "core/localization_manager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <pugixml.hpp>

#include "engine/core/engine.h"
#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"

namespace gigsmith {
namespace {

int LineOf(const std::string& text, std::ptrdiff_t offset) {
  if (offset < 0) return 0;
  const auto end = text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// An absolute path is used as it stands only when it names a regular file; otherwise the asset
// search decides. The error_code overload turns a failing file check into false instead of an
// exception.
std::string ResolveDocument(const std::string& file) {
  std::error_code ec;
  if (std::filesystem::path(file).is_absolute() && std::filesystem::is_regular_file(file, ec)) return file;
  return engine::Platform::FindAsset(file);
}

}  // namespace

LocalizationManager* LocalizationManager::instance = nullptr;

const std::string* Language::Find(std::string_view key) const {
  // The index counts as stale when the list's size differs from the one Index recorded. The scan
  // then returns the first match in order, the same entry the index would give.
  if (indexed_ != textKeyValueList.size() || (indexed_ == 0 && first_.empty())) {
    for (const TextKeyValue& entry : textKeyValueList)
      if (entry.key == key) return &entry.value;
    return nullptr;
  }
  auto it = first_.find(key);
  return it == first_.end() ? nullptr : &textKeyValueList[it->second].value;
}

void Language::Index() {
  first_.clear();
  // emplace leaves an existing key alone, so a duplicate key keeps its earliest position.
  // Positions are stored rather than pointers, so they still hold after a Language is moved into
  // `languages`.
  for (std::size_t i = 0; i < textKeyValueList.size(); ++i) first_.emplace(textKeyValueList[i].key, i);
  indexed_ = textKeyValueList.size();
}

void LocalizationManager::Reflect(engine::TypeBuilder<LocalizationManager>& type) {
  type.Field("languageFiles", &LocalizationManager::languageFiles)
      .Field("currentLanguageID", &LocalizationManager::currentLanguageID)
      .Op("SetLocalizationID", &LocalizationManager::SetLocalizationID);
}

void LocalizationManager::Awake() {
  // The first one stays, like the manager beside it; a later copy only reads nothing.
  if (instance == nullptr) instance = this;
  if (instance != this) return;
  engine::Scenes().DontDestroyOnLoad(gameObject());
  LoadLanguageFiles();
}

void LocalizationManager::OnDestroy() {
  // A duplicate that is destroyed must not clear the pointer to the instance in use.
  if (instance == this) instance = nullptr;
}

// The checks go from the outside in: well-formed XML, root name, both attributes, numeric ID.
// `out` is written only after all of them pass, so a refused document leaves it as it was.
bool LocalizationManager::ParseDocument(const std::string& xml, const std::string& file, Language& out,
                                        std::vector<std::string>& problems) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    problems.push_back("Языковой файл \"" + file + "\" не читается как XML, строка " +
                       std::to_string(LineOf(xml, parsed.offset)) + ": " + parsed.description() + ". Файл пропущен.");
    return false;
  }
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "Language") {
    problems.push_back("Языковой файл \"" + file + "\": корневой элемент должен называться Language, а не \"" +
                       root.name() + "\". Файл пропущен.");
    return false;
  }
  const pugi::xml_attribute id = root.attribute("ID");
  const pugi::xml_attribute lang = root.attribute("LANG");
  if (!id || !lang) {
    problems.push_back("Языковой файл \"" + file + "\": у элемента Language нет атрибута " + (id ? "LANG" : "ID") +
                       ". Файл пропущен.");
    return false;
  }
  const std::string_view id_text = id.value();
  int language_id = 0;
  const auto result = std::from_chars(id_text.data(), id_text.data() + id_text.size(), language_id);
  // The number must fill the whole attribute: "12a" stops at the a and is refused, as are "+1", "
  // 1" and a value too large for int, while "-1" passes.
  if (id_text.empty() || result.ec != std::errc() || result.ptr != id_text.data() + id_text.size()) {
    problems.push_back("Языковой файл \"" + file + "\": ID \"" + std::string(id_text) + "\" не число. Файл пропущен.");
    return false;
  }
  out = Language{};
  out.languageID = language_id;
  out.languageString = lang.value();
  for (const pugi::xml_node entry : root.children()) {
    // Text placed directly under the root is a child node too, but not an entry.
    if (entry.type() != pugi::node_element) continue;
    const pugi::xml_attribute key = entry.attribute("key");
    // This tests for the attribute's presence, not its content: key="" is stored under the empty
    // key.
    if (!key) {
      problems.push_back("Языковой файл \"" + file + "\", строка " + std::to_string(LineOf(xml, entry.offset_debug())) +
                         ": элемент <" + entry.name() + "> без атрибута key пропущен.");
      continue;
    }
    out.textKeyValueList.push_back({key.value(), entry.text().get()});
  }
  out.Index();
  return true;
}

void LocalizationManager::LoadLanguageFiles() {
  if (loaded_) return;
  // Set before any file is read, so a second call adds no duplicate tables and does not retry
  // files that failed.
  loaded_ = true;
  for (const std::string& file : languageFiles) {
    const std::string path = ResolveDocument(file);
    const auto text = path.empty() ? std::nullopt : engine::ReadWholeFile(path);
    if (!text) {
      engine::Log::Error("Языковой файл \"" + file + "\" не найден. Файл пропущен.");
      continue;
    }
    Language language;
    std::vector<std::string> problems;
    const bool ok = ParseDocument(*text, file, language, problems);
    // Logged whatever the result, since an accepted document may still have skipped entries to
    // report.
    for (const std::string& problem : problems) engine::Log::Error(problem);
    if (ok) languages.push_back(std::move(language));
  }
}

const Language* LocalizationManager::FindLanguage(int id) const {
  for (const Language& language : languages)
    if (language.languageID == id) return &language;
  return nullptr;
}

const std::string* LocalizationManager::FindText(std::string_view key) const {
  // Several tables may share one id: a key missing from the first is looked for in the next, and
  // load order decides between duplicates. The returned pointer points into `languages` and is
  // valid only while those tables stay unchanged.
  for (const Language& language : languages) {
    if (language.languageID != currentLanguageID) continue;
    if (const std::string* value = language.Find(key)) return value;
  }
  return nullptr;
}

std::string LocalizationManager::GetText(std::string_view key) const {
  const std::string* value = FindText(key);
  return value != nullptr ? *value : std::string(kUndefined);
}

std::string LocalizationManager::TextOrKey(const LocalizationManager* locale, std::string_view key) {
  if (locale == nullptr) return std::string(key);
  if (const std::string* value = locale->FindText(key)) return *value;
  // The second member of insert's result is true only for a new pair, so key "ok" in language 2 is
  // recorded as "2:ok" and warned about once. The check for tables comes first, so a miss before
  // loading is not recorded and can still be reported later.
  if (!locale->languages.empty() &&
      locale->reported_missing_.insert(std::to_string(locale->currentLanguageID) + ":" + std::string(key)).second)
    engine::Log::Warning("Нет текста для ключа \"" + std::string(key) + "\" на языке " +
                         std::to_string(locale->currentLanguageID) + ".");
  return std::string(key);
}

void LocalizationManager::SetLocalizationID(int id) {
  // While no table is loaded there is nothing to check against, so any id is taken.
  if (!languages.empty() && !HasLanguage(id)) {
    engine::Log::Warning("Язык " + std::to_string(id) + " не загружен; остаётся язык " +
                         std::to_string(currentLanguageID) + ".");
    return;
  }
  currentLanguageID = id;
  // Raised after the id is stored, so listeners that fetch texts get the new language. It is
  // raised for the id already in use as well.
  OnLocaleChanged.Raise();
}

}  // namespace gigsmith
