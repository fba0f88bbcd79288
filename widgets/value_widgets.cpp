/*
 * Shows model values such as money, level, experience and the day number on screen. The label
 * widgets work in two halves: Listen names the manager events to follow, and Redraw reads the
 * current value afresh from the GameManager instance and formats it into the label, so no widget
 * here keeps a copy of the figure. Without a manager, Redraw leaves the label as it was. The
 * experience bar stands apart: it holds its own subscription and moves an animation instead of
 * writing text.
 */
#include "widgets/value_widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/game_manager.h"
#include "engine/core/log.h"
#include "engine/ui/animator.h"
#include "engine/ui/text.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {
void CurrencyUI::Reflect(engine::TypeBuilder<CurrencyUI>& type) {
  type.Field("is_money", &CurrencyUI::is_money).Op("UpdateCurrency", &CurrencyUI::UpdateCurrency);
}
void CurrencyUI::Listen(GameManager& manager) {
  // The flag picks the event here, but Redraw reads it again, so changing it after this call
  // alters the figure drawn and not the event followed.
  Follow(manager, {is_money ? &GameManager::OnMoneyChanged : &GameManager::OnDiamondsChanged});
}
void CurrencyUI::Redraw() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  widgets::SetLabel(_text, is_money ? "$" + FormatN0(manager->GetMoney()) : FormatN0(manager->GetDiamonds()));
}

void LevelUI::Reflect(engine::TypeBuilder<LevelUI>& type) { type.Op("UpdateLevel", &LevelUI::UpdateLevel); }
void LevelUI::Listen(GameManager& manager) { Follow(manager, {&GameManager::OnLevelChanged}); }
void LevelUI::Redraw() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  widgets::SetLabel(_text, FormatN0(manager->GetLevel(), ""));
}

void ExpValue::Reflect(engine::TypeBuilder<ExpValue>& type) {
  type.Op("UpdateStateIndicators", &ExpValue::UpdateStateIndicators);
}
void ExpValue::Listen(GameManager& manager) { Follow(manager, {&GameManager::OnExpChanged}); }
void ExpValue::Redraw() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const BasePlayer& player = manager->Model().player_info;
  widgets::SetLabel(_text, FormatN0(player.exp) + " / " + FormatN0(GameManager::ExpForNextLevel(player.level)) + " XP");
}

void PerkValue::Reflect(engine::TypeBuilder<PerkValue>& type) {
  type.Field("perk", &PerkValue::perk).Op("UpdateStateIndicators", &PerkValue::UpdateStateIndicators);
}
void PerkValue::Listen(GameManager& manager) { Follow(manager, {&GameManager::OnPlayerPerkChanged}); }
void PerkValue::Redraw() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  widgets::SetLabel(_text, FormatN0(manager->GetPlayerPerk(perk)));
}

void PCValue::Reflect(engine::TypeBuilder<PCValue>& type) {
  type.Field("is_power", &PCValue::is_power).Op("UpdateValue", &PCValue::UpdateValue);
}
void PCValue::Listen(GameManager& manager) {
  // The figure is a product of the parts' state and the tuning level, so a change to either one
  // must redraw it.
  Follow(manager, {&GameManager::OnPCDetailsChanged, &GameManager::OnPCTuneChanged});
}
void PCValue::Redraw() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  // A negative tuning level from a save file would turn the figure negative: it counts as 0.
  const int tune = std::max(manager->Model().room_state.pc_tune, 0);
  // Level 0 leaves the figure as it is: a state of 120 shows 120 untuned and 360 at tuning level
  // 2.
  widgets::SetLabel(_text, FormatN0(static_cast<double>(manager->GetPCState(is_power)) * (tune + 1)));
}

void DayNightValue::Reflect(engine::TypeBuilder<DayNightValue>& type) {
  type.Op("UpdateDays", &DayNightValue::UpdateDays);
}
void DayNightValue::Listen(GameManager& manager) {
  Follow(manager, {&GameManager::OnDayChanged});
  // The label holds a translated word as well as a number, so it must also follow a change of
  // language.
  FollowLanguage();
}
void DayNightValue::Redraw() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  widgets::SetLabel(_text, std::to_string(manager->Model().player_info.day_number) + " " + widgets::Tr("DAY"));
}

void NameValue::Reflect(engine::TypeBuilder<NameValue>&) {}
void NameValue::Redraw() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  widgets::SetLabel(_text, manager->Model().player_info.name);
}

void ExpBar::Reflect(engine::TypeBuilder<ExpBar>& type) {
  type.Op("UpdateStateIndicators", &ExpBar::UpdateStateIndicators);
}

float ExpBar::Fraction(double exp, int level) {
  // A level of 0 or less would give a zero or negative divisor, and clamp would let a NaN through.
  // Otherwise 150 experience at level 3 gives 150 / 600 = 0.25, and 900 is held at 1.
  if (level <= 0 || !std::isfinite(exp)) return 0.0f;
  const float fraction = static_cast<float>(exp) / static_cast<float>(GameManager::ExpForNextLevel(level));
  return std::clamp(fraction, 0.0f, 1.0f);
}

void ExpBar::Awake() {
  _anim = gameObject()->GetComponent<engine::Animator>();
  awake_ = true;
  // With no manager at this point nothing is subscribed, and the bar then moves only when it is
  // enabled or updated directly.
  if (GameManager* manager = GameManager::Instance())
    subscription_ = manager->OnExpChanged.SubscribeScoped(this, &ExpBar::UpdateStateIndicators);
}

void ExpBar::OnEnable() {
  // The animator is looked up in Awake, so there is nothing to place before that.
  if (awake_) UpdateStateIndicators();
}

// Ends the subscription so that a later experience change does not call into a destroyed bar.
void ExpBar::OnDestroy() { subscription_.Reset(); }

void ExpBar::UpdateStateIndicators() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr || _anim == nullptr) return;
  const BasePlayer& player = manager->Model().player_info;
  const float fraction = Fraction(player.exp, player.level);
  char ratio[32];
  std::snprintf(ratio, sizeof ratio, "%.3f", static_cast<double>(fraction));
  engine::Log::Message(std::string("Experience bar at ") + ratio);
  // The fraction serves as the position in the animation: 0.25 places it a quarter of the way
  // through.
  _anim->SetNormalizedTime(fraction);
}

}  // namespace gigsmith
