#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "services/analytics.h"

namespace gigsmith {

// The analytics of a build without an analytics network: every report is appended as one
// line of JSON to a file in the data folder, and nothing leaves the machine.
//
//   {"time":"2027-01-02T09:15:00+0300","event":"work_started","value":null,"parameters":{"work_id":"..."}}
//
// "time" is the local date and time of the report, "value" the number to sum or null, and
// "parameters" the named texts and whole numbers. The application's return to the foreground
// is the event "app_activated". When the file would pass the size limit it becomes
// "<file>.1" (replacing an older one) and a new file is begun, so the log never takes more
// than twice the limit. The player turns the log off with the preference kEnabledPref
// (1 on, the default; 0 off); turning it off deletes what was recorded.
class LocalAnalytics final : public Analytics {
 public:
  static constexpr const char* kEventsFile = "/analytics_events.jsonl";
  static constexpr const char* kEnabledPref = "analytics_enabled";
  static constexpr const char* kActivatedEvent = "app_activated";
  static constexpr std::uintmax_t kDefaultLimitBytes = 256 * 1024;

  explicit LocalAnalytics(std::string path, std::uintmax_t limit_bytes = kDefaultLimitBytes);

  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::function<void()> ready) override;
  void ActivateApp() override;
  void LogAppEvent(const AnalyticsEvent& event) override;

  // The player's choice, kept in the preferences.
  static bool Enabled();
  void SetEnabled(bool enabled);

  const std::string& path() const { return path_; }
  std::string rotated_path() const { return path_ + ".1"; }

  // One report as its line (without the line end); the time as written in the file.
  static std::string EventLine(const std::string& time, const AnalyticsEvent& event);

 private:
  void _Append(const AnalyticsEvent& event);

  std::string path_;
  std::uintmax_t limit_bytes_;
  bool initialized_ = false;
  bool failing_ = false;  // the last write failed: said once, until one succeeds again
};

}  // namespace gigsmith
