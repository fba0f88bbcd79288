#pragma once

// A moment given as the local calendar and clock show it, for tests of dates and file stamps.
#include <chrono>
#include <ctime>

namespace engine::testing {

inline std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  parts.tm_isdst = -1;  // as the local rules have it on that day
  return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}

}  // namespace engine::testing
