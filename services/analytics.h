#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace gigsmith {

// An app-event analytics service: one report per event, with a name, an optional number to
// sum and named parameters. Nothing in the game waits for it.
struct AnalyticsEvent {
  using ParameterMap = std::map<std::string, std::variant<std::string, long long>>;
  std::string name;
  std::optional<float> value_to_sum;
  ParameterMap parameters;
};

// The service's standard events and parameters, by the names it publishes.
namespace analytics_names {
inline constexpr const char* kLevelAchieved = "level_achieved";
inline constexpr const char* kCompletedRegistration = "completed_registration";
inline constexpr const char* kCompletedTutorial = "completed_tutorial";
inline constexpr const char* kSpentCredits = "spent_credits";
inline constexpr const char* kUnlockedAchievement = "unlocked_achievement";
inline constexpr const char* kLevel = "level";
inline constexpr const char* kRegistrationMethod = "registration_method";
inline constexpr const char* kContent = "content";
inline constexpr const char* kContentId = "content_id";
inline constexpr const char* kContentType = "content_type";
inline constexpr const char* kSuccess = "success";
inline constexpr const char* kDescription = "description";
}  // namespace analytics_names

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual bool IsInitialized() const = 0;
  // `ready` runs once the service is set up (perhaps later).
  virtual void Initialize(std::function<void()> ready) = 0;
  // The application became active (started or came back from the background).
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const AnalyticsEvent& event) = 0;
};

// No analytics on this device: reports go nowhere.
class InertAnalytics final : public Analytics {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::function<void()> ready) override {
    initialized_ = true;
    if (ready) ready();
  }
  void ActivateApp() override {}
  void LogAppEvent(const AnalyticsEvent&) override {}

 private:
  bool initialized_ = false;
};

}  // namespace gigsmith
