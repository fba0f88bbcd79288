/*
 * Keeps the integer settings in one map shared by all calls, read from the file on first access. A
 * change updates the map first and then rewrites the whole file from it, so settings that were not
 * touched are written again too. Dropping the map makes the next access read again.
 */
#include "engine/core/prefs.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"

namespace engine {
namespace {

struct PrefsState {
  // Without a value the file has not been read yet. A missing file leaves an empty map, which
  // counts as read.
  std::optional<std::map<std::string, int>> values;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

std::string PrefsPath() { return Platform::PersistentDataPath() + "/prefs.txt"; }

std::map<std::string, int>& Values() {
  auto& values = State().values;
  if (values) return *values;
  values.emplace();
  std::ifstream in(PrefsPath());
  std::string line;
  while (std::getline(in, line)) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    // std::stoi throws when no number leads the text or it does not fit an int; "12abc" gives 12.
    // The right side is evaluated before the key is inserted, so a bad line adds no entry.
    try {
      (*values)[line.substr(0, eq)] = std::stoi(line.substr(eq + 1));
    } catch (const std::exception&) {
      Log::Warning("Настройка пропущена: " + line);
    }
  }
  return *values;
}

}  // namespace

int Prefs::GetInt(const std::string& key, int default_value) {
  const auto& values = Values();
  auto it = values.find(key);
  return it == values.end() ? default_value : it->second;
}

namespace {

void WriteAll(const std::map<std::string, int>& values) {
  std::ostringstream text;
  for (const auto& [k, v] : values) text << k << '=' << v << '\n';
  std::string error;
  if (!WriteFileAtomically(PrefsPath(), text.str(), &error)) Log::Error("Не удалось сохранить настройки: " + error);
}

}  // namespace

void Prefs::SetInt(const std::string& key, int value) {
  auto& values = Values();
  values[key] = value;
  WriteAll(values);
}

void Prefs::DeleteKey(const std::string& key) {
  auto& values = Values();
  if (values.erase(key) != 0) WriteAll(values);
}

bool Prefs::HasKey(const std::string& key) { return Values().count(key) != 0; }

void Prefs::Reload() { State().values.reset(); }

}  // namespace engine
