#pragma once

#include <string>
#include <string_view>

#include "core/game_model.h"
#include "core/settings_model.h"

namespace gigsmith {

// The JSON text of the two saved roots, and their lenient reading (json_reader.h): false
// when the text is not one JSON object, and then `out` is left as it was.
std::string GameModelToJson(const GameModel& model);
bool GameModelFromJson(std::string_view text, GameModel& out);
std::string SettingsToJson(const SettingsModel& settings);
bool SettingsFromJson(std::string_view text, SettingsModel& out);

}  // namespace gigsmith
