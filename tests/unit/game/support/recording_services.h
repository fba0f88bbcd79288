/*
 * Stands in for the game service, analytics, rewarded video and notifications without doing any
 * real work. Requests are stored in public lists that tests read directly, and callbacks wait
 * there until a test fires them, so the test decides when and with what result a request ends.
 * RecordingServices owns one double of each kind and registers them with Services while it exists.
 */
#pragma once

// Test doubles of the platform services: they record every request, and keep the replies
// so a test can answer them later, as a real service would on a later frame.

#include <functional>
#include <string>
#include <vector>

#include "services/services.h"

namespace gigsmith::testing {

// Calls of different kinds share the list calls, so their relative order can be checked, while
// replies wait in a list per callback type.
class RecordingGameService final : public GameService {
 public:
  void Initialize(const GameServiceConfig& config) override {
    calls.push_back("Initialize");
    this->config = config;
  }
  void SetDebugLog(bool enabled) override { calls.push_back(enabled ? "SetDebugLog on" : "SetDebugLog off"); }
  void Activate() override { calls.push_back("Activate"); }
  void Authenticate(bool allow_prompt, std::function<void(SignInStatus)> reply) override {
    calls.push_back(allow_prompt ? "Authenticate prompt" : "Authenticate");
    sign_in_replies.push_back(std::move(reply));
  }
  // The source is not recorded. Any conflict rule other than KeepLongestPlaytime is written as
  // most-recent.
  void OpenSavedGame(const std::string& name, SavedGameSource, SavedGameConflict conflict,
                     std::function<void(RequestStatus, const SavedGame&)> reply) override {
    calls.push_back("OpenSavedGame " + name +
                    (conflict == SavedGameConflict::KeepLongestPlaytime ? " longest-playtime" : " most-recent"));
    open_replies.push_back(std::move(reply));
  }
  void ReadSavedGame(const SavedGame& game,
                     std::function<void(RequestStatus, const std::vector<std::uint8_t>&)> reply) override {
    calls.push_back("ReadSavedGame " + game.name);
    read_replies.push_back(std::move(reply));
  }
  void CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update, std::vector<std::uint8_t> data,
                       std::function<void(RequestStatus, const SavedGame&)> reply) override {
    calls.push_back("CommitSavedGame " + game.name);
    // The bytes are kept as a string so that a test can compare them with text.
    committed.emplace_back(data.begin(), data.end());
    last_update = update;
    commit_replies.push_back(std::move(reply));
  }
  void ReportProgress(const std::string& id, double percent, std::function<void(bool)> reply) override {
    // std::to_string writes a double with six decimals, so 50 percent is recorded as 50.000000.
    calls.push_back("ReportProgress " + id + " " + std::to_string(percent));
    // Progress, achievement steps and scores share this list, so a test must pick the reply by the
    // order of the calls.
    bool_replies.push_back(std::move(reply));
  }
  void IncrementAchievement(const std::string& id, int steps, std::function<void(bool)> reply) override {
    calls.push_back("IncrementAchievement " + id + " " + std::to_string(steps));
    bool_replies.push_back(std::move(reply));
  }
  void ReportScore(const std::string& id, std::int64_t score, std::function<void(bool)> reply) override {
    calls.push_back("ReportScore " + id + " " + std::to_string(score));
    bool_replies.push_back(std::move(reply));
  }
  void ShowAchievements() override { calls.push_back("ShowAchievements"); }
  void ShowLeaderboards() override { calls.push_back("ShowLeaderboards"); }

