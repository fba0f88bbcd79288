#pragma once

#include <optional>
#include <string>

namespace engine {

// Writes a file so that a crash or a full disk never leaves it half written: the text goes
// to a temporary file in the same folder, is flushed to the disk, then renamed over the old
// file. With keep_backup the previous file is first kept as "<path>.bak".
bool WriteFileAtomically(const std::string& path, const std::string& content, std::string* error,
                         bool keep_backup = false);

// The whole file, or nothing when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace engine
