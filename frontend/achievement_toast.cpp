/*
 * Plays unlocked achievements one at a time from a queue. Show adds an id and starts it when
 * nothing is on screen; Update counts the current one down, and ShowNext then brings in the next
 * or hides the panel. An empty current_ is what marks the toast as idle, so it has to change
 * together with the panel.
 */
#include "frontend/achievement_toast.h"

#include <cctype>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/game_service_screens.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void AchievementToast::Reflect(engine::TypeBuilder<AchievementToast>& type) {
  type.Field("Panel", &AchievementToast::Panel)
      .Field("Name", &AchievementToast::Name)
      .Field("Icon", &AchievementToast::Icon)
      .Field("Rows", &AchievementToast::Rows)
      .Field("seconds", &AchievementToast::seconds)
      .Op("Show", &AchievementToast::Show);
}

std::string AchievementToast::NameKey(const std::string& achievement_id) {
  std::string key;
  for (const char c : achievement_id) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key + "_NAME";
}

void AchievementToast::Show(const std::string& achievement_id) {
  // An empty id in current_ would read as idle in showing().
  if (achievement_id.empty()) return;
  waiting_.push_back(achievement_id);
  if (!showing()) ShowNext();
}

void AchievementToast::ShowNext() {
  current_.clear();
  if (waiting_.empty()) {
    widgets::SetShown(Panel, false);
    return;
  }
  current_ = waiting_.front();
  waiting_.pop_front();
  // The time starts afresh for each toast: at 4 seconds, two unlocked together take about 8.
  remaining_ = seconds;
  widgets::SetLabel(Name, widgets::Tr(NameKey(current_)));
  // The picture of the achievement's row in the achievements window, when there is one.
  if (Icon != nullptr && Rows != nullptr) {
    for (const auto& child : Rows->children()) {
      const auto* row = child->GetComponent<AchievementRow>();
      if (row == nullptr || row->achievement != current_ || row->Icon == nullptr) continue;
      Icon->SetSprite(row->Icon->sprite);
      break;
    }
  }
  widgets::ShowAndRestart(Panel);
}

void AchievementToast::Update(float delta_time) {
  if (!showing()) return;
  remaining_ -= delta_time;
  if (remaining_ <= 0.0f) ShowNext();
}

void AchievementToast::OnDisable() {
  // Clears the queue as well, so old ids do not play when the object is enabled again.
  waiting_.clear();
  current_.clear();
  widgets::SetShown(Panel, false);
}

}  // namespace gigsmith
