#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace gigsmith {

// The date and time of a save as the text of GameState::latest_date: the local date and time
// in the user's locale, its short date then its long time ("%x %X"), followed by the local
// offset from UTC ("12/23/26 03:08:04 +0100"). The offset makes the text one moment in
// absolute time, so the time away is measured right across a change of time zone or of
// summer time.
std::string FormatSaveDate(std::chrono::system_clock::time_point moment);

// Reads such a text back: first in the user's locale form, then in the other common forms
// (ISO 8601 "2026-12-23T03:08:04" or with a blank, "23.12.2026 03:08:04",
// "12/23/2026 03:08:04", "12/23/2026 3:08:04 AM", two-digit years), each with or without the
// trailing offset. Without one (the saves of earlier versions) the text is taken as local
// time of today's zone; an hour that a return from summer time shows twice is taken as its
// later moment, so it never counts an hour that did not pass. Nothing when none fits.
std::optional<std::chrono::system_clock::time_point> ParseSaveDate(std::string_view text);

}  // namespace gigsmith
