/*
 * Adds a money change to the day's income or spending, and lets a flow choose the line through a
 * scope. MoneyLineScope keeps the chosen line in the GameManager's money_line_ and restores the
 * previous one when it ends.
 */
#include "core/money_ledger.h"

#include "core/game_manager.h"

namespace gigsmith {

void DayLedger::Book(MoneyLine line, double change) {
  if (change == 0.0) return;
  switch (line) {
    case MoneyLine::Contracts:
      income.contracts += change;
      return;
    case MoneyLine::ProductSales:
      income.product += change;
      return;
    case MoneyLine::Businesses:
      income.businesses += change;
      return;
    case MoneyLine::Shares:
      income.shares += change;
      return;
    case MoneyLine::OfflineEarnings:
      income.offline += change;
      return;
    case MoneyLine::Events:
      income.events += change;
      return;
    case MoneyLine::Other:
    case MoneyLine::Salaries:
    case MoneyLine::Purchases:
    case MoneyLine::Courses:
    case MoneyLine::Research:
    case MoneyLine::Campaigns:
      break;
  }
  // For the lines left, the sign decides: +50 on Salaries becomes other income.
  if (change > 0.0) {
    income.other += change;
    return;
  }
  // Spending is kept as positive sums, so -200 on Courses adds 200 there.
  const double spent = -change;
  switch (line) {
    case MoneyLine::Salaries:
      spending.salaries += spent;
      return;
    case MoneyLine::Courses:
      spending.courses += spent;
      return;
    case MoneyLine::Research:
      spending.research += spent;
      return;
    case MoneyLine::Campaigns:
      spending.campaigns += spent;
      return;
    // Takes Purchases and also losses on Other.
    default:
      spending.purchases += spent;
      return;
  }
}

// outer_ is saved in the initializer list, before the body overwrites the line.
MoneyLineScope::MoneyLineScope(GameManager& manager, MoneyLine line) : manager_(manager), outer_(manager.money_line_) {
  manager_.money_line_ = line;
}

MoneyLineScope::~MoneyLineScope() { manager_.money_line_ = outer_; }

}  // namespace gigsmith
