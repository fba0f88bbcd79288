#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_value.h"
#include "engine/core/type_registry.h"
#include "services/rewarded_break_presenter.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gigsmith {

// The "sponsored break" of the local rewarded videos: a screen over the whole game with one
// of the game's own tips and its picture, and a countdown. Watched to the end it earns the
// reward; its close button ends it early without one. While its scene is open it is the
// presenter the local video service asks to show a break.
class SponsoredBreak : public engine::Component, public RewardedBreakPresenter {
 public:
  static constexpr const char* kTypeName = "SponsoredBreak";
  static void Reflect(engine::TypeBuilder<SponsoredBreak>& type);

  engine::GameObject* Screen = nullptr;  // the overlay, hidden between breaks
  engine::Text* Tip = nullptr;
  engine::Image* Picture = nullptr;
  engine::Text* Countdown = nullptr;
  engine::Image* CountdownFill = nullptr;  // drains as the break runs
  // Tip i is shown with picture i (the lists are authored in pairs).
  std::vector<std::string> tipKeys;
  std::vector<engine::SpriteRef> pictures;
  std::string secondsKey = "BREAK_SECONDS";

  void PresentBreak(float seconds, std::function<void(bool watched_to_end)> ended) override;
  // The close button: ends the break early, without the reward.
  void CloseEarly();

  bool showing() const { return static_cast<bool>(ended_); }
  float remaining() const { return remaining_; }
  int tip_index() const { return tip_index_; }

  // Whole seconds still to wait, counted up so that "1" shows until the very end.
  static int SecondsLeft(float remaining);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float delta_time) override;

 private:
  void _End(bool watched_to_end);
  void _ShowCountdown();

  std::function<void(bool)> ended_;
  float length_ = 0.0f;
  float remaining_ = 0.0f;
  int tip_index_ = -1;
  int breaks_shown_ = 0;
};

}  // namespace gigsmith
