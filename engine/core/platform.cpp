/*
 * Holds the process-wide device settings in one function-local static that setters fill and
 * getters read. Language comes from an override or, failing that, from the environment on each
 * call. Assets are looked up on disk in the configured roots on every request.
 */
#include "engine/core/platform.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

struct PlatformState {
  std::string data_path = ".";
  // Empty until overridden, which tells "ask the environment" apart from a chosen code.
  std::optional<std::string> language;
  int quality = 2;
  std::string name = "Linux";
  std::vector<std::string> asset_roots;
};

PlatformState& State() {
  static PlatformState state;
  return state;
}

}  // namespace

std::string LanguageCodeFromLocale(const std::string& value) {
  std::string code;
  for (char c : value) {
    // Stops at the first separator, so "pt_BR:ru" gives "pt".
    if (c == '_' || c == '.' || c == '@' || c == ':' || c == '-') break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // "C.UTF-8" names no language; the empty result lets SystemLanguage try the next variable.
  if (code == "c" || code == "posix") return "";
  return code;
}

const std::string& Platform::PersistentDataPath() { return State().data_path; }

void Platform::SetPersistentDataPath(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // The trimming keeps a lone "/", so the root folder does not turn into an empty path.
  State().data_path = std::move(path);
}

std::string Platform::SystemLanguage() {
  if (State().language) return *State().language;
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (value == nullptr || *value == '\0') continue;
    std::string code = LanguageCodeFromLocale(value);
    if (!code.empty()) return code;
  }
  return "en";
}

void Platform::OverrideSystemLanguage(std::string code) { State().language = std::move(code); }

int Platform::QualityLevel() { return State().quality; }

void Platform::SetQualityLevel(int level) {
  // Out-of-range levels are clamped: -1 becomes 0 and 7 becomes 2.
  if (level < 0) level = 0;
  if (level >= kQualityLevels) level = kQualityLevels - 1;
  State().quality = level;
}

const std::string& Platform::Name() { return State().name; }

void Platform::OverrideName(std::string name) { State().name = std::move(name); }

void Platform::SetAssetRoots(std::vector<std::string> roots) { State().asset_roots = std::move(roots); }

const std::vector<std::string>& Platform::AssetRoots() { return State().asset_roots; }

std::string Platform::FindAsset(const std::string& relative) {
  std::error_code ec;
  for (const std::string& root : State().asset_roots) {
    std::filesystem::path candidate = std::filesystem::path(root) / relative;
    // The first root with a regular file wins, so root order decides between copies. With the
    // error code, a failed check counts as not found instead of throwing.
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
  }
  return "";
}

void Platform::ReleaseFreeMemory() {
#if defined(__GLIBC__)
  // Zero asks for no spare room at the top of the heap; without glibc the function does nothing.
  malloc_trim(0);
#endif
}

}  // namespace engine
