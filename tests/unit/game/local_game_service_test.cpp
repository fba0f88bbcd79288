// The local game service: reports served a frame later, steps capped at the achievement's size,
// best scores kept, and its records file written atomically, read back, set aside when damaged.
#include "services/local_game_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "business/game_service_account.h"
#include "business/game_service_ids.h"
#include "unit/game/support/manager_fixture.h"

namespace gigsmith {
namespace {

// Checks LocalGameService through its queue, its records file and the presenter that draws its
// screens. A request changes nothing until DeliverReplies, which applies the waiting requests,
// answers them and writes the records, so the tests make requests, deliver, and only then look at
// standings or the file. Opening another service on the same path plays the part of the next run.
// The first fixture uses a small account of its own; the second installs the game's account before
// the manager starts and follows the manager's reports into it.
constexpr const char* kFile = "game_service.wxd";

// Remembers what the service asked it to show.
struct RecordingPresenter final : GameServicePresenter {
  // The lists arrive by reference and are read after the call is over, so they are copied.
  void ShowAchievements(const std::vector<AchievementStanding>& list) override { achievements = list; }
  void ShowLeaderboards(const std::vector<LeaderboardStanding>& list) override { leaderboards = list; }
  std::vector<AchievementStanding> achievements;
  std::vector<LeaderboardStanding> leaderboards;
};

class LocalGameServiceTest : public testing::ManagerFixture {
 protected:
  // A small account: one achievement won at once, one of 50 steps, a hidden one, one board.
  std::unique_ptr<LocalGameService> Open() {
    LocalGameServiceAccount account;
    // Each entry is an id, its number of steps and whether it is hidden. The order matters,
    // because the presenter test looks entries up by index.
    account.achievements = {{"once", 1, false}, {"fifty", 50, false}, {"secret", 1, true}};
    account.leaderboards = {"board"};
    return std::make_unique<LocalGameService>(account, Path(kFile));
  }

  // Asks the service again on every call, so the result is a snapshot that later deliveries do not
  // change. An unknown id fails the test but still returns an empty standing.
  static AchievementStanding Standing(LocalGameService& service, const std::string& id) {
    for (const AchievementStanding& a : service.Achievements())
      if (a.id == id) return a;
    ADD_FAILURE() << id << " is not listed";
    return {};
  }
  static LeaderboardStanding Board(LocalGameService& service) { return service.Leaderboards().at(0); }

