#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/input.h"

namespace gigsmith {

// The shortcuts a player can rebind, in the order of the key list. Escape (close the topmost
// window, or open the options) and Alt+Enter (fullscreen) are fixed.
enum class KeyAction { Fullscreen, Map, Confirm, MainAction, Office1, Office2, Office3, Office4, Office5, kCount };

struct KeyActionInfo {
  KeyAction action;
  const char* id;        // its name in the options file
  const char* text_key;  // its name in the key list (language documents)
  engine::Key default_key;
};
const std::vector<KeyActionInfo>& KeyActions();
const KeyActionInfo& Info(KeyAction action);

// The desktop's own options, apart from the settings file (which keeps exactly its fields):
// the interface scale, the window, the frame cap, the two volumes and the keys.
struct DesktopOptions {
  static constexpr int kAutoUiScale = 0;
  static constexpr int kUnlimitedFrames = 0;  // vsync paces the frames
  static constexpr int kMinUiScale = 75, kMaxUiScale = 200, kUiScaleStep = 25;

  int ui_scale = kAutoUiScale;  // percent, or automatic
  bool fullscreen = false;
  int frame_cap = 60;                     // 30, 60, 120 or unlimited
  int music_volume = 100;                 // percent; the settings' music toggle still silences it
  int effects_volume = 100;               // percent; the settings' sounds toggle still silences them
  std::map<KeyAction, engine::Key> keys;  // an action missing here has no key

  DesktopOptions();
  std::optional<engine::Key> KeyOf(KeyAction action) const;
  // The action a key is bound to, if any.
  std::optional<KeyAction> ActionOf(engine::Key key) const;
  bool operator==(const DesktopOptions&) const = default;
};

// The frame caps the options offer, in the order a press steps through them.
const std::vector<int>& FrameCaps();
// The interface scales the options offer: automatic, then 75 % to 200 %.
const std::vector<int>& UiScales();

// Reading and writing the options file, a plain JSON object in the data folder:
//   {"ui_scale":0,"fullscreen":false,"frame_cap":60,"music_volume":100,"effects_volume":80,
//    "keys":{"fullscreen":"F11","map":"M","confirm":"Enter",...}}
// Reading is lenient: unknown keys are skipped, and a value of another shape or outside its
// range keeps its default (a scale between the steps goes to the nearest step), as does a
// key name that is unknown or already taken by an action read before it.
std::string WriteDesktopOptions(const DesktopOptions& options);
// Nothing when the text is not a JSON object.
std::optional<DesktopOptions> ReadDesktopOptions(const std::string& text);

// The options of this run, kept in their file: read once at start (a file that does not read
// is set aside and its backup, or the defaults, used), written atomically on every change, and
// told to whoever applies them (the window, the interface scale, the mix). The fullscreen that
// earlier versions kept in the preferences ("window_fullscreen" in prefs.txt) is carried into a
// new options file once and then forgotten there; an options file already there wins.
class DesktopOptionsStore {
 public:
  static constexpr const char* kFileName = "/desktop_options.json";

  explicit DesktopOptionsStore(std::string path);
  ~DesktopOptionsStore();
  DesktopOptionsStore(const DesktopOptionsStore&) = delete;
  DesktopOptionsStore& operator=(const DesktopOptionsStore&) = delete;

  // The store of the running application (the last one made that is still alive), or null.
  static DesktopOptionsStore* Current();

  const DesktopOptions& options() const { return options_; }
  const std::string& path() const { return path_; }
  // Changes the options, writes the file and tells the listeners; nothing happens when the
  // change leaves them as they were. False when the write failed (logged; the options still
  // apply for this run).
  bool Change(const std::function<void(DesktopOptions&)>& change);

  // Rebinds an action to a key. A key that another action holds is refused, and that action
  // is given; binding an action to its own key changes nothing.
  std::optional<KeyAction> Rebind(KeyAction action, engine::Key key);

  // Called with the options after every change, and once at once.
  int Listen(std::function<void(const DesktopOptions&)> listener);
  void Unlisten(int id);

 private:
  void Load();
  void MigrateOldFullscreen(bool no_options_file);
  std::string path_;
  DesktopOptions options_;
  std::map<int, std::function<void(const DesktopOptions&)>> listeners_;
  int next_listener_ = 0;
  DesktopOptionsStore* previous_ = nullptr;
};

// Applies the options that the engine carries out itself: the interface scale (for a display
// of that many screen pixels per point) and the mix. The window applies fullscreen and the
// frame cap (app/window_backend).
void ApplyEngineOptions(const DesktopOptions& options, float pixel_density);

}  // namespace gigsmith
