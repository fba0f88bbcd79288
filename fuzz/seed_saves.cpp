// Writes the save-file seeds as the game's own writer makes them today, so the corpora follow
// the model as it grows: a new game and a late game, each as the file (Base64) and as the
// JSON inside, and the settings in their usual states.
//   fuzz_seed_saves OUT_DIR   (makes OUT_DIR/game_data and OUT_DIR/settings)
#include <filesystem>
#include <fstream>
#include <iostream>

#include "core/base64.h"
#include "core/model_json.h"
#include "unit/game/support/sample_models.h"

namespace {

void WriteSeed(const std::filesystem::path& folder, const std::string& name, const std::string& json) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / (name + ".json"), std::ios::binary) << json;
  std::ofstream(folder / (name + ".wxd"), std::ios::binary) << gigsmith::EncodeBase64(json);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz_seed_saves OUT_DIR\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  WriteSeed(out / "game_data", "new-game", gigsmith::GameModelToJson(gigsmith::GameModel{}));
  WriteSeed(out / "game_data", "late-game", gigsmith::GameModelToJson(gigsmith::testing::LateGameModel()));

  gigsmith::SettingsModel settings;
  WriteSeed(out / "settings", "first-start", gigsmith::SettingsToJson(settings));
  settings.sounds = false;
  settings.current_language_id = 1;
  settings.quality_mode = 2;
  WriteSeed(out / "settings", "russian-low", gigsmith::SettingsToJson(settings));
  return 0;
}
