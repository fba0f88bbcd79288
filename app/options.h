#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace gigsmith {

// The scene a run starts from unless told otherwise; it makes the game manager.
inline constexpr const char* kLoaderScene = "Loader";

struct Options {
  bool headless = false;
  std::string script;           // scenario file to run
  bool windowed = false;        // play the script in a window (on the fixed time step)
  std::string data_dir;         // overrides the per-user data folder
  std::uint64_t seed = 0x5eed;  // the random generator's seed
  float dt = 1.0f / 60.0f;      // fixed time step of headless runs
  double monkey_seconds = 0.0;  // > 0: play at random for that much game time (app/monkey.h)
  // The monkey's run fails when it never opened one of the game's windows (app/monkey.h).
  bool monkey_all_windows = false;
  int lang = -1;              // -1: the system's; 0 English, 1 Russian
  int width = 0, height = 0;  // headless screen size; 0: the default 1280 x 720
  std::string first_scene = kLoaderScene;
  double quit_after = 0.0;      // windowed runs: close after this many seconds (measurements)
  float break_seconds = -1.0f;  // length of a sponsored break; < 0: 15 s in play, 1 s headless
  // The local game service's cloud folder for saved games. Empty: a player's run uses a folder
  // "cloud" beside the data folder; headless runs and scripts keep no cloud unless told.
  std::string cloud_dir;
  bool sign_in_fails = false;  // the local game service refuses the sign-in (as if cancelled)
  bool show_help = false;
  bool show_version = false;
};

// Parses the command line; on a bad option returns nothing and sets `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
std::string UsageText();

}  // namespace gigsmith
