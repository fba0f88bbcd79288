/*
 * Carries out game-service requests on this machine: achievements and best scores live in memory
 * and in one JSON file, saved games go to a cloud folder when there is one. A request method only
 * wraps its work in a closure and queues it. DeliverReplies later loads the records if needed,
 * runs the queued work, writes the file, tells the presenter what was unlocked and runs the
 * replies. The work talks to that delivery through changed_ and unlocked_, which it sets and the
 * delivery consumes.
 */
#include "services/local_game_service.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/file_util.h"
#include "engine/core/json_reader.h"
#include "engine/core/json_writer.h"
#include "engine/core/kept_file.h"
#include "engine/core/log.h"
#include "services/services.h"

namespace gigsmith {
namespace {

// A whole number of the file (consumed), or nothing for a value of another shape (skipped).
// Another writer may give it as 5.0; one past the int64 range keeps the nearest end.
std::optional<std::int64_t> ReadWholeNumber(engine::json::Reader& r) {
  std::string_view text;
  if (!r.ReadNumber(text)) {
    r.SkipValue();
    return std::nullopt;
  }
  const char* const end = text.data() + text.size();
  std::int64_t whole = 0;
  // The digits must be used up to the end: "5.0" stops at the point, so it fails this test and
  // goes on to the floating-point reading below.
  const auto as_whole = std::from_chars(text.data(), end, whole);
  if (as_whole.ec == std::errc() && as_whole.ptr == end) return whole;
  // Only a plain integer is clamped here. A text such as 100000000000000000000e-18 also overflows
  // the digit reading, yet its value is 100, so anything with a point or exponent is left to the
  // double.
  if (as_whole.ec == std::errc::result_out_of_range && text.find_first_of(".eE") == std::string_view::npos)
    return text.front() == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  double d = 0.0;
  const auto as_real = std::from_chars(text.data(), end, d);
  if (as_real.ec != std::errc() || as_real.ptr != end || !std::isfinite(d)) return std::nullopt;
  // Inside the int64 range on both sides: 2^63 itself does not fit.
  if (d >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
  if (d <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
  // The cast drops the fraction toward zero, so 5.7 gives 5 and -5.7 gives -5. The range checks
  // come first because casting a double outside int64 is undefined.
  return static_cast<std::int64_t>(d);
}

// The reply to run once a request's work is done; nothing when the caller asked for none.
template <class Reply, class... Args>
std::function<void()> Answer(const Reply& reply, Args... args) {
  // An empty result tells DeliverReplies that there is nothing to run. Otherwise the closure keeps
  // its own copies of the arguments, because the locals of the work are gone when the replies run.
  if (!reply) return {};
  return [reply, args...] { reply(args...); };
}

}  // namespace

LocalGameService::LocalGameService(LocalGameServiceAccount account, std::string records_path, std::string cloud_folder)
    : path_(std::move(records_path)) {
  if (!cloud_folder.empty()) cloud_.emplace(std::move(cloud_folder));
  // At least one step each: with a total of 0 the test steps >= total_steps would hold from the
  // start, and loading a record of the achievement would unlock it.
  for (const LocalAchievement& a : account.achievements)
    achievements_.push_back(AchievementStanding{a.id, 0, std::max(1, a.steps), false, a.hidden});
  for (const std::string& id : account.leaderboards) leaderboards_.push_back(LeaderboardStanding{id, false, 0});
}

void LocalGameService::Initialize(const GameServiceConfig&) {}
void LocalGameService::SetDebugLog(bool enabled) { debug_log_ = enabled; }
void LocalGameService::Activate() {}

void LocalGameService::Authenticate(bool, std::function<void(SignInStatus)> reply) {
  // The local profile needs no account and no screen: the player is signed in at once.
  Queue([this, reply = std::move(reply)]() -> std::function<void()> { return Answer(reply, sign_in_failure_); });
}

// Without a cloud folder the game keeps its save on this machine only; the manager does not
// ask then (see KeepsSavedGames), and a caller that does learns that there is no such save.
void LocalGameService::OpenSavedGame(const std::string& name, SavedGameSource, SavedGameConflict conflict,
                                     std::function<void(RequestStatus, const SavedGame&)> reply) {
  // The arguments are captured by value, since the caller's references may be gone when the work
  // runs. The queue belongs to this object, so the captured this outlives the work.
  Queue([this, name, conflict, reply = std::move(reply)]() -> std::function<void()> {
    SavedGame game{name, "", 0.0, false};
    const RequestStatus status = cloud_ ? cloud_->Open(name, conflict, game) : RequestStatus::InternalError;
    return Answer(reply, status, game);
  });
}

void LocalGameService::ReadSavedGame(const SavedGame& game,
                                     std::function<void(RequestStatus, const std::vector<std::uint8_t>&)> reply) {
  Queue([this, game, reply = std::move(reply)]() -> std::function<void()> {
    std::vector<std::uint8_t> data;
    const RequestStatus status = cloud_ ? cloud_->Read(game, data) : RequestStatus::InternalError;
    return Answer(reply, status, std::move(data));
  });
}

void LocalGameService::CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update,
                                       std::vector<std::uint8_t> data,
                                       std::function<void(RequestStatus, const SavedGame&)> reply) {
  Queue([this, game, update, data = std::move(data), reply = std::move(reply)]() -> std::function<void()> {
    SavedGame written = game;
    const RequestStatus status = cloud_ ? cloud_->Commit(game, update, data, written) : RequestStatus::InternalError;
    return Answer(reply, status, written);
  });
}

void LocalGameService::ReportProgress(const std::string& achievement_id, double percent,
                                      std::function<void(bool)> reply) {
  Queue([this, achievement_id, percent, reply = std::move(reply)]() -> std::function<void()> {
    AchievementStanding* a = FindAchievement(achievement_id);
    // The reply says whether the report was accepted, not whether it changed anything: it is true
    // also for an unlocked achievement or a percent of 0 or less, and false for an unknown id, NaN
    // or infinity.
    const bool taken = a != nullptr && std::isfinite(percent);
    if (taken && !a->unlocked && percent > 0.0) {
      // An incremental achievement moves to its share of the steps, and never back.
      const double share = std::min(percent, 100.0) / 100.0;
      // Rounded down, so part of a step does not count: 50 percent of 5 steps is 2.5 and gives 2.
      // A one-step achievement stays at 0 until 100 percent.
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
    // An unlocked achievement is accepted but left alone. Otherwise, at 3 of 5 steps, a report of
    // 1000 adds min(1000, 2) = 2 and unlocks it.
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
    // The first score is taken whatever its value, even a negative one. After that only a strictly
    // higher one replaces it, so an equal score causes no write.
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

// Returns a copy of the standings as of the last delivery; requests still queued are not in it. A
// screen may ask before the first delivery, hence the load here.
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
  // The records must be in memory before any work runs, as loading replaces both lists and would
  // discard progress made before it.
  EnsureLoaded();
  std::vector<Work> served;
  // Requests made from here on land in the emptied requests_, so the loop below does not walk a
  // vector that grows under it.
  served.swap(requests_);
  std::vector<std::function<void()>> replies;
  replies.reserve(served.size());
  for (Work& work : served)
    if (auto reply = work()) replies.push_back(std::move(reply));
  // Written before the replies: a report the service took is kept even if a reply fails.
  WriteIfChanged();
  // Moved out of the member so that each unlock is announced in one delivery only. Without a
  // presenter the announcement is dropped, but the unlock is already in the records.
  std::vector<AchievementStanding> unlocked;
  unlocked.swap(unlocked_);
  if (GameServicePresenter* presenter = Services::Presenter())
    for (const AchievementStanding& achievement : unlocked) presenter->AchievementUnlocked(achievement);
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

// Callers check unlocked first, so an achievement is queued for announcement once. The copy is
// pushed after the fields are set, so the presenter sees the full steps.
void LocalGameService::Unlock(AchievementStanding& achievement) {
  achievement.steps = achievement.total_steps;
  achievement.unlocked = true;
  changed_ = true;
  unlocked_.push_back(achievement);
  if (debug_log_) engine::Log::Message("Игровой сервис: получено достижение \"" + achievement.id + "\".");
}

// ---- The records file ----

void LocalGameService::EnsureLoaded() {
  if (loaded_) return;
  // Set before reading, so a missing or damaged file is tried once and not at every call.
  loaded_ = true;
  const engine::KeptFileRead read =
      engine::ReadKeptFile(path_, "Файл достижений", [this](const std::string& text, std::string& why) {
        if (ReadRecords(text)) return true;
        why = "не объект JSON";
        return false;
      });
  if (read == engine::KeptFileRead::FromBackup) changed_ = true;  // the next delivery writes the file again
  if (read == engine::KeptFileRead::Lost) engine::Log::Error("Достижения и рекорды начинаются заново.");
}

bool LocalGameService::ReadRecords(const std::string& text) {
  // Leniently: entries the account does not know and values of another shape are skipped. The
  // standings change only once the whole text has read.
  std::vector<AchievementStanding> achievements = achievements_;
  std::vector<LeaderboardStanding> leaderboards = leaderboards_;
  // The copies start from zero because RecordsJson leaves out entries without progress: absent in
  // the file means no steps and no score.
  for (AchievementStanding& a : achievements) {
    a.steps = 0;
    a.unlocked = false;
  }
  for (LeaderboardStanding& board : leaderboards) board = LeaderboardStanding{board.id, false, 0};

  engine::json::Reader r(text);
  if (!r.BeginObject()) return false;
  std::string_view section;
  while (r.NextKey(section)) {
    const bool is_achievements = section == "achievements";
    const bool is_leaderboards = section == "leaderboards";
    if ((!is_achievements && !is_leaderboards) || !r.BeginObject()) {
      r.SkipValue();
      continue;
    }
    std::string_view id;
    while (r.NextKey(id)) {
      if (is_leaderboards) {
        const auto board = std::find_if(leaderboards.begin(), leaderboards.end(),
                                        [id](const LeaderboardStanding& b) { return b.id == id; });
        if (board == leaderboards.end()) {
          r.SkipValue();
        } else if (const auto n = ReadWholeNumber(r)) {
          board->has_score = true;
          board->best = *n;
        }
        continue;
      }
      const auto a = std::find_if(achievements.begin(), achievements.end(),
                                  [id](const AchievementStanding& s) { return s.id == id; });
      if (a == achievements.end() || !r.BeginObject()) {
        r.SkipValue();
        continue;
      }
      std::string_view field;
      while (r.NextKey(field)) {
        if (field == "steps") {
          // Clamped to the account's present total: with 5 steps, a saved 12 becomes 5 and -3
          // becomes 0.
          if (const auto n = ReadWholeNumber(r))
            a->steps = static_cast<int>(std::clamp<std::int64_t>(*n, 0, a->total_steps));
        } else if (bool unlocked = false; field == "unlocked" && r.ReadBool(unlocked)) {
          a->unlocked = unlocked;
        } else {
          r.SkipValue();
        }
      }
      // An unlocked achievement stays unlocked, even if the account later asks more steps.
      if (a->unlocked) a->steps = a->total_steps;
      // Covers a total that was lowered: 7 steps saved of 10, with a total of 5 now, load as 5 and
      // count as unlocked. This bypasses Unlock, so the presenter is not told.
      if (a->steps >= a->total_steps) a->unlocked = true;
    }
  }
  if (r.failed() || !r.AtEnd()) return false;
  achievements_ = std::move(achievements);
  leaderboards_ = std::move(leaderboards);
  return true;
}

// Gives, for example,
// {"achievements":{"a":{"steps":3,"unlocked":false}},"leaderboards":{"b":120}}. Entries without
// progress or score are left out, so the commas follow the entries written, not the list
// positions.
std::string LocalGameService::RecordsJson() const {
  using namespace engine::json;
  std::string out = R"({"achievements":{)";
  bool first = true;
  for (const AchievementStanding& a : achievements_) {
    if (a.steps <= 0 && !a.unlocked) continue;
    if (!first) out += ',';
    first = false;
    WriteString(out, a.id);
    out += R"(:{"steps":)";
    WriteInt(out, a.steps);
    out += R"(,"unlocked":)";
    WriteBool(out, a.unlocked);
    out += '}';
  }
  out += R"(},"leaderboards":{)";
  first = true;
  for (const LeaderboardStanding& board : leaderboards_) {
    if (!board.has_score) continue;
    if (!first) out += ',';
    first = false;
    WriteString(out, board.id);
    out += ':';
    WriteInt(out, board.best);
  }
  out += "}}";
  return out;
}

void LocalGameService::WriteIfChanged() {
  if (!changed_) return;
  // A failed write is not retried every frame: the next change tries again.
  changed_ = false;
  // The previous file is kept as a backup, which is what EnsureLoaded can fall back on.
  std::string error;
  if (!engine::WriteFileAtomically(path_, RecordsJson(), &error, /*keep_backup=*/true))
    engine::Log::Error("Не удалось сохранить достижения и рекорды в: " + path_ + " (" + error + ")");
}

}  // namespace gigsmith
