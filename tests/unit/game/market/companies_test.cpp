// The investment market: share purchases, the daily drift and the income of shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "business/company_shares.h"
#include "unit/game/market/market_fixture.h"

namespace gigsmith {
namespace {

using testing::MarketFixture;
using testing::RaiseCounter;

// The player is rich enough that purchases are never refused for money, unless a test lowers it.
// The name matters too: it replaces the chief's name of a company bought outright.
class CompaniesTest : public MarketFixture {
 protected:
  CompaniesTest() {
    model.player_info.name = "Robin";
    model.player_info.money = 1e15;
  }
  CompanyInfo& Company(int i) { return model.companies.list[static_cast<std::size_t>(i)]; }
  int TraderReports() const {
    int n = 0;
    // rfind with position 0 can match only at the start, so this is a prefix test, and whatever
    // follows the achievement's name is ignored. The comparison adds 0 or 1.
    for (const std::string& call : services.game.calls) n += call.rfind("ReportProgress achievement_trader", 0) == 0;
    return n;
  }
};

TEST_F(CompaniesTest, ATenthOfTheGiantCostsTheSinglePrecisionShare) {
  model.player_info.money = 20'000'000'000.0;
  RaiseCounter purchased;
  const EventSubscription purchased_subscription =
      manager.OnCompanyPurchased.SubscribeScoped(&purchased, &RaiseCounter::Count);
  manager.BuyCompany(0, 2);
  EXPECT_DOUBLE_EQ(model.companies.payments, 15'000'000'223.517418);
  EXPECT_EQ(model.companies.payments, 0.10000000149011612 * 150'000'000'000.0);
  EXPECT_EQ(model.player_info.money, 20'000'000'000.0 - model.companies.payments);
  EXPECT_EQ(Company(0).my_percentage, 0.1f);
  EXPECT_FALSE(Company(0).my_company);
  EXPECT_EQ(purchased.raises, 1);
  EXPECT_TRUE(Exists("game_datas.wxd"));
}

// Widening to double exposes the exact single-precision value. Choices 0 and 1 give 0.001 and
// 0.01; anything else, even -1, falls through to 0.1.
TEST_F(CompaniesTest, ShareChoicesAreSinglePrecisionFractions) {
  EXPECT_EQ(static_cast<double>(ShareFraction(0)), 0.0010000000474974513);
  EXPECT_EQ(static_cast<double>(ShareFraction(1)), 0.009999999776482582);
  for (const int other : {2, 3, -1}) EXPECT_EQ(static_cast<double>(ShareFraction(other)), 0.10000000149011612);
}

// Single-precision shares: ten tenths pass 1, a hundred hundredths and a thousand
// thousandths fall just short.
TEST_F(CompaniesTest, ACompanyIsOwnedOnceTheSharesReachOne) {
  struct Case {
    int value;
    int purchases;
    float share;  // after those purchases
    bool owned;
  };
  for (const Case& c : {Case{2, 10, 1.0f, true}, Case{1, 100, 0.9999993f, false}, Case{0, 1000, 0.9999907f, false}}) {
    SCOPED_TRACE(std::to_string(c.purchases) + " purchases");
    CompanyInfo& company = Company(7);
    // The same company serves all three cases, so it is reset to drop the share, the ownership and
    // the chief's name left by the previous one.
    company = CompanyInfo{};
    company.capital = 1'000.0;
    company.ceo_name = "Boss";
    for (int i = 0; i < c.purchases; ++i) manager.BuyCompany(7, c.value);
    EXPECT_EQ(company.my_company, c.owned);
    EXPECT_FLOAT_EQ(company.my_percentage, c.share);
    if (!c.owned) {
      EXPECT_LT(company.my_percentage, 1.0f);
    }
    EXPECT_EQ(company.ceo_name, c.owned ? "Robin" : "Boss");
    EXPECT_EQ(manager.GetOwnedCompaniesNumber(true), c.owned ? 1 : 0);
    if (!c.owned) {
      // One more purchase carries the sum past 1, for example 0.9999993 + 0.01, and the share is
      // cut back to exactly 1.
      manager.BuyCompany(7, c.value);
      EXPECT_TRUE(company.my_company);
      EXPECT_EQ(company.my_percentage, 1.0f) << "the share is held at exactly 1";
      EXPECT_EQ(company.ceo_name, "Robin");
    }
    // A company owned outright has nothing left to sell: the purchase is refused, nothing paid.
    const double paid = model.companies.payments;
    const double money = model.player_info.money;
    EXPECT_EQ(manager.BuyCompany(7, 2), Refusal::AlreadyOwned);
    EXPECT_EQ(company.my_percentage, 1.0f);
    EXPECT_EQ(model.companies.payments, paid);
    EXPECT_EQ(model.player_info.money, money);
  }
}

// Two tenths make 0.2, below a quarter; the third makes 0.3 and reports. Company 4 then gets only
// 0.01 and adds no report, so what counts is the share in the company just bought, not the best
// one held. The five purchases differ in size yet bring 500 experience together, 100 for each.
TEST_F(CompaniesTest, TheTraderAchievementComesWithAQuarter) {
  model.player_info.level = 30;
  model.player_info.exp = 0.0;
  manager.BuyCompany(3, 2);
  manager.BuyCompany(3, 2);
  EXPECT_EQ(TraderReports(), 0);
  manager.BuyCompany(3, 2);
  EXPECT_EQ(TraderReports(), 1) << "30 % is a quarter or more";
  manager.BuyCompany(3, 0);
  EXPECT_EQ(TraderReports(), 2) << "and again on every later purchase";
  manager.BuyCompany(4, 1);
  EXPECT_EQ(TraderReports(), 2);
  EXPECT_EQ(model.player_info.exp, 500.0);
}

TEST_F(CompaniesTest, APositionOutsideTheListBuysNothing) {
  const double money = model.player_info.money;
  // The list runs from 0 to 19, so 20 is the first position past its end.
  for (const int position : {-1, 20, 1000}) manager.BuyCompany(position, 2);
  EXPECT_EQ(model.player_info.money, money);
  EXPECT_EQ(model.companies.payments, 0.0);
}

// Each company drifts and pays the share held, with its draws in their order.
TEST_F(CompaniesTest, TheDaysDriftPaysTheSharesHeld) {
  Company(19).my_percentage = 0.1f;
  Company(2).my_company = true;
  Company(2).my_percentage = 1.0f;
  // A copy is needed because the update overwrites the capital and clients that the replay starts
  // from.
  const Companies before = model.companies;
  model.player_info.money = 0.0;
  Seed(99);
  manager.UpdateCompanies();
  double paid = 0.0;
  // Every company takes its four draws, held or not. Skipping those without a share would shift
  // the draws of all that follow.
  for (int i = 0; i < Companies::kCount; ++i) {
    SCOPED_TRACE("company " + std::to_string(i));
    const CompanyInfo& old = before.list[static_cast<std::size_t>(i)];
    const CompanyInfo& now = Company(i);
    const double capital = old.capital + twin.Range(-50'000, 150'000);
    const double clients = old.clients + twin.Range(-5'000, 10'000);
    const float rate = twin.Range(0.005f, 0.15f);
    const int k = twin.Range(1, static_cast<int>(old.profit));
    // Income uses the clients after today's drift, not those of yesterday.
    const double income = clients * rate * k;
    EXPECT_EQ(now.capital, capital);
    EXPECT_EQ(now.clients, clients);
    EXPECT_EQ(now.profit, old.profit);
    if (i == 2) paid += income;
    if (i == 19) paid += income * 0.1f;
  }
  // The tolerance covers rounding, as the replay may group its multiplications and sums
  // differently from the rules.
  EXPECT_DOUBLE_EQ(model.companies.payouts, paid);
  EXPECT_DOUBLE_EQ(model.player_info.money, paid);
}

TEST_F(CompaniesTest, TheIncomeMultiplierStaysBelowTheProfit) {
  struct Case {
    double profit;
    int lowest, highest;
  };
  // The upper bound of the integer draw is exclusive, so a profit of 5 gives 1 to 4. Profits of 1
  // and 0 leave no range to draw from and both give 1.
  for (const Case& c : {Case{5.0, 1, 4}, Case{1.0, 1, 1}, Case{0.0, 1, 1}}) {
    int low = 1000, high = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      // All companies are cleared so that the payouts come from company 0 alone.
      for (CompanyInfo& company : model.companies.list) company = CompanyInfo{};
      CompanyInfo& company = Company(0);
      company.profit = c.profit;
      company.clients = 1'000'000.0;
      // The flag alone earns the full income; my_percentage stays at its default.
      company.my_company = true;
      model.companies.payouts = 0.0;
      Seed(seed);
      manager.UpdateCompanies();
      twin.Range(-50'000, 150'000);  // the capital's drift
      const double clients = 1'000'000.0 + twin.Range(-5'000, 10'000);
      const float rate = twin.Range(0.005f, 0.15f);
      // The multiplier is recovered by division. With 1,000,000 clients, a rate of 0.1 and payouts
      // of 300,000 it is 3; lround removes the floating-point residue.
      const int k = static_cast<int>(std::lround(model.companies.payouts / (clients * rate)));
      low = std::min(low, k);
      high = std::max(high, k);
    }
    EXPECT_EQ(low, c.lowest) << c.profit;
    EXPECT_EQ(high, c.highest) << c.profit;
  }
}

TEST_F(CompaniesTest, ACompanyWithNegativeClientsCostsTheOwnerMoney) {
  CompanyInfo& company = Company(19);
  // No seed is needed: the drift adds less than 10,000, so the clients stay below -990,000. Even
  // the lowest rate and multiplier then cost about 4,950, far more than the 10 the player has.
  company.clients = -1'000'000.0;
  company.my_company = true;
  model.player_info.money = 10.0;
  manager.UpdateCompanies();
  EXPECT_LT(model.companies.payouts, 0.0);
  EXPECT_EQ(model.player_info.money, 0.0) << "money never goes below 0";
}

// Either the flag or a full share makes a company owned, so 5 and 6 both count. The count with
// false takes any holding, owned ones included: 1, 5 and 6.
TEST_F(CompaniesTest, OwnedAndHeldCompaniesAreCounted) {
  manager.BuyCompany(1, 0);
  EXPECT_EQ(manager.GetOwnedCompaniesNumber(true), 0);
  EXPECT_EQ(manager.GetOwnedCompaniesNumber(false), 1);
  Company(5).my_company = true;
  Company(6).my_percentage = 1.0f;
  EXPECT_EQ(manager.GetOwnedCompaniesNumber(true), 2);
  EXPECT_EQ(manager.GetOwnedCompaniesNumber(false), 3);
}

}  // namespace
}  // namespace gigsmith