  // Answers the oldest pending sign-in.
  void AnswerSignIn(SignInStatus status) {
    auto reply = std::move(sign_in_replies.front());
    sign_in_replies.erase(sign_in_replies.begin());
    reply(status);
  }
  // Takes the oldest reply, as AnswerSignIn does, and also needs one to be pending. The caller
  // supplies the saved game that the service would have found.
  void AnswerOpen(RequestStatus status, const SavedGame& game) {
    auto reply = std::move(open_replies.front());
    open_replies.erase(open_replies.begin());
    reply(status, game);
  }
  void AnswerRead(RequestStatus status, const std::string& bytes) {
    auto reply = std::move(read_replies.front());
    read_replies.erase(read_replies.begin());
    reply(status, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  }

  std::vector<std::string> calls;
  GameServiceConfig config;
  std::vector<std::function<void(SignInStatus)>> sign_in_replies;
  std::vector<std::function<void(RequestStatus, const SavedGame&)>> open_replies;
  std::vector<std::function<void(RequestStatus, const std::vector<std::uint8_t>&)>> read_replies;
  // These have no answering helper; a test calls the stored function itself.
  std::vector<std::function<void(RequestStatus, const SavedGame&)>> commit_replies;
  std::vector<std::function<void(bool)>> bool_replies;
  std::vector<std::string> committed;
  SavedGameUpdate last_update;
};

// Stays uninitialised after Initialize until the test calls FinishInitializing, which makes the
// time in between testable.
class RecordingAnalytics final : public Analytics {
 public:
  bool IsInitialized() const override { return initialized; }
  void Initialize(std::function<void()> ready) override {
    ++initialize_calls;
    // A second Initialize before the set-up finishes replaces the first callback.
    pending_ready = std::move(ready);
  }
  void ActivateApp() override { ++activations; }
  void LogAppEvent(const AnalyticsEvent& event) override { events.push_back(event); }

  // The service finishes its set-up.
  void FinishInitializing() {
    // Set before the callback runs, so code inside it already sees IsInitialized return true.
    initialized = true;
    // The exchange empties pending_ready before calling it, so finishing twice runs the callback
    // once.
    if (pending_ready) std::exchange(pending_ready, nullptr)();
  }

  bool initialized = false;
  int initialize_calls = 0;
  int activations = 0;
  std::function<void()> pending_ready;
  std::vector<AnalyticsEvent> events;
};

class RecordingRewardedVideo final : public RewardedVideo {
 public:
  void Initialize(const std::string& game_id, bool test_mode) override {
    initialized_with = game_id;
    this->test_mode = test_mode;
  }
  void AddListener(RewardedVideoListener* listener) override { listeners.push_back(listener); }
  // Removes every entry equal to this pointer, and does nothing if it was never added.
  void RemoveListener(RewardedVideoListener* listener) override { std::erase(listeners, listener); }
  bool IsReady(const std::string&) const override { return ready; }
  // No listener is told anything; a test plays the outcome by calling the entries of listeners.
  void Show(const std::string& placement) override { shown.push_back(placement); }

  std::string initialized_with;
  // Starts as true so that a test can see a false passed to Initialize.
  bool test_mode = true;
  bool ready = false;
  // Not owned: a listener must remove itself before it is destroyed if the test still calls the
  // list.
  std::vector<RewardedVideoListener*> listeners;
  std::vector<std::string> shown;
};

// Keeps copies of what was registered and scheduled; nothing is delivered.
class RecordingNotifications final : public LocalNotifications {
 public:
  void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
  void Schedule(const ScheduledNotification& notification) override { scheduled.push_back(notification); }

  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> scheduled;
};

// Installs the four doubles for as long as it lives.
struct RecordingServices {
  // The members are fully built before this body runs, so their addresses are ready to hand out.
  // Do not copy this struct: the copy's destructor would uninstall the doubles still in use.
  RecordingServices() {
    Services::Install(&game);
    Services::Install(&analytics);
    Services::Install(&video);
    Services::Install(&notifications);
  }
  ~RecordingServices() {
    // The cast picks the overload of Install, which a bare nullptr would leave ambiguous.
    Services::Install(static_cast<GameService*>(nullptr));
    Services::Install(static_cast<Analytics*>(nullptr));
    Services::Install(static_cast<RewardedVideo*>(nullptr));
    Services::Install(static_cast<LocalNotifications*>(nullptr));
  }
  RecordingGameService game;
  RecordingAnalytics analytics;
  RecordingRewardedVideo video;
  RecordingNotifications notifications;
};

}  // namespace gigsmith::testing
