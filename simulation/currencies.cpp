// Money, rockets, experience and levels: every change of them goes through these operations.
#include "core/game_manager.h"
#include "core/saturate.h"
#include "simulation/amount_format.h"

namespace gigsmith {
void GameManager::AddMoney(double new_currency, bool save_game) {
  double amount = HoldAmount(new_currency);
  if (game_data.game_state.has_kitty && amount > 0.0) amount = HoldAmount(amount * 2.0);
  double& money = game_data.player_info.money;
  const double before = money;
  money = SaturatingSum(money, amount);
  if (money < 0.0) money = 0.0;
  day_ledger_.Book(money_line_, money - before);
  // A gain of billions counts as the largest count, never as an undefined conversion.
  if (amount > 0.0) UpdateQuestCounter("money_earn", SaturateToInt(amount), false, false);
  if (amount < 0.0) {
    LogSpendCreditsEvent("Spend in-game Money currency (" + FormatN0(amount) + "$)", "currency_1", "dollars", -amount);
  }
  if (save_game) SaveGame();
  OnMoneyChanged.Raise();
}

void GameManager::AddDiamonds(double new_currency, bool save_game) {
  const double amount = HoldAmount(new_currency);
  double& diamonds = game_data.player_info.diamonds;
  diamonds = SaturatingSum(diamonds, amount);
  if (diamonds < 0.0) diamonds = 0.0;
  if (amount < 0.0) {
    LogSpendCreditsEvent("Spend in-game Rockets currency (" + FormatN0(amount) + ")", "currency_0", "rockets", -amount);
  }
  if (save_game) SaveGame();
  OnDiamondsChanged.Raise();
}

void GameManager::AddExp(double new_exp, bool save_game) {
  BasePlayer& player = game_data.player_info;
  const double gain = HoldAmount(game_data.game_state.has_boombox ? 2.0 * new_exp : new_exp);
  const double total = SaturatingSum(player.exp, gain);
  const double threshold = ExpForNextLevel(player.level);
  // One level per call: a remainder worth another level rises at the next call.
  if (total >= threshold) {
    player.exp = total - threshold;
    player.level += 1;
    UpdateQuestCounter("level_up", 1, false, false);
    LogAchieveLevelEvent(player.level);
    OnLevelChanged.Raise();
  } else {
    player.exp = total;
  }
  if (save_game) SaveGame();
  OnExpChanged.Raise();
}

double GameManager::GetMoney() { return game_data.player_info.money; }
double GameManager::GetDiamonds() { return game_data.player_info.diamonds; }
double GameManager::GetLevel() { return game_data.player_info.level; }

}  // namespace gigsmith
