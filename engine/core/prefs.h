#pragma once

#include <map>
#include <string>

namespace engine {

// The small integer preference store: a key=value text file "prefs.txt" in the data folder,
// written atomically on every change.
class Prefs {
 public:
  static int GetInt(const std::string& key, int default_value = 0);
  static void SetInt(const std::string& key, int value);
  static bool HasKey(const std::string& key);
  // Forgets a key and writes the file; nothing happens for a key that is not there.
  static void DeleteKey(const std::string& key);
  // Forgets what was read, so the next access reads the file of the current data folder.
  static void Reload();
};

}  // namespace engine
