// The investment market: the companies' daily drift and income, and share purchases.
#include <algorithm>
#include <cmath>

#include "business/company_shares.h"
#include "core/action_transaction.h"
#include "core/game_manager.h"
#include "core/saturate.h"
#include "engine/core/random.h"

namespace gigsmith {
namespace {

engine::Random& Draw() { return engine::Random::Global(); }

constexpr double kSharePurchaseExp = 100.0;

// Shares are bought in whole tenths of a percent but summed in single precision, so a quarter
// bought as fourteen 1 %, one 10 % and one more 1 % sums to a hair under 0.25. The holding is
// read to the nearest tenth of a percent.
constexpr long kTraderThousandths = 250;
bool HoldsAQuarter(float share) { return std::lround(static_cast<double>(share) * 1000.0) >= kTraderThousandths; }

}  // namespace

void GameManager::ReflectCompanyOps(engine::TypeBuilder<GameManager>& type) {
  type.Op("UpdateCompanies", &GameManager::UpdateCompanies)
      .Op("BuyCompany", &GameManager::BuyCompany)
      .Op("GetOwnedCompaniesNumber", &GameManager::GetOwnedCompaniesNumber);
}

void GameManager::MoveCompanyMarket() {
  Companies& companies = game_data.companies;
  for (CompanyInfo& company : companies.list) {
    company.capital += Draw().Range(-50'000, 150'000);
    company.clients += Draw().Range(-5'000, 10'000);
    const float rate = Draw().Range(0.005f, 0.15f);
    // From 1 to the profit figure, upper bound excluded; a profit of 1 or less always gives 1.
    const int multiplier = Draw().Range(1, SaturateToInt(company.profit));
    const double income = company.clients * rate * multiplier;
    double paid = 0.0;
    if (company.my_company) {
      paid = income;
    } else if (company.my_percentage > 0.0f) {
      paid = income * company.my_percentage;
    } else {
      continue;
    }
    companies.payouts += paid;
    AddMoneyOn(MoneyLine::Shares, paid, false);
  }
}

Refusal GameManager::CanBuyCompany(int company, int value) const {
  const auto& list = game_data.companies.list;
  if (company < 0 || static_cast<std::size_t>(company) >= list.size()) return Refusal::UnknownItem;
  const CompanyInfo& target = list[static_cast<std::size_t>(company)];
  // A company owned outright has no share left to sell; a purchase would only take the money.
  if (OwnedOutright(target)) return Refusal::AlreadyOwned;
  if (SharePrice(target, value) > game_data.player_info.money) return Refusal::NotEnoughMoney;
  return Refusal::None;
}

Refusal GameManager::BuyCompany(int company, int value) {
  if (const Refusal refusal = CanBuyCompany(company, value); refusal != Refusal::None) return refusal;
  ActionTransaction action(*this);
  Companies& companies = game_data.companies;
  CompanyInfo& bought = companies.list[static_cast<std::size_t>(company)];
  const double price = SharePrice(bought, value);
  AddExp(kSharePurchaseExp, false);
  AddMoneyOn(MoneyLine::Purchases, -price, false);
  companies.payments += price;
  bought.my_percentage += ShareFraction(value);
  // Reported again on every later purchase of a company held at a quarter or more.
  if (HoldsAQuarter(bought.my_percentage)) UnlockTraderAchievement();
  if (bought.my_percentage >= 1.0f) {
    bought.my_percentage = 1.0f;
    bought.my_company = true;
    bought.ceo_name = game_data.player_info.name;
  }
  SaveGame();
  OnCompanyPurchased.Raise();
  return Refusal::None;
}

int GameManager::GetOwnedCompaniesNumber(bool full_owned) {
  const auto& list = game_data.companies.list;
  if (full_owned) return static_cast<int>(std::count_if(list.begin(), list.end(), OwnedOutright));
  return static_cast<int>(std::count_if(list.begin(), list.end(),
                                        [](const CompanyInfo& c) { return c.my_percentage > 0.0f || c.my_company; }));
}

}  // namespace gigsmith
