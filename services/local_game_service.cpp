#include "services/local_game_service.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "services/services.h"

namespace gigsmith {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// A whole number of the file, or nothing for a value of another shape.
std::optional<std::int64_t> WholeNumber(const Json& value) {
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    return static_cast<std::int64_t>(std::min<std::uint64_t>(n, std::numeric_limits<std::int64_t>::max()));
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    // Inside the int64 range on both sides: 2^63 itself does not fit.
    if (d >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (d <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
  }
  return std::nullopt;
}

// The reply to run once a request's work is done; nothing when the caller asked for none.
template <class Reply, class... Args>
std::function<void()> Answer(const Reply& reply, Args... args) {
  if (!reply) return {};
  return [reply, args...] { reply(args...); };
}

}  // namespace

LocalGameService::LocalGameService(LocalGameServiceAccount account, std::string records_path)
    : path_(std::move(records_path)) {
  for (const LocalAchievement& a : account.achievements)
    achievements_.push_back(AchievementStanding{a.id, 0, std::max(1, a.steps), false, a.hidden});
  for (const std::string& id : account.leaderboards) leaderboards_.push_back(LeaderboardStanding{id, false, 0});
}

void LocalGameService::Initialize(const GameServiceConfig&) {}
void LocalGameService::SetDebugLog(bool enabled) { debug_log_ = enabled; }
void LocalGameService::Activate() {}

void LocalGameService::Authenticate(bool, std::function<void(SignInStatus)> reply) {
  // The local profile needs no account and no screen: the player is always signed in.
  Queue([reply = std::move(reply)]() -> std::function<void()> { return Answer(reply, SignInStatus::Success); });
}

// The game keeps its save on this machine only; the manager does not ask for these (see
// KeepsSavedGames), and a caller that does learns that there is no such save.
void LocalGameService::OpenSavedGame(const std::string& name, SavedGameSource, SavedGameConflict,
                                     std::function<void(RequestStatus, const SavedGame&)> reply) {
  Queue([name, reply = std::move(reply)]() -> std::function<void()> {
    return Answer(reply, RequestStatus::InternalError, SavedGame{name, "", 0.0, false});
  });
}

void LocalGameService::ReadSavedGame(const SavedGame&,
                                     std::function<void(RequestStatus, const std::vector<std::uint8_t>&)> reply) {
  Queue([reply = std::move(reply)]() -> std::function<void()> {
    return Answer(reply, RequestStatus::InternalError, std::vector<std::uint8_t>{});
  });
}

void LocalGameService::CommitSavedGame(const SavedGame& game, const SavedGameUpdate&, std::vector<std::uint8_t>,
                                       std::function<void(RequestStatus, const SavedGame&)> reply) {
  Queue([game, reply = std::move(reply)]() -> std::function<void()> {
    return Answer(reply, RequestStatus::InternalError, game);
  });
}

void LocalGameService::ReportProgress(const std::string& achievement_id, double percent,
                                      std::function<void(bool)> reply) {
  Queue([this, achievement_id, percent, reply = std::move(reply)]() -> std::function<void()> {
    AchievementStanding* a = FindAchievement(achievement_id);
    const bool taken = a != nullptr && std::isfinite(percent);
    if (taken && !a->unlocked && percent > 0.0) {
      // An incremental achievement moves to its share of the steps, and never back.
      const double share = std::min(percent, 100.0) / 100.0;
      const int steps = static_cast<int>(std::floor(share * a->total_steps));
      if (steps > a->steps) {
        a->steps = steps;
        changed_ = true;
      }
      if (a->steps >= a->total_steps) Unlock(*a);
    }
    return Answer(reply, taken);
  });
}

void LocalGameService::IncrementAchievement(const std::string& achievement_id, int steps,
                                            std::function<void(bool)> reply) {
  Queue([this, achievement_id, steps, reply = std::move(reply)]() -> std::function<void()> {
    AchievementStanding* a = FindAchievement(achievement_id);
    const bool taken = a != nullptr && steps > 0;
    if (taken && !a->unlocked) {
      // Written so that a huge step count cannot overflow: the remaining steps cap it.
      a->steps += std::min(steps, a->total_steps - a->steps);
      changed_ = true;
      if (a->steps >= a->total_steps) Unlock(*a);
    }
    return Answer(reply, taken);
  });
}

void LocalGameService::ReportScore(const std::string& leaderboard_id, std::int64_t score,
                                   std::function<void(bool)> reply) {
  Queue([this, leaderboard_id, score, reply = std::move(reply)]() -> std::function<void()> {
    LeaderboardStanding* board = FindLeaderboard(leaderboard_id);
    if (board != nullptr && (!board->has_score || score > board->best)) {
      board->has_score = true;
      board->best = score;
      changed_ = true;
    }
    return Answer(reply, board != nullptr);
  });
}

void LocalGameService::ShowAchievements() {
  if (GameServicePresenter* presenter = Services::Presenter()) presenter->ShowAchievements(Achievements());
}

void LocalGameService::ShowLeaderboards() {
  if (GameServicePresenter* presenter = Services::Presenter()) presenter->ShowLeaderboards(Leaderboards());
}

std::vector<AchievementStanding> LocalGameService::Achievements() {
  EnsureLoaded();
  return achievements_;
}

std::vector<LeaderboardStanding> LocalGameService::Leaderboards() {
  EnsureLoaded();
  return leaderboards_;
}

void LocalGameService::DeliverReplies() {
  if (requests_.empty()) return;
  EnsureLoaded();
  std::vector<Work> served;
  served.swap(requests_);
  std::vector<std::function<void()>> replies;
  replies.reserve(served.size());
  for (Work& work : served)
    if (auto reply = work()) replies.push_back(std::move(reply));
  // Written before the replies: a report the service took is kept even if a reply fails.
  WriteIfChanged();
  for (auto& reply : replies) reply();
}

void LocalGameService::Queue(Work work) { requests_.push_back(std::move(work)); }

AchievementStanding* LocalGameService::FindAchievement(const std::string& id) {
  for (AchievementStanding& a : achievements_)
    if (a.id == id) return &a;
  engine::Log::Warning("Игровой сервис: достижения \"" + id + "\" нет в описании игры.");
  return nullptr;
}

LeaderboardStanding* LocalGameService::FindLeaderboard(const std::string& id) {
  for (LeaderboardStanding& board : leaderboards_)
    if (board.id == id) return &board;
  engine::Log::Warning("Игровой сервис: таблицы рекордов \"" + id + "\" нет в описании игры.");
  return nullptr;
}

void LocalGameService::Unlock(AchievementStanding& achievement) {
  achievement.steps = achievement.total_steps;
  achievement.unlocked = true;
  changed_ = true;
  if (debug_log_) engine::Log::Message("Игровой сервис: получено достижение \"" + achievement.id + "\".");
}

// ---- The records file ----

void LocalGameService::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  if (!FileExists(path_)) return;  // a new profile
  const auto text = engine::ReadWholeFile(path_);
  if (text && ReadRecords(*text)) return;

