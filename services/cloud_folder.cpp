/*
 * Opens, reads and commits named saved games kept as JSON files in one folder. Open gathers the
 * files that count as versions of a name, parses them, picks a winner, moves the losers away and
 * holds the winner's content in opened_. Read answers from that memory, and Commit takes the entry
 * out, applies the changes and writes a whole new file. The calls therefore run Open, then Reads
 * as needed, then one Commit; anything after that needs a new Open.
 */
#include "services/cloud_folder.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/file_util.h"
#include "engine/core/log.h"

namespace gigsmith {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "gigsmith_2.save" and the copies a sync tool makes of it, but not "gigsmith_20.save".
bool IsVersionOf(const std::string& file_name, const std::string& name) {
  // The 5 is the length of ".save". The test keeps the extension from overlapping the name and
  // makes the index used below valid.
  if (file_name.size() < name.size() + 5 || file_name.compare(0, name.size(), name) != 0) return false;
  if (!EndsWith(file_name, CloudFolder::kExtension)) return false;
  // The character after the name decides: '.' or ' ' passes, while the '0' of "gigsmith_20.save"
  // marks another game. isalnum is undefined for negative values, which non-ASCII bytes can have
  // as plain char, hence the cast.
  const unsigned char next = static_cast<unsigned char>(file_name[name.size()]);
  return !(std::isalnum(next) || next == '_');
}

std::int64_t NowMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(engine::LocalClock::Now().time_since_epoch()).count();
}

// A losing version goes out of the way under a name no later open takes for a version.
void KeepAside(const std::string& path, const std::string& tag) {
  // The tag goes after ".save", so the new name no longer ends in the extension and IsVersionOf
  // rejects it.
  const std::string base = path + "." + tag + "-" + engine::FileStamp(engine::LocalClock::Now());
  std::string target = base;
  std::error_code ec;
  // Files put aside with the same stamp would collide, and rename can replace an existing file, so
  // the second gets "-2" and the third "-3".
  for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) {
    engine::Log::Error("Облачное сохранение \"" + path + "\" не удалось отложить: " + ec.message());
    return;
  }
  engine::Log::Warning("Облачное сохранение \"" + path + "\" отложено как \"" + target + "\".");
}

}  // namespace

CloudFolder::CloudFolder(std::string folder) : folder_(std::move(folder)) {}

bool CloudFolder::ParseVersion(const std::string& text, const std::string& name, Version& version) {
  // Malformed text gives a discarded value, which is not an object and so fails the next test
  // without an exception.
  const Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) return false;
  const auto data = doc.find("data");
  if (data == doc.end() || !data->is_string()) return false;
  // A missing name is accepted, but the name of another game refuses the file, and Versions then
  // sets it aside.
  const auto saved_name = doc.find("name");
  if (saved_name != doc.end() && !(saved_name->is_string() && saved_name->get<std::string>() == name)) return false;
  version.data = data->get<std::string>();
  // The rest is read leniently: a value of another shape keeps its default.
  if (const auto it = doc.find("description"); it != doc.end() && it->is_string()) version.description = *it;
  if (const auto it = doc.find("played_seconds"); it != doc.end() && it->is_number()) {
    const double seconds = it->get<double>();
    if (std::isfinite(seconds) && seconds > 0.0) version.played_seconds = seconds;
  }
  if (const auto it = doc.find("modified"); it != doc.end() && it->is_number_integer())
    version.modified = it->get<std::int64_t>();
  if (const auto it = doc.find("revision"); it != doc.end() && it->is_number_integer())
    version.revision = std::max<std::int64_t>(0, it->get<std::int64_t>());
  return true;
}

std::vector<CloudFolder::Version> CloudFolder::Versions(const std::string& name) {
  std::vector<std::string> files;
  std::error_code ec;
  // Paths are gathered before any file is read, because setting one aside renames it in the folder
  // being walked.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file_name = it->path().filename().string();
    if (IsVersionOf(file_name, name) && it->is_regular_file(ec)) files.push_back(it->path().string());
  }
  // Directory order is unspecified; sorting makes a full tie in Open end the same way each time.
  std::sort(files.begin(), files.end());

  std::vector<Version> versions;
  for (const std::string& file : files) {
    Version version;
    version.file = file;
    const auto text = engine::ReadWholeFile(file);
    if (text && ParseVersion(*text, name, version)) {
      versions.push_back(std::move(version));
      continue;
    }
    // Kept for inspection, never overwritten: the next commit writes a new file.
    std::string error;
    const auto aside = engine::SetFileAside(file, &error);
    engine::Log::Error("Облачное сохранение \"" + file + "\" повреждено" +
                       (aside ? " и отложено как \"" + *aside + "\"." : ", и его не удалось отложить: " + error));
  }
  return versions;
}

