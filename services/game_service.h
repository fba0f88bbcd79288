#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gigsmith {

// The platform's game service: sign-in, named saved games in the cloud, achievements and
// leaderboards. Every request returns at once; its reply comes later, on the game's main
// thread, to the handler given with the request.

// How a sign-in ended.
enum class SignInStatus { Success, Canceled, NotAuthenticated, NetworkError, InternalError };
std::string_view SignInStatusName(SignInStatus status);

// How a saved-game request ended.
enum class RequestStatus { Success, TimeoutError, NetworkError, AuthenticationError, InternalError, BadInputError };
std::string_view RequestStatusName(RequestStatus status);

struct GameServiceConfig {
  bool saved_games = false;  // the account's cloud saved games are used
};

// An opened saved game, as the service describes it.
struct SavedGame {
  std::string name;
  std::string description;
  double played_seconds = 0.0;
  bool is_open = false;
};

// What a commit changes beside the bytes; nothing when every member is left empty.
struct SavedGameUpdate {
  bool change_description = false;
  std::string description;
  bool change_played_time = false;
  double played_seconds = 0.0;
};

enum class SavedGameSource { CacheOrNetwork, NetworkOnly };
enum class SavedGameConflict { KeepLongestPlaytime, KeepMostRecent };

class GameService {
 public:
  virtual ~GameService() = default;

  virtual void Initialize(const GameServiceConfig& config) = 0;
  virtual void SetDebugLog(bool enabled) = 0;
  // Makes this the application's active game service.
  virtual void Activate() = 0;

  // Whether the service keeps saved games for the player. One that does not (a build that keeps
  // the game on this machine only) answers every saved-game request with a failure, so the
  // game does not ask.
  virtual bool KeepsSavedGames() const { return true; }

  // allow_prompt: the service may show its sign-in screen (once).
  virtual void Authenticate(bool allow_prompt, std::function<void(SignInStatus)> reply) = 0;

  virtual void OpenSavedGame(const std::string& name, SavedGameSource source, SavedGameConflict conflict,
                             std::function<void(RequestStatus, const SavedGame&)> reply) = 0;
  virtual void ReadSavedGame(const SavedGame& game,
                             std::function<void(RequestStatus, const std::vector<std::uint8_t>&)> reply) = 0;
  virtual void CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update, std::vector<std::uint8_t> data,
                               std::function<void(RequestStatus, const SavedGame&)> reply) = 0;

  // Achievements: percent 100 unlocks; incremental ones grow by steps. The reply says whether
  // the service took the report.
  virtual void ReportProgress(const std::string& achievement_id, double percent, std::function<void(bool)> reply) = 0;
  virtual void IncrementAchievement(const std::string& achievement_id, int steps, std::function<void(bool)> reply) = 0;
  virtual void ReportScore(const std::string& leaderboard_id, std::int64_t score, std::function<void(bool)> reply) = 0;

  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;
};

// No game service on this device: every request is dropped and no reply ever comes.
class InertGameService final : public GameService {
 public:
  void Initialize(const GameServiceConfig&) override {}
  void SetDebugLog(bool) override {}
  void Activate() override {}
  void Authenticate(bool, std::function<void(SignInStatus)>) override {}
  void OpenSavedGame(const std::string&, SavedGameSource, SavedGameConflict,
                     std::function<void(RequestStatus, const SavedGame&)>) override {}
  void ReadSavedGame(const SavedGame&, std::function<void(RequestStatus, const std::vector<std::uint8_t>&)>) override {}
  void CommitSavedGame(const SavedGame&, const SavedGameUpdate&, std::vector<std::uint8_t>,
                       std::function<void(RequestStatus, const SavedGame&)>) override {}
  void ReportProgress(const std::string&, double, std::function<void(bool)>) override {}
  void IncrementAchievement(const std::string&, int, std::function<void(bool)>) override {}
  void ReportScore(const std::string&, std::int64_t, std::function<void(bool)>) override {}
  void ShowAchievements() override {}
  void ShowLeaderboards() override {}
};

}  // namespace gigsmith
