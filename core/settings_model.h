#pragma once

#include <tuple>

#include "core/field_table.h"

namespace gigsmith {

// The root of the settings file.
struct SettingsModel {
  bool sounds = true;
  bool music = true;
  int current_language_id = -1;  // -1: not fixed yet (the system language decides)
  int quality_mode = -1;         // 0 high, 1 medium, 2 low; -1 not chosen (high)

  static constexpr auto Fields() {
    using R = SettingsModel;
    return std::tuple{Field("sounds", &R::sounds), Field("music", &R::music),
                      Field("current_language_id", &R::current_language_id), Field("quality_mode", &R::quality_mode)};
  }
  friend bool operator==(const SettingsModel&, const SettingsModel&) = default;
};

}  // namespace gigsmith
