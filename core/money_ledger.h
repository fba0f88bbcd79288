#pragma once

// Where the day's money came from and went: every change of the money is booked on the line of
// the flow that makes it (a contract's pay, the salaries), so the career's history can show the
// day's income by source and spending by kind. A flow names its line with a MoneyLineScope;
// money changed outside any scope is booked as other income or as a purchase.

#include "core/field_table.h"

namespace gigsmith {

class GameManager;

enum class MoneyLine {
  Other,
  // income
  Contracts,
  ProductSales,
  Businesses,
  Shares,
  OfflineEarnings,
  Events,
  // spending
  Salaries,
  Purchases,
  Courses,
  Research,
  Campaigns,
};

struct IncomeBySource {
  double contracts = 0.0;
  double product = 0.0;
  double businesses = 0.0;
  double shares = 0.0;
  double offline = 0.0;
  double events = 0.0;
  double other = 0.0;

  double Total() const { return contracts + product + businesses + shares + offline + events + other; }
  static constexpr auto Fields() {
    using R = IncomeBySource;
    return std::tuple{
        Field("contracts", &R::contracts), Field("product", &R::product), Field("businesses", &R::businesses),
        Field("shares", &R::shares),       Field("offline", &R::offline), Field("events", &R::events),
        Field("other", &R::other)};
  }
  friend bool operator==(const IncomeBySource&, const IncomeBySource&) = default;
};

struct SpendingByKind {
  double salaries = 0.0;
  double purchases = 0.0;
  double courses = 0.0;
  double research = 0.0;
  double campaigns = 0.0;

  double Total() const { return salaries + purchases + courses + research + campaigns; }
  static constexpr auto Fields() {
    using R = SpendingByKind;
    return std::tuple{Field("salaries", &R::salaries), Field("purchases", &R::purchases), Field("courses", &R::courses),
                      Field("research", &R::research), Field("campaigns", &R::campaigns)};
  }
  friend bool operator==(const SpendingByKind&, const SpendingByKind&) = default;
};

// The money of one day so far, by line.
struct DayLedger {
  IncomeBySource income;
  SpendingByKind spending;

  // Books a change of the money (positive: a gain). On an income line a loss (a late
  // contract's penalty) lowers that income; on a spending line a gain counts as other income.
  void Book(MoneyLine line, double change);
  friend bool operator==(const DayLedger&, const DayLedger&) = default;
};

// Books every money change made while it lives on `line`; scopes nest and restore the outer
// line when they end.
class MoneyLineScope {
 public:
  MoneyLineScope(GameManager& manager, MoneyLine line);
  ~MoneyLineScope();
  MoneyLineScope(const MoneyLineScope&) = delete;
  MoneyLineScope& operator=(const MoneyLineScope&) = delete;

 private:
  GameManager& manager_;
  MoneyLine outer_;
};

}  // namespace gigsmith