  // Every reply of the service, in the order they came.
  std::function<void(bool)> Answer(const std::string& name) {
    // The name is captured by value because the reply comes after this call has ended. The fixture
    // is captured by pointer, so replies must arrive while the test lives.
    return [this, name](bool taken) { replies.push_back(name + (taken ? " taken" : " refused")); };
  }
  std::vector<std::string> replies;
};

TEST_F(LocalGameServiceTest, RequestsAreServedAtTheNextDeliveryInTheOrderTheyCame) {
  auto service = Open();
  // Starts at an error value, so Success can only have come from the callback.
  SignInStatus signed_in = SignInStatus::InternalError;
  service->Authenticate(true, [&signed_in](SignInStatus status) { signed_in = status; });
  service->IncrementAchievement("fifty", 20, Answer("twenty steps"));
  service->ReportProgress("once", 100.0, Answer("once"));
  service->ReportProgress("nothing_like_it", 100.0, Answer("unknown"));
  // An increment of zero is refused, like an unknown id, yet both are answered in their turn.
  service->IncrementAchievement("fifty", 0, Answer("no steps"));
  service->ReportScore("board", 7, Answer("score"));
  EXPECT_TRUE(replies.empty()) << "no reply inside the request";
  // The steps wait along with the reply: a standing read before delivery still shows the old
  // state.
  EXPECT_EQ(Standing(*service, "fifty").steps, 0);

  service->DeliverReplies();
  EXPECT_EQ(signed_in, SignInStatus::Success) << "the local player is always signed in";
  EXPECT_EQ(replies, (std::vector<std::string>{"twenty steps taken", "once taken", "unknown refused",
                                               "no steps refused", "score taken"}));
  EXPECT_EQ(Standing(*service, "fifty").steps, 20);
  EXPECT_TRUE(Standing(*service, "once").unlocked);
  EXPECT_TRUE(LoggedContaining(engine::LogType::Warning, "\"nothing_like_it\""));

  // A request made by a reply waits for the next delivery.
  service->ReportScore("board", 1, [&](bool) { service->ReportScore("board", 99, Answer("later")); });
  service->DeliverReplies();
  // The score of 1 was served but is lower than 7, and the 99 queued by its reply is still
  // waiting. A reply that always asks again can therefore not keep one delivery running for ever.
  EXPECT_EQ(Board(*service).best, 7);
  service->DeliverReplies();
  EXPECT_EQ(Board(*service).best, 99);
  EXPECT_EQ(replies.back(), "later taken");
}

TEST_F(LocalGameServiceTest, StepsStopAtTheAchievementsSizeAndNeverGoBack) {
  struct Report {
    const char* what;
    int steps;       // an increment, or
    double percent;  // a progress report when steps is 0
    int expected_steps;
    bool expected_unlocked;
  };
  // The reports build on each other, so their order counts: 25 percent of 50 gives 12, ten more
  // make 22, 10 percent would be 5 and is ignored, 40 more would make 62 and stop at 50, and the
  // last 5 add nothing.
  const Report reports[] = {
      {"a quarter by percent", 0, 25.0, 12, false},  // 12.5 steps: only whole steps count
      {"ten steps", 10, 0.0, 22, false},
      {"a lower percent does not take steps away", 0, 10.0, 22, false},
      {"past the size", 40, 0.0, 50, true},
      {"more after the end", 5, 0.0, 50, true},
  };
  auto service = Open();
  for (const Report& r : reports) {
    SCOPED_TRACE(r.what);
    // A report with steps goes in as an increment; zero steps means that its percent is used.
    if (r.steps != 0) {
      service->IncrementAchievement("fifty", r.steps, nullptr);
    } else {
      service->ReportProgress("fifty", r.percent, nullptr);
    }
    service->DeliverReplies();
    const AchievementStanding fifty = Standing(*service, "fifty");
    EXPECT_EQ(fifty.steps, r.expected_steps);
    EXPECT_EQ(fifty.unlocked, r.expected_unlocked);
  }

  // With a size of one step, 99 percent is less than a whole step and counts as none.
  service->ReportProgress("once", 99.0, nullptr);
  service->DeliverReplies();
  EXPECT_FALSE(Standing(*service, "once").unlocked) << "only 100 percent wins one that has no steps";

  // A huge increment on a started achievement does not overflow: it completes it.
  for (const auto& file : FilesStartingWith("game_service")) std::filesystem::remove(Path(file));
  // The records files were removed just before, so this service starts from zero and not from the
  // 50 steps already won.
  auto fresh = Open();
  fresh->IncrementAchievement("fifty", 10, nullptr);
  fresh->DeliverReplies();
  // The 10 steps already there matter: 10 plus INT_MAX does not fit an int, whereas from zero the
  // sum would.
  fresh->IncrementAchievement("fifty", INT_MAX, nullptr);
  fresh->DeliverReplies();
  EXPECT_EQ(Standing(*fresh, "fifty").steps, 50);
  EXPECT_TRUE(Standing(*fresh, "fifty").unlocked);
}

TEST_F(LocalGameServiceTest, TheBestScoreOfABoardIsKept) {
  auto service = Open();
  // A separate flag tells a board without any score from one whose best is 0.
  EXPECT_FALSE(Board(*service).has_score);
  // The highest score is neither first nor last in the list: keeping the first would give -3,
  // keeping the latest -40.
  for (const std::int64_t score : {-3, 10, 5, 12, 12, -40}) service->ReportScore("board", score, nullptr);
  service->DeliverReplies();
  EXPECT_TRUE(Board(*service).has_score);
  EXPECT_EQ(Board(*service).best, 12);
}

TEST_F(LocalGameServiceTest, TheRecordsFileHoldsWhatWasWonAndReadsBackIntoTheNextRun) {
  {
    // The service lives only inside this block, so it is gone before the file is read and opened
    // again.
    auto service = Open();
    // A request may come without a callback; signing in is also no record, so it creates no file.
    service->Authenticate(false, nullptr);
    service->DeliverReplies();
    EXPECT_FALSE(Exists(kFile)) << "nothing won: nothing written";
    service->IncrementAchievement("fifty", 30, nullptr);
    service->ReportProgress("secret", 100.0, nullptr);
    service->ReportScore("board", 4200, nullptr);
    service->DeliverReplies();
  }
  // The text is compared whole, so key order counts. The achievement without progress is left out,
  // and a won one holds its full steps.
  EXPECT_EQ(Read(kFile),
            R"({"achievements":{"fifty":{"steps":30,"unlocked":false},"secret":{"steps":1,"unlocked":true}},)"
            R"("leaderboards":{"board":4200}})");
  auto again = Open();
  EXPECT_EQ(Standing(*again, "fifty").steps, 30);
  EXPECT_TRUE(Standing(*again, "secret").unlocked);
  EXPECT_FALSE(Standing(*again, "once").unlocked);
  EXPECT_EQ(Board(*again).best, 4200);
}

TEST_F(LocalGameServiceTest, ValuesOfAnotherShapeAreSkippedAndAWonAchievementStaysWon) {
  // Each entry is judged by itself: fifty has unreadable steps but is marked as won, once has more
  // steps than its size and stops at 1, secret is no object and is skipped, and retired is not in
  // the account.
  Write(kFile, R"({"achievements":{"fifty":{"steps":"many","unlocked":true},"once":{"steps":7},)"
               R"("secret":[1],"retired":{"steps":3,"unlocked":true}},"leaderboards":{"board":1e30},"extra":1})");
  auto service = Open();
  EXPECT_EQ(Standing(*service, "fifty").steps, 50) << "won: all its steps";
  EXPECT_TRUE(Standing(*service, "once").unlocked) << "its steps are its whole size";
  EXPECT_FALSE(Standing(*service, "secret").unlocked);
  // The number 1e30 is beyond a 64-bit integer, and converting it directly would be undefined in
  // C++, so it has to be limited to the largest value.
  EXPECT_EQ(Board(*service).best, INT64_MAX);
  EXPECT_EQ(service->Achievements().size(), 3u) << "an achievement the account no longer has is not listed";
  // The file is well-formed JSON with an object at the top, so odd values inside it do not count
  // as damage.
  EXPECT_TRUE(FilesStartingWith("game_service.wxd.corrupt-").empty());
}

TEST_F(LocalGameServiceTest, ADamagedFileIsSetAsideAndTheRecordsStartFromTheBackup) {
  // None of these reads as a JSON object: the array is valid JSON, but its top level has the wrong
  // shape.
  const std::pair<const char*, std::string> damages[] = {
      {"empty", ""},
      {"not JSON", "achievements: lots"},
      {"a JSON array", "[1, 2]"},
      {"torn", R"({"achievements":{"fifty":{"ste)"},
  };
  for (const auto& [name, content] : damages) {
    SCOPED_TRACE(name);
    // Messages and files of the case before are cleared, or they could satisfy the checks of this
    // one.
    messages.clear();
    for (const auto& file : FilesStartingWith("game_service")) std::filesystem::remove(Path(file));
    Write(kFile, content);
    auto service = Open();
    EXPECT_EQ(Standing(*service, "fifty").steps, 0);
    // The damaged file was moved, not copied: its old name is free again.
    EXPECT_FALSE(Exists(kFile));
    ASSERT_EQ(FilesStartingWith("game_service.wxd.corrupt-").size(), 1u);
    // The name ends in a date and time, so it can be spelled out here only because the clock
    // stands still.
    EXPECT_EQ(Read("game_service.wxd.corrupt-20261223-030804"), content) << "kept as it was";
    EXPECT_TRUE(LoggedContaining(engine::LogType::Error, "\"" + Path(kFile) + "\" повреждён"));
  }

  // With a backup from the write before, the records go on from there.
  for (const auto& file : FilesStartingWith("game_service")) std::filesystem::remove(Path(file));
  {
    // Two deliveries make two writes: the file with 10 steps becomes the backup when the one with
    // 20 is written.
    auto service = Open();
    service->IncrementAchievement("fifty", 10, nullptr);
    service->DeliverReplies();
    service->IncrementAchievement("fifty", 10, nullptr);
    service->DeliverReplies();
  }
  Write(kFile, "garbage!");
  auto restored = Open();
  // The backup is one write behind, so 10 steps come back and not 20.
  EXPECT_EQ(Standing(*restored, "fifty").steps, 10);
  EXPECT_TRUE(LoggedContaining(engine::LogType::Warning, "восстановлен из резервной копии"));
  // A new report causes a write, which must carry the restored steps along with the new score.
  restored->ReportScore("board", 1, nullptr);
  restored->DeliverReplies();
  EXPECT_NE(Read(kFile).find(R"("fifty":{"steps":10,)"), std::string::npos) << "the records file is whole again";

  // A backup that does not read either is set aside too, before a write could replace it.
  messages.clear();
  for (const auto& file : FilesStartingWith("game_service")) std::filesystem::remove(Path(file));
  Write(kFile, "garbage!");
  Write(std::string(kFile) + ".bak", "more garbage");
  auto fresh = Open();
  EXPECT_EQ(Standing(*fresh, "fifty").steps, 0);
  // The backup is set aside under a name of its own, so its content outlives the next write.
  EXPECT_EQ(Read("game_service.wxd.bak.corrupt-20261223-030804"), "more garbage");
  EXPECT_TRUE(LoggedContaining(engine::LogType::Error, "начинаются заново"));
}

TEST_F(LocalGameServiceTest, AFailedWriteKeepsTheLastGoodFileAndTheNextWriteCatchesUp) {
  auto service = Open();
  service->ReportScore("board", 5, nullptr);
  service->DeliverReplies();
  const std::string good = Read(kFile);
  // The temporary file's name is taken by a folder: the write cannot happen.
  std::filesystem::create_directory(Path(std::string(kFile) + ".tmp"));
  service->IncrementAchievement("fifty", 3, Answer("steps"));
  service->DeliverReplies();
  // The reply tells whether the report was accepted, not whether it reached the disk.
  EXPECT_EQ(replies, std::vector<std::string>{"steps taken"}) << "the report is kept while the game runs";
  EXPECT_TRUE(LoggedContaining(engine::LogType::Error, "Не удалось сохранить достижения и рекорды в: " + Path(kFile)));
  // The new text goes to the temporary file first, so a failure there never touches the records
  // file.
  EXPECT_EQ(Read(kFile), good);

  std::filesystem::remove(Path(std::string(kFile) + ".tmp"));
  // Each write holds all the records, so this one also brings the 3 steps that could not be saved
  // before.
  service->ReportScore("board", 6, nullptr);
  service->DeliverReplies();
  EXPECT_NE(Read(kFile).find(R"("fifty":{"steps":3,)"), std::string::npos);
  EXPECT_NE(Read(kFile).find(R"("board":6)"), std::string::npos);
}

TEST_F(LocalGameServiceTest, TheScreensAreDrawnByTheScenesPresenterWithTheWholeAccount) {
  auto service = Open();
  service->ShowAchievements();  // no scene draws them: nothing happens
  RecordingPresenter older, newer;
  Services::InstallPresenter(&older);
  Services::InstallPresenter(&newer);
  // Removing a presenter that is no longer the installed one must change nothing; if it cleared
  // the slot, the newer one would receive no lists below.
  Services::RemovePresenter(&older);  // the scene going away after the next one came
  service->ReportProgress("secret", 100.0, nullptr);
  service->ReportScore("board", 8, nullptr);
  service->DeliverReplies();
  // Unlike reports, the screens are asked for at once: no delivery stands between these calls and
  // the lists checked below.
  service->ShowAchievements();
  service->ShowLeaderboards();
  // The presenter is a local variable held by pointer, so it has to be taken out before the test
  // ends.
  Services::RemovePresenter(&newer);
  EXPECT_EQ(Services::Presenter(), nullptr);

  EXPECT_TRUE(older.achievements.empty());
  ASSERT_EQ(newer.achievements.size(), 3u);
  EXPECT_EQ(newer.achievements[1].id, "fifty");
  EXPECT_EQ(newer.achievements[1].total_steps, 50);
  // The hidden mark stays on after the win; it is listed() that decides whether the entry may be
  // shown.
  EXPECT_TRUE(newer.achievements[2].hidden && newer.achievements[2].listed()) << "a hidden one shows once won";
  ASSERT_EQ(newer.leaderboards.size(), 1u);
  EXPECT_EQ(newer.leaderboards[0].best, 8);
}

// The game's own account, with the manager signed in to the local profile.
class LocalProfileTest : public testing::ManagerFixture {
 protected:
  // The service is installed in the constructor, so it is in place before a test starts the
  // manager.
  LocalProfileTest() : service_(GameServiceAccount(), Path(kFile)) { Services::Install(&service_); }
  ~LocalProfileTest() override {
    StopGame();  // the manager goes before the service it holds
    // The fixture's own service goes back in, because service_ is destroyed right after this body.
    Services::Install(&services.game);
  }
  LocalGameService service_;
};

TEST_F(LocalProfileTest, TheAccountHoldsEveryIdentifierWithTheStepsTheGameReports) {
  const auto achievements = service_.Achievements();
  // Equal sizes are required first, as the loop walks both lists by the same index.
  ASSERT_EQ(achievements.size(), GameServiceIds::kAchievements.size());
  for (std::size_t i = 0; i < achievements.size(); ++i) {
    EXPECT_EQ(achievements[i].id, GameServiceIds::kAchievements[i]);
    // Only one achievement of the whole account is expected to be hidden.
    EXPECT_EQ(achievements[i].hidden, achievements[i].id == GameServiceIds::achievement_growth) << achievements[i].id;
  }
  // The sizes are written out here and not taken from the account, so a change there has to be
  // repeated here on purpose.
  const std::pair<const char*, int> sizes[] = {
      {GameServiceIds::achievement_gigsmith, 200},    {GameServiceIds::achievement_researcher, 20},
      {GameServiceIds::achievement_a_long_life, 50},  {GameServiceIds::achievement_big_eater, 200},
      {GameServiceIds::achievement_tune_your_pc, 20}, {GameServiceIds::achievement_quest_maker, 50},
      {GameServiceIds::achievement_not_a_baby, 20},   {GameServiceIds::achievement_events, 5},
      {GameServiceIds::achievement_marketolog, 15},   {GameServiceIds::achievement_money_time, 1},
      {GameServiceIds::achievement_trader, 1}};
  for (const auto& [id, steps] : sizes) {
    for (const AchievementStanding& a : achievements) {
      if (a.id == id) {
        EXPECT_EQ(a.total_steps, steps) << id;
      }
    }
  }
  EXPECT_EQ(service_.Leaderboards().size(), GameServiceIds::kLeaderboards.size());
}

TEST_F(LocalProfileTest, TheManagerSignsInKeepsItsSaveLocalAndItsReportsAreWon) {
  GameManager& manager = StartGame();
  // The manager learns that it is signed in only through the reply, so a delivery has to come
  // before the check.
  service_.DeliverReplies();
  EXPECT_TRUE(manager.game_service_signed_in);
  // Cleared so that the checks below see only what saving logged.
  messages.clear();
  manager.SaveGame();
  // Any request that saving had made of the service would be answered here, and its messages
  // logged before the checks.
  service_.DeliverReplies();
  EXPECT_TRUE(Exists("game_datas.wxd"));
  EXPECT_TRUE(Logged(engine::LogType::Error).empty());
  EXPECT_FALSE(LoggedContaining(engine::LogType::Log, "Failed to Open Saved Game")) << "no cloud slot is asked for";

  manager.UnlockFirstRunAchievement();
  // Each day ended adds one step and raises the days board: three calls give 3 steps of 50 and a
  // best of 3.
  for (int day = 0; day < 3; ++day) manager.SetPlayerGlobalStats("day_ended", 1.0);
  // This single amount both wins the money achievement, whose size is one step, and sets the best
  // of the rich board to 60000.
  manager.SetPlayerGlobalStats("money_earn", 60000.0);
  service_.DeliverReplies();
  for (const AchievementStanding& a : service_.Achievements()) {
    if (a.id == GameServiceIds::achievement_first_steps || a.id == GameServiceIds::achievement_money_time) {
      EXPECT_TRUE(a.unlocked) << a.id;
    }
    if (a.id == GameServiceIds::achievement_a_long_life) {
      EXPECT_EQ(a.steps, 3);
    }
  }
  for (const LeaderboardStanding& board : service_.Leaderboards()) {
    if (board.id == GameServiceIds::leaderboard_days) {
      EXPECT_EQ(board.best, 3);
    }
    if (board.id == GameServiceIds::leaderboard_rich) {
      EXPECT_EQ(board.best, 60000);
    }
  }
  std::vector<std::string> unlocked;
  // The manager's own reports are searched for the unlocking, which shows that the service's
  // answer travelled back to it and, with a count of one, that it was reported once.
  for (const AnalyticsEvent& event : services.analytics.events)
    if (event.name == analytics_names::kUnlockedAchievement)
      unlocked.push_back(std::get<std::string>(event.parameters.at(analytics_names::kDescription)));
  EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), "First run achievement"), 1)
      << "the reply reached the manager";
}

}  // namespace
}  // namespace gigsmith