  // The file is there but does not read: keep it for inspection, start from the backup.
  SetAside(path_, !text ? "не читается" : text->empty() ? "пустой файл" : "не объект JSON");
  const std::string backup = path_ + ".bak";
  if (!FileExists(backup)) return;
  const auto backup_text = engine::ReadWholeFile(backup);
  if (backup_text && ReadRecords(*backup_text)) {
    engine::Log::Warning("Достижения и рекорды восстановлены из резервной копии \"" + backup + "\".");
    changed_ = true;  // the next delivery writes the records file again
    return;
  }
  // The next write would replace the backup: it goes aside as well.
  SetAside(backup, "резервная копия тоже не читается");
  engine::Log::Error("Достижения и рекорды начинаются заново.");
}

bool LocalGameService::ReadRecords(const std::string& text) {
  const Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) return false;
  // Leniently: entries the account does not know and values of another shape are skipped.
  for (AchievementStanding& a : achievements_) {
    a.steps = 0;
    a.unlocked = false;
  }
  for (LeaderboardStanding& board : leaderboards_) board = LeaderboardStanding{board.id, false, 0};
  if (const auto it = doc.find("achievements"); it != doc.end() && it->is_object()) {
    for (AchievementStanding& a : achievements_) {
      const auto entry = it->find(a.id);
      if (entry == it->end() || !entry->is_object()) continue;
      if (const auto steps = entry->find("steps"); steps != entry->end()) {
        if (const auto n = WholeNumber(*steps))
          a.steps = static_cast<int>(std::clamp<std::int64_t>(*n, 0, a.total_steps));
      }
      if (const auto unlocked = entry->find("unlocked"); unlocked != entry->end() && unlocked->is_boolean())
        a.unlocked = unlocked->get<bool>();
      // An unlocked achievement stays unlocked, even if the account later asks more steps.
      if (a.unlocked) a.steps = a.total_steps;
      if (a.steps >= a.total_steps) a.unlocked = true;
    }
  }
  if (const auto it = doc.find("leaderboards"); it != doc.end() && it->is_object()) {
    for (LeaderboardStanding& board : leaderboards_) {
      const auto entry = it->find(board.id);
      if (entry == it->end()) continue;
      if (const auto n = WholeNumber(*entry)) {
        board.has_score = true;
        board.best = *n;
      }
    }
  }
  return true;
}

void LocalGameService::SetAside(const std::string& path, const std::string& reason) {
  std::string error;
  const auto aside = engine::SetFileAside(path, &error);
  if (!aside) {
    engine::Log::Error("Файл достижений \"" + path + "\" повреждён (" + reason +
                       "), и его не удалось отложить: " + error);
    return;
  }
  engine::Log::Error("Файл достижений \"" + path + "\" повреждён (" + reason + ") и отложен как \"" + *aside + "\".");
}

std::string LocalGameService::RecordsJson() const {
  Json achievements = Json::object();
  for (const AchievementStanding& a : achievements_)
    if (a.steps > 0 || a.unlocked) achievements[a.id] = Json{{"steps", a.steps}, {"unlocked", a.unlocked}};
  Json leaderboards = Json::object();
  for (const LeaderboardStanding& board : leaderboards_)
    if (board.has_score) leaderboards[board.id] = board.best;
  return Json{{"achievements", achievements}, {"leaderboards", leaderboards}}.dump();
}

void LocalGameService::WriteIfChanged() {
  if (!changed_) return;
  // A failed write is not retried every frame: the next change tries again.
  changed_ = false;
  std::string error;
  if (!engine::WriteFileAtomically(path_, RecordsJson(), &error, /*keep_backup=*/true))
    engine::Log::Error("Не удалось сохранить достижения и рекорды в: " + path_ + " (" + error + ")");
}

}  // namespace gigsmith
