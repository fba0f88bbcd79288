#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/cloud_folder.h"
#include "services/game_service.h"
#include "services/game_service_presenter.h"

namespace gigsmith {

// One achievement as the game-service account defines it.
struct LocalAchievement {
  std::string id;
  int steps = 1;        // 1: won at once; more: an incremental achievement of that many steps
  bool hidden = false;  // not listed until it is won
};

// The achievements and leaderboards the account holds, in the order its screens list them.
struct LocalGameServiceAccount {
  std::vector<LocalAchievement> achievements;
  std::vector<std::string> leaderboards;
};

// The game service of a build without a platform account: a local profile on this computer.
// Sign-in succeeds (unless the player asked it to fail, set_sign_in_failure); achievements and
// best scores are kept in a small file of their own in the data folder; saved games are kept
// in a cloud folder (CloudFolder) when one is given, else there are none and the game's save
// stays the one file on this machine. Its screens are drawn by the presenter the open scene
// installed.
//
// Requests are served as a real service serves them: not inside the call, but on the main
// thread when the owner calls DeliverReplies (the application does once a frame), which
// carries them out in the order they came, writes the records once and then replies.
class LocalGameService final : public GameService {
 public:
  // The records file in the data folder.
  static constexpr const char* kRecordsFile = "/game_service.wxd";

  // cloud_folder: where saved games are kept; empty for none.
  LocalGameService(LocalGameServiceAccount account, std::string records_path, std::string cloud_folder = {});
  LocalGameService(const LocalGameService&) = delete;
  LocalGameService& operator=(const LocalGameService&) = delete;

  void Initialize(const GameServiceConfig& config) override;
  void SetDebugLog(bool enabled) override;
  void Activate() override;
  bool KeepsSavedGames() const override { return cloud_.has_value(); }

  void Authenticate(bool allow_prompt, std::function<void(SignInStatus)> reply) override;

  void OpenSavedGame(const std::string& name, SavedGameSource source, SavedGameConflict conflict,
                     std::function<void(RequestStatus, const SavedGame&)> reply) override;
  void ReadSavedGame(const SavedGame& game,
                     std::function<void(RequestStatus, const std::vector<std::uint8_t>&)> reply) override;
  void CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update, std::vector<std::uint8_t> data,
                       std::function<void(RequestStatus, const SavedGame&)> reply) override;

  void ReportProgress(const std::string& achievement_id, double percent, std::function<void(bool)> reply) override;
  void IncrementAchievement(const std::string& achievement_id, int steps, std::function<void(bool)> reply) override;
  void ReportScore(const std::string& leaderboard_id, std::int64_t score, std::function<void(bool)> reply) override;

  void ShowAchievements() override;
  void ShowLeaderboards() override;

  // Serves the requests made since the last call, writes the records if they changed, then
  // runs the replies; requests made by a reply wait for the next call.
  void DeliverReplies();

  // Where the saved games are kept: empty when this build keeps none.
  const std::string& cloud_folder() const { return cloud_ ? cloud_->folder() : kNoFolder; }

  // Every later sign-in fails with this status (Success: sign-in works again), so the game's
  // failure path can be tried on this machine.
  void set_sign_in_failure(SignInStatus status) { sign_in_failure_ = status; }

  // The player's standing, in the account's order.
  std::vector<AchievementStanding> Achievements();
  std::vector<LeaderboardStanding> Leaderboards();

 private:
  // A request's work, done at delivery; it gives back the reply to run afterwards.
  using Work = std::function<std::function<void()>()>;
  void Queue(Work work);
  AchievementStanding* FindAchievement(const std::string& id);
  LeaderboardStanding* FindLeaderboard(const std::string& id);
  void Unlock(AchievementStanding& achievement);

  // The records are read when they are first needed: at the first delivery (after the game
  // has set up its log, so a damaged file reaches the error report) or the first screen.
  void EnsureLoaded();
  bool ReadRecords(const std::string& text);
  std::string RecordsJson() const;
  void WriteIfChanged();

  static inline const std::string kNoFolder;

  std::string path_;
  std::optional<CloudFolder> cloud_;
  SignInStatus sign_in_failure_ = SignInStatus::Success;
  std::vector<AchievementStanding> achievements_;
  std::vector<LeaderboardStanding> leaderboards_;
  std::vector<Work> requests_;
  std::vector<AchievementStanding> unlocked_;  // won by the requests being served, in order
  bool loaded_ = false;
  bool changed_ = false;
  bool debug_log_ = false;
};

}  // namespace gigsmith