// A strict comparison: versions equal in both values win neither way. With a at 120 s, modified 5,
// and b at 90 s, modified 9, KeepLongestPlaytime picks a and the other rule picks b. The revision
// takes no part.
bool CloudFolder::Wins(const Version& a, const Version& b, SavedGameConflict conflict) {
  if (conflict == SavedGameConflict::KeepLongestPlaytime) {
    if (a.played_seconds != b.played_seconds) return a.played_seconds > b.played_seconds;
    return a.modified > b.modified;
  }
  if (a.modified != b.modified) return a.modified > b.modified;
  return a.played_seconds > b.played_seconds;
}

RequestStatus CloudFolder::Open(const std::string& name, SavedGameConflict conflict, SavedGame& game) {
  // Closed until the very end, so each failure below hands back a game that Read and Commit
  // refuse.
  game = SavedGame{name, "", 0.0, false};
  if (name.empty() || name.find('/') != std::string::npos) return RequestStatus::BadInputError;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (!fs::is_directory(folder_, ec)) {
    engine::Log::Warning("Папка облачных сохранений \"" + folder_ + "\" недоступна.");
    return RequestStatus::NetworkError;
  }

  std::vector<Version> versions = Versions(name);
  Version opened;
  if (!versions.empty()) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < versions.size(); ++i)
      if (Wins(versions[i], versions[best], conflict)) best = i;
    const std::string main_file = PathOf(name);
    // The losers move first, since one of them may hold the main file's name, which the winner
    // takes next.
    for (std::size_t i = 0; i < versions.size(); ++i)
      if (i != best) KeepAside(versions[i].file, "conflict");
    if (versions[best].file != main_file) {
      fs::rename(versions[best].file, main_file, ec);
      if (ec) {
        engine::Log::Error("Облачное сохранение \"" + versions[best].file +
                           "\" не удалось сделать основным: " + ec.message());
        return RequestStatus::InternalError;
      }
      versions[best].file = main_file;
    }
    opened = std::move(versions[best]);
  }
  // A game without versions gets its path here too; its file appears only with a commit.
  opened.file = PathOf(name);
  game = SavedGame{name, opened.description, opened.played_seconds, true};
  opened_[name] = std::move(opened);
  return RequestStatus::Success;
}

RequestStatus CloudFolder::Read(const SavedGame& game, std::vector<std::uint8_t>& data) {
  data.clear();
  const auto it = opened_.find(game.name);
  if (!game.is_open || it == opened_.end()) return RequestStatus::BadInputError;
  data.assign(it->second.data.begin(), it->second.data.end());
  return RequestStatus::Success;
}

RequestStatus CloudFolder::Commit(const SavedGame& game, const SavedGameUpdate& update,
                                  const std::vector<std::uint8_t>& data, SavedGame& written) {
  written = game;
  const auto it = opened_.find(game.name);
  if (!game.is_open || it == opened_.end()) return RequestStatus::BadInputError;
  // Copied before the erase destroys the entry. Starting from the opened version keeps a
  // description or played time that the update leaves alone.
  Version version = it->second;
  opened_.erase(it);  // a commit closes the game, whatever comes of it

  version.data.assign(data.begin(), data.end());
  if (update.change_description) version.description = update.description;
  // Zero is accepted, so an update can reset the time; a negative or non-finite value keeps the
  // old one.
  if (update.change_played_time && std::isfinite(update.played_seconds) && update.played_seconds >= 0.0)
    version.played_seconds = update.played_seconds;
  version.modified = NowMilliseconds();
  ++version.revision;

  std::string text;
  // dump throws type_error on bytes that are not valid UTF-8, such as a lone 0xFF. Nothing has
  // been written by then, so the earlier file stays as it was.
  try {
    text = Json{{"name", game.name},
                {"description", version.description},
                {"played_seconds", version.played_seconds},
                {"modified", version.modified},
                {"revision", version.revision},
                {"data", version.data}}
               .dump();
  } catch (const Json::type_error&) {
    engine::Log::Error("Облачное сохранение \"" + game.name + "\" не записано: содержимое не в UTF-8.");
    return RequestStatus::BadInputError;
  }
  std::error_code ec;
  fs::create_directories(folder_, ec);
  std::string error;
  if (!engine::WriteFileAtomically(version.file, text, &error)) {
    engine::Log::Error("Облачное сохранение не записано в \"" + version.file + "\": " + error);
    return RequestStatus::NetworkError;
  }
  written = SavedGame{game.name, version.description, version.played_seconds, false};
  return RequestStatus::Success;
}

}  // namespace gigsmith
