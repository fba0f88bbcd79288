#include "scene/breaks/sponsored_break.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/visibility.h"
#include "services/services.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void SponsoredBreak::Reflect(engine::TypeBuilder<SponsoredBreak>& type) {
  type.Field("Screen", &SponsoredBreak::Screen)
      .Field("Tip", &SponsoredBreak::Tip)
      .Field("Picture", &SponsoredBreak::Picture)
      .Field("Countdown", &SponsoredBreak::Countdown)
      .Field("CountdownFill", &SponsoredBreak::CountdownFill)
      .Field("tipKeys", &SponsoredBreak::tipKeys)
      .Field("pictures", &SponsoredBreak::pictures)
      .Field("secondsKey", &SponsoredBreak::secondsKey)
      .Op("CloseEarly", &SponsoredBreak::CloseEarly);
}

int SponsoredBreak::SecondsLeft(float remaining) {
  return remaining <= 0.0f ? 0 : static_cast<int>(std::ceil(remaining));
}

void SponsoredBreak::OnEnable() { Services::InstallBreakPresenter(this); }

void SponsoredBreak::OnDisable() {
  Services::RemoveBreakPresenter(this);
  // A break that leaves with its scene was not watched to the end; the service hears so.
  if (showing()) _End(false);
}

void SponsoredBreak::PresentBreak(float seconds, std::function<void(bool)> ended) {
  if (showing()) _End(false);
  ended_ = std::move(ended);
  length_ = std::max(0.0f, seconds);
  remaining_ = length_;

  // The tips take turns, starting from the game day's own one, so that two breaks in a row
  // (on different days, or after one closed early) rarely repeat.
  const int count = static_cast<int>(tipKeys.size());
  if (count > 0) {
    const GameManager* manager = GameManager::Instance();
    const int day = manager != nullptr ? std::max(0, manager->Model().player_info.day_number) : 0;
    tip_index_ = (day + breaks_shown_) % count;
    const LocalizationManager* locale = LocalizationManager::Instance();
    const std::string& key = tipKeys[static_cast<std::size_t>(tip_index_)];
    widgets::SetLabel(Tip, locale != nullptr ? locale->GetText(key) : key);
    if (Picture != nullptr && tip_index_ < static_cast<int>(pictures.size()))
      Picture->SetSprite(pictures[static_cast<std::size_t>(tip_index_)]);
  }
  ++breaks_shown_;
  engine::SetShown(Screen, true);
  _ShowCountdown();
}

void SponsoredBreak::Update(float delta_time) {
  if (!showing()) return;
  remaining_ -= delta_time;
  if (remaining_ <= 0.0f) {
    remaining_ = 0.0f;
    _End(true);
    return;
  }
  _ShowCountdown();
}

void SponsoredBreak::CloseEarly() {
  if (showing()) _End(false);
}

void SponsoredBreak::_ShowCountdown() {
  const LocalizationManager* locale = LocalizationManager::Instance();
  const std::string unit = locale != nullptr ? locale->GetText(secondsKey) : "s";
  widgets::SetLabel(Countdown, std::to_string(SecondsLeft(remaining_)) + " " + unit);
  if (CountdownFill != nullptr) CountdownFill->SetFillAmount(length_ > 0.0f ? remaining_ / length_ : 0.0f);
}

void SponsoredBreak::_End(bool watched_to_end) {
  engine::SetShown(Screen, false);
  // The reply may start another break; take it out first so that one is kept.
  std::function<void(bool)> ended = std::move(ended_);
  ended_ = nullptr;
  if (ended) ended(watched_to_end);
}

}  // namespace gigsmith
