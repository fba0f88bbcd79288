/*
 * Writes app events to a local file, one JSON object per line. LogAppEvent checks the stored
 * on/off preference for each event, and activation reports pass through it too, so the switch
 * covers both. _Append then stamps the line, moves a full file away and appends.
 */
#include "services/local_analytics.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace gigsmith {
namespace {

using Json = nlohmann::ordered_json;

std::string LocalTimeText(engine::LocalClock::TimePoint moment) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[40];
  // Gives text such as "2027-01-02T10:15:00+0300", 24 characters, well within the buffer.
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
  return std::string(text, n);
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::string path, std::uintmax_t limit_bytes)
    : path_(std::move(path)), limit_bytes_(limit_bytes) {}

void LocalAnalytics::Initialize(std::function<void()> ready) {
  initialized_ = true;
  if (ready) ready();
}

void LocalAnalytics::ActivateApp() {
  AnalyticsEvent event;
  event.name = kActivatedEvent;
  LogAppEvent(event);
}

void LocalAnalytics::LogAppEvent(const AnalyticsEvent& event) {
  if (Enabled()) _Append(event);
}

bool LocalAnalytics::Enabled() { return engine::Prefs::GetInt(kEnabledPref, 1) != 0; }

void LocalAnalytics::SetEnabled(bool enabled) {
  engine::Prefs::SetInt(kEnabledPref, enabled ? 1 : 0);
  if (enabled) return;
  // Off means nothing of the play is kept any more, also not what was kept before.
  std::error_code ec;
  std::filesystem::remove(path_, ec);
  std::filesystem::remove(rotated_path(), ec);
}

std::string LocalAnalytics::EventLine(const std::string& time, const AnalyticsEvent& event) {
  Json parameters = Json::object();
  for (const auto& [name, value] : event.parameters) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      parameters[name] = *text;
    } else {
      parameters[name] = std::get<long long>(value);
    }
  }
  // The null holds the third place for "value": ordered_json keeps insertion order, so filling it
  // in later does not move the key.
  Json line{{"time", time}, {"event", event.name}, {"value", nullptr}, {"parameters", std::move(parameters)}};
  if (event.value_to_sum) line["value"] = *event.value_to_sum;
  // A name cut inside a character (or any text that is not UTF-8) must not lose the report.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void LocalAnalytics::_Append(const AnalyticsEvent& event) {
  const std::string line = EventLine(LocalTimeText(engine::LocalClock::Now()), event) + "\n";
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path_, ec);
  // With a limit of 1000 and 950 bytes on file, a 60-byte line rotates first and a 40-byte line
  // does not. An empty file is never rotated, so one oversized line is still written. If the
  // rename fails, the line goes into the current file.
  if (!ec && size > 0 && size + line.size() > limit_bytes_) {
    std::filesystem::rename(path_, rotated_path(), ec);
    if (ec) engine::Log::Warning("Журнал событий не удалось сменить: " + ec.message());
  }
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  out << line;
  // Pushes the buffered bytes out so that a write error shows in the test below.
  out.flush();
  if (!out) {
    // Warns once per run of failures; the next successful write arms the warning again.
    if (!failing_) engine::Log::Warning("Не удалось записать событие в журнал: " + path_);
    failing_ = true;
    return;
  }
  failing_ = false;
}

}  // namespace gigsmith
