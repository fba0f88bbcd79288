#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/application.h"
#include "core/game_model.h"
#include "engine/core/random.h"

namespace gigsmith {

// What must hold of the model after every frame, whatever the player did: both currencies
// at least 0, needs within 0 to 100, skills at least 0, the 14 seats of the team, the quest
// index within the catalogue (-1 before the quests begin; `quest_count` < 0 when unknown)
// and at most one kind of work at a time. Each broken rule is one line of the result.
std::vector<std::string> BrokenInvariants(const GameModel& model, int quest_count);

// The windows of a scene as its file builds it, each named "Scene:path": every object carrying
// a ClosablePanel (the windows Escape closes, the room objects' action panels), every child of
// a root canvas that the scene starts hidden (the town's places, the events, the menu's
// windows), and every hidden part of such a window that holds a button of its own (a page: the
// charts of the statistics, a step of the character's creation).
std::vector<std::string> WindowsOf(const engine::Scene& scene);

// The windows of the scenes a player plays in (the menu and the office), built from their
// files, less the few no player can open (WindowsNoPlayerOpens). Nothing, with `error` set,
// when a scene does not build.
std::vector<std::string> GameWindows(Application& app, std::string& error);

// The windows WindowsOf finds that no play opens, each with its reason.
const std::map<std::string, std::string>& WindowsNoPlayerOpens();

// Counts how often each window of a list was opened: shown (active in the open scene) after
// having been hidden. It looks after every frame; a window shown when its scene opens counts
// as opened once.
class WindowWatch {
 public:
  explicit WindowWatch(std::vector<std::string> windows);

  void Look(const engine::SceneManager& scenes);
  const std::map<std::string, long>& openings() const { return openings_; }
  std::vector<std::string> NeverOpened() const;
  // The shown window opened last (the one in front), or null.
  engine::GameObject* Front() const;

 private:
  struct Watched {
    const std::string* name;
    engine::GameObject* object;
    bool shown;
    long opened_at;
  };
  void Resolve(const engine::SceneManager& scenes);

  std::map<std::string, long> openings_;
  std::vector<const engine::Scene*> scenes_;  // the open scenes the watched objects belong to
  std::vector<Watched> watched_;
  long looks_ = 0;
};

// The soak player of `gigsmith --monkey SECONDS`: it plays headless for that much game time,
// all drawn from its seed. Each frame it may press something: a button (any engine::Clickable
// that is active, enabled and interactable) or a room object's tap area, the one pressed least
// being the likeliest, mostly inside the window in front when one is open, mostly as a tap
// where it shows on the screen (so a window over it takes the tap, as a player's) and now and
// then as a press of the button itself wherever it is; on the window in front it sometimes
// presses one button as often as a quick player would in one frame's time. It also taps,
// drags and scrolls at random places, types into fields, moves the local clock, leaves the game
// in the background for a while and, rarely, quits to the menu as a relaunch would. While the
// tutorial runs it leaves the town and the energizers alone (kNotDuringTheTutorial in
// monkey.cpp says why). It checks the model's invariants after every frame: an error in the
// log or a broken invariant ends the run with the frame, the seed and the last actions, so the
// run can be repeated.
class MonkeyPlayer {
 public:
  MonkeyPlayer(Application& app, std::uint64_t seed, std::ostream& out);

  // Counts the openings of these windows and prints them in the summary. With `require_all`
  // a run that never opened one of them fails, naming it.
  void WatchWindows(std::vector<std::string> windows, bool require_all);

  // 0 when the whole time passed without a fault, 1 otherwise (the report goes to `out`).
  int Play(double game_seconds);

 private:
  struct Counts {
    long frames = 0, presses = 0, taps = 0, drags = 0, wheels = 0, texts = 0, clock_jumps = 0, times_away = 0,
         relaunches = 0;
  };

  void Act();
  void Relaunch();
  bool PressSomething(std::function<void(engine::Input&)>& inject);
  void TypeSomething();
  bool Check(std::string& fault) const;
  void Remember(std::string action);
  void Report(const std::string& fault) const;

  Application& app_;
  std::uint64_t seed_;
  std::ostream& out_;
  engine::Random random_;
  Counts counts_;
  double played_ = 0.0;
  bool release_pending_ = false;
  engine::Vec2 release_at_{};
  std::deque<std::string> recent_;            // the last actions, for the report
  std::map<std::string, long> scene_frames_;  // frames played in each scene
  std::map<std::string, long> pressed_;       // how often each button was pressed
  std::optional<WindowWatch> windows_;
  bool require_all_windows_ = false;
};

}  // namespace gigsmith
