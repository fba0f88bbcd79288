#pragma once

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gigsmith {

// A short note in a corner when an achievement is won: its picture, "Achievement unlocked"
// and its name, for a few seconds. Achievements won together are shown one after another.
// The game service's screens pass the unlocks on (GameServiceScreens::AchievementUnlocked).
class AchievementToast : public engine::Component {
 public:
  static constexpr const char* kTypeName = "AchievementToast";
  static void Reflect(engine::TypeBuilder<AchievementToast>& type);

  engine::GameObject* Panel = nullptr;  // hidden between toasts
  engine::Text* Name = nullptr;
  engine::Image* Icon = nullptr;
  // The achievements window's rows: a row names the picture of its achievement.
  engine::GameObject* Rows = nullptr;
  float seconds = 4.0f;

  void Show(const std::string& achievement_id);

  // "achievement_first_steps" is named by the text "ACHIEVEMENT_FIRST_STEPS_NAME".
  static std::string NameKey(const std::string& achievement_id);

  bool showing() const { return !current_.empty(); }
  const std::string& current() const { return current_; }

 protected:
  void OnDisable() override;
  void Update(float delta_time) override;

 private:
  void ShowNext();

  std::deque<std::string> waiting_;
  std::string current_;
  float remaining_ = 0.0f;
};

}  // namespace gigsmith
