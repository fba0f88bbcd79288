#pragma once

#include <string>

#include "engine/core/type_registry.h"
#include "widgets/model_label.h"

namespace engine {
class Animator;
}

namespace gigsmith {

// The display widgets of the status bar and the statistics panel, each one value of the model
// in its label. Amounts are whole numbers with thousands separators.

// Money ("$12,500") or rockets ("250").
class CurrencyUI : public ModelLabel {
 public:
  static constexpr const char* kTypeName = "CurrencyUI";
  static void Reflect(engine::TypeBuilder<CurrencyUI>& type);
  bool is_money = false;
  void UpdateCurrency() { Redraw(); }
  void Redraw() override;

 protected:
  void Listen(GameManager& manager) override;
};

// The player's level.
class LevelUI : public ModelLabel {
 public:
  static constexpr const char* kTypeName = "LevelUI";
  static void Reflect(engine::TypeBuilder<LevelUI>& type);
  void UpdateLevel() { Redraw(); }
  void Redraw() override;

 protected:
  void Listen(GameManager& manager) override;
};

// "150 / 600 XP": the experience towards the next level (level x 200).
class ExpValue : public ModelLabel {
 public:
  static constexpr const char* kTypeName = "ExpValue";
  static void Reflect(engine::TypeBuilder<ExpValue>& type);
  void UpdateStateIndicators() { Redraw(); }
  void Redraw() override;

 protected:
  void Listen(GameManager& manager) override;
};

// A skill's value; `perk` is one of the eight skill names.
class PerkValue : public ModelLabel {
 public:
  static constexpr const char* kTypeName = "PerkValue";
  static void Reflect(engine::TypeBuilder<PerkValue>& type);
  std::string perk = "speed";
  void UpdateStateIndicators() { Redraw(); }
  void Redraw() override;

 protected:
  void Listen(GameManager& manager) override;
};

// The computer's power (or graphics) times the tuning level plus one.
class PCValue : public ModelLabel {
 public:
  static constexpr const char* kTypeName = "PCValue";
  static void Reflect(engine::TypeBuilder<PCValue>& type);
  bool is_power = false;
  void UpdateValue() { Redraw(); }
  void Redraw() override;

 protected:
  void Listen(GameManager& manager) override;
};

// "12 Day": the day count and the word for day.
class DayNightValue : public ModelLabel {
 public:
  static constexpr const char* kTypeName = "DayNightValue";
  static void Reflect(engine::TypeBuilder<DayNightValue>& type);
  void UpdateDays() { Redraw(); }
  void Redraw() override;

 protected:
  void Listen(GameManager& manager) override;
};

// The character's name, drawn once.
class NameValue : public ModelLabel {
 public:
  static constexpr const char* kTypeName = "NameValue";
  static void Reflect(engine::TypeBuilder<NameValue>& type);
  void Redraw() override;
};

// The experience bar: its own animator's current animation placed at the share of the level
// that is done, and placed again whenever the bar is shown.
class ExpBar : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ExpBar";
  static void Reflect(engine::TypeBuilder<ExpBar>& type);

  engine::Animator* _anim = nullptr;

  void UpdateStateIndicators();
  // exp / (level x 200) within 0 to 1; 0 for a level of 0 or less.
  static float Fraction(double exp, int level);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  EventSubscription subscription_;
  bool awake_ = false;
};

}  // namespace gigsmith
