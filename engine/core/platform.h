#pragma once

#include <string>
#include <vector>

namespace engine {

// What the game asks of the device: where its files live, which language the user reads,
// which graphics quality is in force and what platform it runs on.
class Platform {
 public:
  // The per-user folder for saves and preferences, without a trailing slash.
  static const std::string& PersistentDataPath();
  static void SetPersistentDataPath(std::string path);

  // The user's language as an ISO 639 code ("ru", "en", ...), read from LANGUAGE, LC_ALL,
  // LC_MESSAGES and LANG in that order; "en" when none is set.
  static std::string SystemLanguage();
  static void OverrideSystemLanguage(std::string code);  // tests and --lang

  // Quality levels are indices into the presets: 0 lowest, 2 highest.
  static int QualityLevel();
  static void SetQualityLevel(int level);
  static constexpr int kQualityLevels = 3;

  // "Linux", "Windows", "MacOS", "Android"...; overridable so tests can take a phone's path.
  static const std::string& Name();
  static void OverrideName(std::string name);

  // Folders searched for assets, in order (generated assets in the build tree, then sources).
  static void SetAssetRoots(std::vector<std::string> roots);
  static const std::vector<std::string>& AssetRoots();
  // The full path of an asset given relative to the assets folder, or "" when it is missing.
  static std::string FindAsset(const std::string& relative);

  // Gives the free parts of the heap back to the system, after work that leaves much of it
  // free (reading a scene, rasterising pictures): the C library keeps them otherwise.
  static void ReleaseFreeMemory();
};

// Parses a locale value such as "ru_RU.UTF-8" or "pt_BR:ru" to its first language code.
std::string LanguageCodeFromLocale(const std::string& value);

}  // namespace engine
