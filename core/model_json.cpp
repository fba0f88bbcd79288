#include "core/model_json.h"

#include "core/json_reader.h"
#include "core/json_writer.h"

namespace gigsmith {

std::string GameModelToJson(const GameModel& model) {
  // A late game's model is some 12 KB; one allocation covers it.
  return json::ToJson(model, 16 * 1024);
}

bool GameModelFromJson(std::string_view text, GameModel& out) { return json::FromJson(text, out); }

std::string SettingsToJson(const SettingsModel& settings) { return json::ToJson(settings, 96); }

bool SettingsFromJson(std::string_view text, SettingsModel& out) { return json::FromJson(text, out); }

}  // namespace gigsmith
