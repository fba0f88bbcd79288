/*
 * Turns the command line into an Options value and holds the help text that describes it.
 * ParseOptions walks the arguments once from left to right, checking each value as it is read, and
 * leaves rules that involve two options until the walk is over, so options may come in any order.
 * The first problem ends the parse with a message in `error` and no Options, and nothing is
 * printed or started here.
 */
#include "app/options.h"

#include <cmath>
#include <string_view>

#include "engine/core/field_value.h"

namespace gigsmith {

// The text is written by hand, apart from the parser: an option, default or limit changed in
// ParseOptions has to be changed here too.
std::string UsageText() {
  return "Usage: gigsmith [options]\n"
         "  --headless          run without a window (fixed time step)\n"
         "  --script FILE       run a scenario script (implies --headless)\n"
         "  --windowed          with --script: play it in a window, still on the fixed time step\n"
         "  --data-dir DIR      keep saves and settings in DIR\n"
         "  --seed N            seed of the random generator\n"
         "  --dt SECONDS        time step of headless frames (default 0.0166667)\n"
         "  --lang 0|1          system language: 0 English, 1 Russian\n"
         "  --size WxH          screen size of headless runs and their screenshots (default 1280x720)\n"
         "  --scene NAME        start from scene NAME (the loader still makes the game manager)\n"
         "  --quit-after SECONDS  close the window after that long (measurements)\n"
         "  --break-seconds S   length of a sponsored break (default 15, 1 when headless)\n"
         "  --cloud-dir DIR     keep the cloud saved games in DIR (default: \"cloud\" beside the\n"
         "                      data folder when playing; none in headless runs)\n"
         "  --sign-in-fails     the game service refuses the sign-in: the game is kept on this\n"
         "                      computer only, and the menu says why\n"
         "  --monkey SECONDS    play at random for SECONDS of game time, checking the model\n"
         "                      every frame (implies --headless; see also --seed, --dt)\n"
         "  --monkey-require-all-windows  the monkey's run fails when it never opened one of\n"
         "                      the game's windows (it counts them in any case)\n"
         "  --help              show this text\n"
         "  --version           show the version\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  // `o.headless` alone can't tell a typed --headless from one implied by --script or --monkey.
  // This flag records only the typed one, for the --windowed check after the loop.
  bool headless_asked = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument as the option's value and moves `i` onto it, so the loop doesn't
    // read it again as an option: with "--seed 7", `i` goes from 1 to 2 here and the loop goes on
    // at 3. The value is taken whatever it looks like, even when it starts with "--". On null
    // `error` is already set, and the caller only has to return.
    auto value = [&](std::string_view name) -> const char* {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (arg == "--headless") {
      o.headless = true;
      headless_asked = true;
    } else if (arg == "--windowed") {
      o.windowed = true;
    } else if (arg == "--script") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      o.script = v;
      o.headless = true;
    } else if (arg == "--data-dir") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      o.data_dir = v;
    } else if (arg == "--seed") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      auto seed = engine::ParseDouble(v);
      // The round trip through the integer type drops any fraction, so 7.5 comes back as 7.0,
      // differs and is refused. Negative numbers are turned away before the cast is reached.
      if (!seed || *seed < 0 || *seed != static_cast<double>(static_cast<std::uint64_t>(*seed))) {
        error = "--seed needs a whole number, not \"" + std::string(v) + "\"";
        return std::nullopt;
      }
      o.seed = static_cast<std::uint64_t>(*seed);
    } else if (arg == "--dt") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      auto dt = engine::ParseFloat(v);
      if (!dt || *dt <= 0.0f || *dt > 60.0f) {
        error = "--dt needs seconds above 0 and at most 60, not \"" + std::string(v) + "\"";
        return std::nullopt;
      }
      o.dt = *dt;
    } else if (arg == "--lang") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      auto lang = engine::ParseInt(v);
      // -1, the default that means the system's language, can't be given here; it is had by
      // leaving the option out.
      if (!lang || (*lang != 0 && *lang != 1)) {
        error = "--lang needs 0 or 1, not \"" + std::string(v) + "\"";
        return std::nullopt;
      }
      o.lang = *lang;
    } else if (arg == "--size") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      const std::string_view text = v;
      const auto x = text.find('x');
      // The test for npos matters: npos + 1 wraps to 0, so without it "720" would be read whole as
      // both width and height and pass as 720x720.
      const auto w = x == std::string_view::npos ? std::nullopt : engine::ParseInt(text.substr(0, x));
      const auto h = x == std::string_view::npos ? std::nullopt : engine::ParseInt(text.substr(x + 1));
      if (!w || !h || *w < 320 || *h < 240 || *w > 7680 || *h > 4320) {
        error = "--size needs WIDTHxHEIGHT from 320x240 to 7680x4320, not \"" + std::string(v) + "\"";
        return std::nullopt;
      }
      o.width = *w;
      o.height = *h;
    } else if (arg == "--scene") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      o.first_scene = v;
    } else if (arg == "--quit-after") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      auto seconds = engine::ParseDouble(v);
      if (!seconds || *seconds <= 0.0) {
        error = "--quit-after needs seconds above 0, not \"" + std::string(v) + "\"";
        return std::nullopt;
      }
      o.quit_after = *seconds;
    } else if (arg == "--break-seconds") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      auto seconds = engine::ParseFloat(v);
      // Zero is allowed, since only a negative length stands for "not given". Asking for !(>= 0)
      // instead of < 0 also refuses a NaN, which fails every ordered comparison.
      if (!seconds || !(*seconds >= 0.0f) || *seconds > 3600.0f) {
        error = "--break-seconds needs seconds from 0 to 3600, not \"" + std::string(v) + "\"";
        return std::nullopt;
      }
      o.break_seconds = *seconds;
    } else if (arg == "--cloud-dir") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      // An empty `cloud_dir` in Options means the option was not given, so an empty value would
      // silently fall back to the default.
      if (*v == '\0') {
        error = "--cloud-dir needs a folder";
        return std::nullopt;
      }
      o.cloud_dir = v;
    } else if (arg == "--sign-in-fails") {
      o.sign_in_fails = true;
    } else if (arg == "--monkey") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      auto seconds = engine::ParseDouble(v);
      // Infinity is refused because it is above 0 yet sets no end to the run; the negated
      // comparison catches a NaN.
      if (!seconds || !(*seconds > 0.0) || std::isinf(*seconds)) {
        error = "--monkey needs seconds above 0, not \"" + std::string(v) + "\"";
        return std::nullopt;
      }
      o.monkey_seconds = *seconds;
      o.headless = true;
    } else if (arg == "--monkey-require-all-windows") {
      o.monkey_all_windows = true;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a bad option later in the line still makes the call fail.
      o.show_help = true;
    } else if (arg == "--version") {
      o.show_version = true;
    } else {
      error = "unknown option \"" + std::string(arg) + "\"";
      return std::nullopt;
    }
  }
  // Checked after the loop because --monkey may follow this option; `monkey_seconds` stays 0
  // unless it was given.
  if (o.monkey_all_windows && !(o.monkey_seconds > 0)) {
    error = "--monkey-require-all-windows needs --monkey";
    return std::nullopt;
  }
  if (o.windowed) {
    if (o.script.empty() || o.monkey_seconds > 0) {
      error = "--windowed needs --script (and no --monkey)";
      return std::nullopt;
    }
    if (headless_asked) {
      error = "--windowed and --headless exclude each other";
      return std::nullopt;
    }
    // Undoes the headless mode that --script switched on. Done inside the loop, this would depend
    // on which of the two options came last.
    o.headless = false;
  }
  return o;
}

}  // namespace gigsmith
