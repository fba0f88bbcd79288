/*
 * Shows the result of each write that SaveFeedback reports while the component is enabled. Written
 * starts the sign's countdown or raises the failure notice, and Update runs the countdown in
 * unscaled time, so a paused game does not hold the sign up.
 */
#include "frontend/desktop/save_indicator.h"

#include "core/save_feedback.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace gigsmith {

void SaveIndicator::Reflect(engine::TypeBuilder<SaveIndicator>& type) {
  type.Field("savingSign", &SaveIndicator::savingSign)
      .Field("failedNotice", &SaveIndicator::failedNotice)
      .Field("signSeconds", &SaveIndicator::signSeconds)
      .Op("HideFailure", &SaveIndicator::HideFailure);
}

void SaveIndicator::OnEnable() {
  listener_ = SaveFeedback::Listen([this](bool written) { Written(written); });
}

void SaveIndicator::OnDisable() {
  SaveFeedback::Unlisten(listener_);
  listener_ = 0;
}

void SaveIndicator::Written(bool written) {
  if (written) {
    // A write during the countdown starts it over, with no second sign.
    sign_left_ = signSeconds;
    if (savingSign != nullptr) savingSign->SetActive(true);
    HideFailure();  // the game's file is good again
  } else if (failedNotice != nullptr) {
    failedNotice->SetActive(true);
  }
}

void SaveIndicator::HideFailure() {
  if (failedNotice != nullptr) failedNotice->SetActive(false);
}

void SaveIndicator::Update(float) {
  // At or below zero means no countdown is running.
  if (sign_left_ <= 0.0f) return;
  sign_left_ -= engine::Time().unscaled_delta_time;
  if (sign_left_ <= 0.0f && savingSign != nullptr) savingSign->SetActive(false);
}

}  // namespace gigsmith
