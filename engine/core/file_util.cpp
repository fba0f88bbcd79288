/*
 * Reads, replaces and sets aside whole files, reporting failure through the return value and an
 * optional error text. A replacement runs in a strict order: write a temporary file beside the
 * target, flush it, close it, optionally keep a backup, rename it over the target, then flush the
 * folder. A failure before the rename takes effect removes the temporary and leaves the target's
 * content as it was. The temporary's name is fixed per path, so writes to one path must not
 * overlap.
 */
#include "engine/core/file_util.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/clock.h"

namespace engine {
namespace {

// Reads errno, so it has to run before cleanup calls such as close or unlink can overwrite it. The
// constant false lets callers return its result directly.
bool Fail(std::string* error, const std::string& what) {
  if (error != nullptr) *error = what + ": " + std::strerror(errno);
  return false;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& content, std::string* error, bool keep_backup) {
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "cannot create " + temp);
  const char* data = content.data();
  std::size_t left = content.size();
  // write may take fewer bytes than asked: with 10 bytes and a first call that takes 4, the
  // pointer moves by 4 and 6 are left.
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      // A signal arrived before anything was written, so the same range is tried again.
      if (errno == EINTR) continue;
      const bool ok = Fail(error, "cannot write " + temp);
      ::close(fd);
      ::unlink(temp.c_str());
      return ok;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  // Without this flush the rename could reach the disk before the content, and a crash would leave
  // an incomplete file under the final name.
  if (::fsync(fd) != 0) {
    const bool ok = Fail(error, "cannot flush " + temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return ok;
  }
  if (::close(fd) != 0) {
    const bool ok = Fail(error, "cannot close " + temp);
    ::unlink(temp.c_str());
    return ok;
  }
  std::error_code regular_ec;
  // A first save has nothing to back up. A backup that fails does not stop the write.
  if (keep_backup && std::filesystem::is_regular_file(path, regular_ec)) {
    // A hard link keeps the old file as the backup without a moment where neither exists; the
    // backup there gives way only to a complete new one (a failed link and copy, on a full disk
    // or a file system without links, keep it).
    const std::string backup = path + ".bak";
    const std::string fresh = backup + ".new";
    ::unlink(fresh.c_str());
    bool made = ::link(path.c_str(), fresh.c_str()) == 0;
    if (!made) {
      std::error_code ec;
      made = std::filesystem::copy_file(path, fresh, std::filesystem::copy_options::overwrite_existing, ec) && !ec;
    }
    if (!made || ::rename(fresh.c_str(), backup.c_str()) != 0) ::unlink(fresh.c_str());
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const bool ok = Fail(error, "cannot replace " + path);
    ::unlink(temp.c_str());
    return ok;
  }
  // Make the rename itself durable.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The file is already replaced here, so a folder that cannot be opened is not reported as a
  // failure.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::string FileStamp(std::chrono::system_clock::time_point moment) {
  const std::time_t t = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&t, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

std::optional<std::string> SetFileAside(const std::string& path, std::string* error) {
  const std::string first = path + ".corrupt-" + FileStamp(LocalClock::Now());
  std::string aside = first;
  std::error_code ec;
  // The bare name counts as the first, so numbering starts at 2. If exists itself fails it returns
  // false, which ends the loop and leaves the rename to report the problem.
  for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = first + "-" + std::to_string(n);
  std::filesystem::rename(path, aside, ec);
  if (ec) {
    if (error != nullptr) *error = ec.message();
    return std::nullopt;
  }
  return aside;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // For an empty file this sets the fail bit on text, not on in, so the caller gets an empty
  // string rather than nothing.
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

}  // namespace engine
