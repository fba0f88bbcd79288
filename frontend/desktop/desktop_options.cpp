/*
 * Keeps the desktop options in memory and in a JSON file, and tells listeners when they change.
 * Loading starts from the defaults and replaces them only if the whole text reads, then settles
 * the old fullscreen preference. Later edits go through Change, which compares, stores, writes and
 * then notifies; Rebind adds a check that no other action holds the key. The table of key actions
 * ties the parts together: it gives the defaults, the names in the file and the order in which
 * bindings are read. ApplyEngineOptions hands the scale and volumes to the engine.
 */
#include "frontend/desktop/desktop_options.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/file_util.h"
#include "engine/core/json_reader.h"
#include "engine/core/json_writer.h"
#include "engine/core/kept_file.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/canvas.h"

namespace gigsmith {
namespace {

using engine::Key;

DesktopOptionsStore* g_current = nullptr;

// Where earlier versions kept the window's fullscreen, among the integer preferences.
constexpr const char* kOldFullscreenPref = "window_fullscreen";

// Automatic is kept as it is, since clamping would turn 0 into 75. Other values are held to 75 to
// 200, and adding half a step before the division rounds to the nearest: 112 gives (37 + 12) / 25
// = 1 step, so 100, while 113 gives 50 / 25 = 2 steps, so 125.
int NearestUiScale(long long percent) {
  if (percent == DesktopOptions::kAutoUiScale) return DesktopOptions::kAutoUiScale;
  const long long clamped = std::clamp<long long>(percent, DesktopOptions::kMinUiScale, DesktopOptions::kMaxUiScale);
  const long long steps =
      (clamped - DesktopOptions::kMinUiScale + DesktopOptions::kUiScaleStep / 2) / DesktopOptions::kUiScaleStep;
  return static_cast<int>(DesktopOptions::kMinUiScale + steps * DesktopOptions::kUiScaleStep);
}

}  // namespace

// The rows must stand in the order of the enum, because Info uses the action's number as an index.
// Changing an id makes existing files lose that binding, as the reader finds rows by it.
const std::vector<KeyActionInfo>& KeyActions() {
  static const std::vector<KeyActionInfo> actions = {
      {KeyAction::Fullscreen, "fullscreen", "UI_KEY_FULLSCREEN", Key::F11},
      {KeyAction::Map, "map", "UI_KEY_MAP", Key::M},
      {KeyAction::Confirm, "confirm", "UI_KEY_CONFIRM", Key::Enter},
      {KeyAction::MainAction, "main_action", "UI_KEY_MAIN_ACTION", Key::Space},
      {KeyAction::Office1, "office1", "UI_KEY_OFFICE1", Key::Digit1},
      {KeyAction::Office2, "office2", "UI_KEY_OFFICE2", Key::Digit2},
      {KeyAction::Office3, "office3", "UI_KEY_OFFICE3", Key::Digit3},
      {KeyAction::Office4, "office4", "UI_KEY_OFFICE4", Key::Digit4},
      {KeyAction::Office5, "office5", "UI_KEY_OFFICE5", Key::Digit5},
  };
  return actions;
}

// A value past the table, such as kCount, throws from at() rather than reading beyond the end.
const KeyActionInfo& Info(KeyAction action) { return KeyActions().at(static_cast<std::size_t>(action)); }

// The reader accepts only these values, so a cap taken out of the list falls back to the default
// when an old file is loaded.
const std::vector<int>& FrameCaps() {
  static const std::vector<int> caps = {30, 60, 120, DesktopOptions::kUnlimitedFrames};
  return caps;
}

// Gives 0 for automatic, then 75, 100, 125, 150, 175 and 200.
const std::vector<int>& UiScales() {
  static const std::vector<int> scales = [] {
    std::vector<int> s{DesktopOptions::kAutoUiScale};
    for (int p = DesktopOptions::kMinUiScale; p <= DesktopOptions::kMaxUiScale; p += DesktopOptions::kUiScaleStep)
      s.push_back(p);
    return s;
  }();
  return scales;
}

DesktopOptions::DesktopOptions() {
  // Every action starts bound, so an action without a key comes only from a later change or from
  // the file.
  for (const KeyActionInfo& info : KeyActions()) keys[info.action] = info.default_key;
}

std::optional<Key> DesktopOptions::KeyOf(KeyAction action) const {
  const auto it = keys.find(action);
  if (it == keys.end()) return std::nullopt;
  return it->second;
}

// Searches in the order of the enum. Rebind and ReadKeys both ask here before they bind, which
// keeps a key with one action.
std::optional<KeyAction> DesktopOptions::ActionOf(Key key) const {
  for (const auto& [action, bound] : keys)
    if (bound == key) return action;
  return std::nullopt;
}

std::string WriteDesktopOptions(const DesktopOptions& o) {
  namespace json = engine::json;
  std::string out = "{\"ui_scale\":";
  json::WriteInt(out, o.ui_scale);
  out += ",\"fullscreen\":";
  json::WriteBool(out, o.fullscreen);
  out += ",\"frame_cap\":";
  json::WriteInt(out, o.frame_cap);
  out += ",\"music_volume\":";
  json::WriteInt(out, o.music_volume);
  out += ",\"effects_volume\":";
  json::WriteInt(out, o.effects_volume);
  out += ",\"keys\":{";
  bool first = true;
  for (const KeyActionInfo& info : KeyActions()) {
    if (!first) out += ',';
    first = false;
    json::WriteString(out, info.id);
    out += ':';
    const auto key = o.KeyOf(info.action);
    // An unbound action is written as an empty name. Leaving it out would bring its default key
    // back at the next load.
    json::WriteString(out, key ? engine::KeyName(*key) : std::string());
  }
  out += "}}\n";
  return out;
}

namespace {

// A whole number of the right shape, or nothing (the value is consumed either way).
std::optional<int> ReadWhole(engine::json::Reader& r) {
  if (r.PeekKind() != engine::json::Reader::Kind::Number) {
    // The value has to be consumed even when it is refused, or the caller's loop could not go on
    // to the next key.
    r.SkipValue();
    return std::nullopt;
  }
  // The smallest int marks that nothing was stored: if ReadInt leaves it in place, the result is
  // empty. A file holding exactly that number is treated the same way.
  constexpr int kUnset = std::numeric_limits<int>::min();
  int value = kUnset;
  engine::json::ReadInt(r, value);
  if (value == kUnset) return std::nullopt;
  return value;
}

std::optional<bool> ReadFlag(engine::json::Reader& r) {
  const auto kind = r.PeekKind();
  if (kind != engine::json::Reader::Kind::True && kind != engine::json::Reader::Kind::False) {
    r.SkipValue();
    return std::nullopt;
  }
  bool value = false;
  r.ReadBool(value);
  return value;
}

// The keys of the file, in the key list's order; a key another action took first leaves this
// one unbound, and an unknown name or Escape keeps the default.
std::map<KeyAction, Key> ReadKeys(engine::json::Reader& r) {
  // The names are gathered first and bound afterwards, so the order of entries in the file does
  // not decide who gets a contested key. If an id appears twice, the last one counts.
  std::map<std::string, std::string, std::less<>> names;
  std::string_view id;
  while (r.NextKey(id)) {
    std::string name;
    if (r.PeekKind() == engine::json::Reader::Kind::String && r.ReadString(name))
      names[std::string(id)] = name;
    else
      r.SkipValue();
  }
  DesktopOptions read;
  // The constructor has bound the defaults; left in, they would make the keys look taken in the
  // check below.
  read.keys.clear();
  for (const KeyActionInfo& info : KeyActions()) {
    std::optional<Key> key = info.default_key;
    if (const auto it = names.find(info.id); it != names.end()) {
      // An empty name means unbound on purpose, unlike a missing entry, which keeps the default.
      if (it->second.empty()) {
        key.reset();
      } else if (const auto parsed = engine::KeyFromName(it->second); parsed && *parsed != Key::Escape) {
        key = parsed;
      }
    }
    // Defaults compete for keys too. If the file gives M to fullscreen and has no entry for the
    // map, fullscreen is read first and the map, whose default is M, ends up without a key.
    if (key && !read.ActionOf(*key)) read.keys[info.action] = *key;
  }
  return read.keys;
}

}  // namespace

std::optional<DesktopOptions> ReadDesktopOptions(const std::string& text) {
  engine::json::Reader r(text);
  if (!r.BeginObject()) return std::nullopt;
  // Starts from the defaults, so a field the file does not have keeps its default value.
  DesktopOptions o;
  std::string_view key;
  while (r.NextKey(key)) {
    if (key == "ui_scale") {
      // A negative scale is ignored, while a positive one is moved to a step: 10 becomes 75 and 90
      // becomes 100.
      if (const auto n = ReadWhole(r); n && *n >= 0) o.ui_scale = NearestUiScale(*n);
    } else if (key == "fullscreen") {
      if (const auto flag = ReadFlag(r)) o.fullscreen = *flag;
    } else if (key == "frame_cap") {
      // A cap is never rounded: 45 is not in the list and leaves 60 in place.
      if (const auto n = ReadWhole(r); n && std::find(FrameCaps().begin(), FrameCaps().end(), *n) != FrameCaps().end())
        o.frame_cap = *n;
    } else if (key == "music_volume" || key == "effects_volume") {
      // Volumes are clamped instead of refused, so 130 is read as 100 and -5 as 0.
      if (const auto n = ReadWhole(r))
        (key == "music_volume" ? o.music_volume : o.effects_volume) = std::clamp(*n, 0, 100);
    } else if (key == "keys" && r.PeekKind() == engine::json::Reader::Kind::Object) {
      // Opens the object here; ReadKeys then reads its entries up to the end.
      r.BeginObject();
      o.keys = ReadKeys(r);
    } else {
      r.SkipValue();
    }
  }
  // Broken JSON, or text after the object, rejects everything, including fields already read, so
  // half a file is never applied.
  if (r.failed() || !r.AtEnd()) return std::nullopt;
  return o;
}

DesktopOptionsStore::DesktopOptionsStore(std::string path) : path_(std::move(path)), previous_(g_current) {
  g_current = this;
  Load();
}

DesktopOptionsStore::~DesktopOptionsStore() {
  if (g_current == this) g_current = previous_;
}

DesktopOptionsStore* DesktopOptionsStore::Current() { return g_current; }

void DesktopOptionsStore::Load() {
  // The file, else its backup; one that is there but does not read is set aside, never
  // written over, and said so.
  const engine::KeptFileRead read =
      engine::ReadKeptFile(path_, "Файл настроек окна", [this](const std::string& text, std::string& why) {
        auto options = ReadDesktopOptions(text);
        if (!options) {
          why = "не объект JSON";
          return false;
        }
        // Assigned only after a successful read, so a file that fails leaves the options as they
        // were.
        options_ = *options;
        return true;
      });
  if (read == engine::KeptFileRead::Lost) engine::Log::Error("Настройки окна начинаются заново.");
  // Only Missing counts as having no file. After Lost the old fullscreen is not carried over,
  // though its preference is still deleted.
  MigrateOldFullscreen(read == engine::KeptFileRead::Missing);
}

void DesktopOptionsStore::MigrateOldFullscreen(bool no_options_file) {
  // Earlier versions remembered fullscreen in the preferences. The first start without an
  // options file carries it over once; an options file that is there already wins. Either
  // way the preference goes, so it is never read again.
  if (!engine::Prefs::HasKey(kOldFullscreenPref)) return;
  const bool fullscreen = engine::Prefs::GetInt(kOldFullscreenPref) != 0;
  if (no_options_file) {
    // Set before the write, so this run uses the old mode even if saving it fails.
    options_.fullscreen = fullscreen;
    std::string error;
    if (!engine::WriteFileAtomically(path_, WriteDesktopOptions(options_), &error, /*keep_backup=*/true)) {
      // Kept for the next start, which tries again.
      engine::Log::Error("Не удалось перенести режим окна в: " + path_ + " (" + error + ")");
      return;
    }
  }
  // Comes after the write: deleting first would lose the player's choice if the write failed.
  engine::Prefs::DeleteKey(kOldFullscreenPref);
}

bool DesktopOptionsStore::Change(const std::function<void(DesktopOptions&)>& change) {
  // The edit is made on a copy so that it can be compared; one that changes nothing neither writes
  // the file nor calls a listener, and counts as success.
  DesktopOptions next = options_;
  change(next);
  if (next == options_) return true;
  options_ = next;
  std::string error;
  const bool written = engine::WriteFileAtomically(path_, WriteDesktopOptions(options_), &error, /*keep_backup=*/true);
  if (!written) engine::Log::Error("Не удалось сохранить настройки окна в: " + path_ + " (" + error + ")");
  // A copy: a listener may stop listening while it is told.
  const auto listeners = listeners_;
  // Listeners are told even when the write failed, in the order they were added, as the ids rise.
  for (const auto& [id, listener] : listeners) listener(options_);
  return written;
}

std::optional<KeyAction> DesktopOptionsStore::Rebind(KeyAction action, Key key) {
  // Refused before anything is changed; the caller learns which action holds the key.
  if (const auto holder = options_.ActionOf(key); holder && *holder != action) return holder;
  // Replaces the action's earlier key, which is then free for others. An empty result means the
  // key was accepted; a failed write shows only in the log.
  Change([&](DesktopOptions& o) { o.keys[action] = key; });
  return std::nullopt;
}

int DesktopOptionsStore::Listen(std::function<void(const DesktopOptions&)> listener) {
  // Ids start at 1 and are not used again by this store, so an old id cannot remove a newer
  // listener.
  const int id = ++next_listener_;
  // This first call comes before the listener is stored and before the caller has its id.
  listener(options_);
  listeners_[id] = std::move(listener);
  return id;
}

// An id that is not registered is ignored.
void DesktopOptionsStore::Unlisten(int id) { listeners_.erase(id); }

void ApplyEngineOptions(const DesktopOptions& options, float pixel_density) {
  engine::Canvas::SetPlayerScale(options.ui_scale, pixel_density);
  // The flag picks the channel, true for music and false for effects. Percent becomes a factor, so
  // 80 is passed as 0.8.
  engine::AudioSource::SetMixVolume(true, static_cast<float>(options.music_volume) / 100.0f);
  engine::AudioSource::SetMixVolume(false, static_cast<float>(options.effects_volume) / 100.0f);
}

}  // namespace gigsmith
