#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

// Writes a file so that a crash or a full disk never leaves it half written: the text goes
// to a temporary file in the same folder, is flushed to the disk, then renamed over the old
// file. With keep_backup the previous file is first kept as "<path>.bak".
bool WriteFileAtomically(const std::string& path, const std::string& content, std::string* error,
                         bool keep_backup = false);

// "20261223-030804" in local time, for the names of files set aside: they sort by time.
std::string FileStamp(std::chrono::system_clock::time_point moment);

// Moves a file that exists but does not read out of the way, so that it is never overwritten
// and stays for inspection: it becomes "<path>.corrupt-<local date and time>" (the runner's
// clock), with "-2", "-3"... when that name is taken. Gives the new name, or nothing with the
// reason in `error` when it could not be moved.
std::optional<std::string> SetFileAside(const std::string& path, std::string* error);

// The whole file, or nothing when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace engine
