#pragma once

#include <cstdint>
#include <deque>
#include <map>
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

// The soak player of `gigsmith --monkey SECONDS`: it plays headless for that much game time
// by pressing a random interactable button (any engine::Clickable that is active, enabled and
// interactable), tapping, dragging and scrolling at random places, typing into fields and
// moving the local clock, all drawn from its seed, and checks the model's invariants after
// every frame. An error in the log or a broken invariant ends the run with the frame, the
// seed and the last actions, so the run can be repeated.
class MonkeyPlayer {
 public:
  MonkeyPlayer(Application& app, std::uint64_t seed, std::ostream& out);

  // 0 when the whole time passed without a fault, 1 otherwise (the report goes to `out`).
  int Play(double game_seconds);

 private:
  struct Counts {
    long frames = 0, clicks = 0, taps = 0, drags = 0, wheels = 0, texts = 0, clock_jumps = 0;
  };

  void Act();
  bool ClickSomething();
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
  std::set<std::string> pressed_;             // every button pressed at least once
};

}  // namespace gigsmith
