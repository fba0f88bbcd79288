/*
 * Reads a file through the caller's parser and falls back to its backup copy, setting aside
 * whichever of the two does not read. ReadOne reduces an unreadable file, an empty one and a
 * refused parse to one reason text, which ends up in the log.
 */
#include "engine/core/kept_file.h"

#include <filesystem>
#include <optional>

#include "engine/core/file_util.h"
#include "engine/core/log.h"

namespace engine {
namespace {

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// Reads and parses one file; false with the reason when it does not read.
bool ReadOne(const std::string& path, const KeptFileParser& parse, std::string& why) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    why = "не читается";
    return false;
  }
  if (text->empty()) {
    why = "пустой файл";
    return false;
  }
  // ReadKeptFile passes the same string for both files, so the first file's reason must not stand
  // for the second.
  why.clear();
  if (parse(*text, why)) return true;
  if (why.empty()) why = "не читается";
  return false;
}

}  // namespace

void SetKeptFileAside(const std::string& path, std::string_view what, const std::string& reason) {
  std::string error;
  const auto aside = SetFileAside(path, &error);
  const std::string name = std::string(what) + " \"" + path + "\" повреждён (" + reason + ")";
  if (!aside) {
    // Only logged: ReadKeptFile goes on to the backup either way.
    Log::Error(name + ", и его не удалось отложить: " + error);
    return;
  }
  Log::Error(name + " и отложен как \"" + *aside + "\".");
}

KeptFileRead ReadKeptFile(const std::string& path, std::string_view what, const KeptFileParser& parse) {
  if (!FileExists(path)) return KeptFileRead::Missing;
  std::string why;
  if (ReadOne(path, parse, why)) return KeptFileRead::Read;

  SetKeptFileAside(path, what, why);
  const std::string backup = path + ".bak";
  if (!FileExists(backup)) return KeptFileRead::Lost;
  // The parser may run twice, so it must not build on what a failed first run left behind.
  if (ReadOne(backup, parse, why)) {
    Log::Warning(std::string(what) + " \"" + path + "\" восстановлен из резервной копии \"" + backup + "\".");
    return KeptFileRead::FromBackup;
  }
  SetKeptFileAside(backup, "Файл резервной копии", why);
  return KeptFileRead::Lost;
}

}  // namespace engine
