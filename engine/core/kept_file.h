#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// What reading a kept file found.
enum class KeptFileRead {
  Missing,     // no file: a new game or profile
  Read,        // the file read
  FromBackup,  // the file did not read and was set aside; its backup read
  Lost,        // neither read: both were set aside, the caller starts afresh
};

// Takes a file's whole text; true when it read. On false it may say why in `why`.
using KeptFileParser = std::function<bool(const std::string& text, std::string& why)>;

// The one way the game reads a file it keeps with a backup ("<path>.bak", written by
// WriteFileAtomically with keep_backup). A file that is there but does not read is never
// overwritten: it is set aside (SetFileAside) for inspection and the backup is read. When the
// backup does not read either it is set aside as well, since the next write would replace it
// with the fresh start; the caller says what starts afresh. `what` names the file in the log
// ("Файл достижений").
KeptFileRead ReadKeptFile(const std::string& path, std::string_view what, const KeptFileParser& parse);

// Sets a damaged kept file aside and logs it (an error), with the reason, or why it could not.
void SetKeptFileAside(const std::string& path, std::string_view what, const std::string& reason);

}  // namespace engine
