#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "services/game_service.h"

namespace gigsmith {

// Named saved games kept in a folder of this computer: the "cloud" of the local game service.
// The folder may be one that a file-sync tool shares between computers; two data folders that
// name the same cloud folder share the player's saved games.
//
// A saved game is one file "<folder>/<name>.save", plain UTF-8 JSON written atomically:
//
//   {"name":"gigsmith_2","description":"","played_seconds":0,"modified":1798851600000,
//    "revision":4,"data":"{...the saved text...}"}
//
// "modified" is the commit's local time in milliseconds since 1970, "revision" counts the
// commits, "data" is the content (UTF-8 text; other bytes are refused at commit).
//
// Conflicts: a sync tool that meets two versions keeps both, the second under a name that
// begins with the game's name and ends in ".save" ("gigsmith_2 (conflicted copy).save",
// "gigsmith_2.sync-conflict-20270102-101500-ABC.save"). Opening the game resolves them: the
// winner (longest played time, or the newest commit, as asked; the other rule breaks a tie)
// becomes "<name>.save", and every other version is kept aside as
// "<its file>.conflict-<local date and time>", never deleted. A version that does not read is
// set aside as "<its file>.corrupt-<date>" and logged; the others still count. A game that
// has no version yet opens empty.
class CloudFolder {
 public:
  static constexpr const char* kExtension = ".save";

  explicit CloudFolder(std::string folder);

  const std::string& folder() const { return folder_; }

  // Opens the game for reading and one commit; `game` describes the version opened.
  RequestStatus Open(const std::string& name, SavedGameConflict conflict, SavedGame& game);
  // The content of the version that was opened (empty for a new game).
  RequestStatus Read(const SavedGame& game, std::vector<std::uint8_t>& data);
  // Writes a new version of an opened game and closes it; `written` describes the new version.
  RequestStatus Commit(const SavedGame& game, const SavedGameUpdate& update, const std::vector<std::uint8_t>& data,
                       SavedGame& written);

  std::string PathOf(const std::string& name) const { return folder_ + "/" + name + kExtension; }

 private:
  struct Version {
    std::string file;
    std::string description;
    double played_seconds = 0.0;
    std::int64_t modified = 0;
    std::int64_t revision = 0;
    std::string data;
  };
  // The versions of a game in the folder; those that do not read are set aside.
  std::vector<Version> Versions(const std::string& name);
  static bool ParseVersion(const std::string& text, const std::string& name, Version& version);
  static bool Wins(const Version& a, const Version& b, SavedGameConflict conflict);

  std::string folder_;
  std::map<std::string, Version> opened_;  // by name, from Open until Commit
};

}  // namespace gigsmith
