// The local game service's records file (achievements and best scores), as the service reads
// it when it is first needed. Whatever the file holds, the standing it gives keeps its
// promises, a change to it is written back and read again as it was, and a file that does not
// read is kept aside, never lost.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "business/game_service_account.h"
#include "engine/core/file_util.h"
#include "fuzz/targets/fuzz_targets.h"
#include "services/local_game_service.h"

namespace gigsmith::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = fs::temp_directory_path() / ("gigsmith-fuzz-records-" + std::to_string(::getpid()));
  return folder;
}

}  // namespace

int FuzzGameServiceRecords(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const fs::path& folder = Folder();
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  const fs::path records = folder / "game_service.wxd";
  std::ofstream(records, std::ios::binary) << input;

  LocalGameService service(GameServiceAccount(), records.string());
  const std::vector<AchievementStanding> achievements = service.Achievements();
  Require(!achievements.empty(), "the account's achievements are missing");
  for (const AchievementStanding& a : achievements) {
    Require(a.steps >= 0 && a.steps <= a.total_steps, "an achievement's steps lie outside 0 to its size");
    Require(a.unlocked == (a.steps == a.total_steps),
            "an achievement is unlocked without all its steps, or not with them");
  }

  // The input is where it was (it read) or in a file set aside next to it: never lost.
  bool kept = false;
  for (const auto& entry : fs::directory_iterator(folder))
    kept = kept || engine::ReadWholeFile(entry.path().string()) == input;
  Require(kept, "the records file was neither read nor kept aside");

  // A change is written and read back as the service holds it.
  const AchievementStanding& first = achievements.front();
  service.IncrementAchievement(first.id, 1, [](bool) {});
  const std::vector<LeaderboardStanding> boards = service.Leaderboards();
  if (!boards.empty()) {
    const LeaderboardStanding& board = boards.front();
    const bool beatable = board.has_score && board.best < std::numeric_limits<std::int64_t>::max();
    service.ReportScore(board.id, beatable ? board.best + 1 : 1, [](bool) {});
  }
  service.DeliverReplies();
  LocalGameService again(GameServiceAccount(), records.string());
  Require(service.Achievements() == again.Achievements() && service.Leaderboards() == again.Leaderboards(),
          "the records written do not read back as they were");
  return 0;
}

}  // namespace gigsmith::fuzz
