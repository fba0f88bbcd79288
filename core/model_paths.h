#pragma once

#include <string>
#include <string_view>

#include "core/game_model.h"
#include "core/settings_model.h"

namespace gigsmith {

// A model field by its save-file key path, as scripts and tools address it:
// "player_info.money", "team.members[0].power", "work_info.currentContract.contractType.index".
// A list also answers "length". Scalars read and write as plain text (numbers in their
// shortest exact form); a record or a list reads as its JSON and is written from JSON.
bool GetModelValue(const GameModel& model, std::string_view path, std::string& value, std::string& error);
bool SetModelValue(GameModel& model, std::string_view path, std::string_view value, std::string& error);
bool GetSettingsValue(const SettingsModel& settings, std::string_view path, std::string& value, std::string& error);
bool SetSettingsValue(SettingsModel& settings, std::string_view path, std::string_view value, std::string& error);

}  // namespace gigsmith
