/*
 * Splits a script's paths between two models of the manager: those that begin with "settings." go
 * to its settings, the rest to its game data. Nothing is held here but the manager reference, and
 * Save is the step that asks the manager to write.
 */
#include "core/game_script_model.h"

#include "core/game_manager.h"
#include "core/model_json.h"
#include "core/model_paths.h"

namespace gigsmith {
namespace {

constexpr std::string_view kSettingsPrefix = "settings.";

// Searching back from position 0 can match only at the start, so "a.settings.b" counts as game
// data.
bool IsSettingsPath(const std::string& path) { return path.rfind(kSettingsPrefix, 0) == 0; }

}  // namespace

bool GameScriptModel::Get(const std::string& path, std::string& value, std::string& error) const {
  // The prefix is cut off first: "settings.quality_mode" is looked up as "quality_mode".
  if (IsSettingsPath(path))
    return GetSettingsValue(manager_.game_settings, path.substr(kSettingsPrefix.size()), value, error);
  return GetModelValue(manager_.game_data, path, value, error);
}

bool GameScriptModel::Set(const std::string& path, const std::string& value, std::string& error) {
  if (IsSettingsPath(path))
    return SetSettingsValue(manager_.game_settings, path.substr(kSettingsPrefix.size()), value, error);
  return SetModelValue(manager_.game_data, path, value, error);
}

std::string GameScriptModel::DumpJson() const { return GameModelToJson(manager_.game_data); }

// A script's save writes both files, as a new player's first settings change would.
void GameScriptModel::Save() {
  manager_.SaveGame();
  manager_.SaveSettings();
}

}  // namespace gigsmith
