// The product on the market: review, daily sales and the close, fans, trends, campaigns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "activities/market_bands.h"
#include "unit/game/market/market_fixture.h"

namespace gigsmith {
namespace {

using testing::MarketFixture;
using testing::RaiseCounter;

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. The
// float parameter matters as well, because the expected values are compared exactly with
// single-precision results.
double Nearest(float x) { return std::nearbyint(x); }

// The tests set up a product, seed both generators alike, let the manager run one day change and
// then replay the same draws on the twin. One draw too many or out of place makes every later
// value differ.
class ProductMarketTest : public MarketFixture {
 protected:
  // A product released on `release_day`, not yet reviewed; today is `today`.
  ProjectInfo& Release(int platform, int genre, int theme, int tech, int other, int release_day = 4, int today = 5) {
    ProjectInfo& p = model.project;
    // The whole product is reset, so that installs, revenue and score from an earlier seed cannot
    // leak into the next round.
    p = ProjectInfo{};
    p.is_released = true;
    p.project_platform = platform;
    p.project_genre = genre;
    p.project_theme = theme;
    p.project_tech = tech;
    p.project_other = other;
    // With 1 step left, the next UpdateProjectRevenue does the review.
    p.steps_to_review = 1;
    model.game_state.latest_project_release_day = release_day;
    model.player_info.day_number = today;
    return p;
  }
  // A reviewed product of the given score.
  ProjectInfo& Reviewed(int score, int release_day, int today) {
    ProjectInfo& p = Release(0, 0, 0, 0, 0, release_day, today);
    p.project_score = score;
    // A finished review leaves -1 here, so the next update goes straight to the sales and makes no
    // review draws.
    p.steps_to_review = -1;
    return p;
  }
  // The argument order differs from Release: there is no trend for technology, so the add-on comes
  // fourth here and fifth there.
  void Trends(int platform, int genre, int theme, int addon) {
    TrandInfo& t = model.trands.current;
    t.popular_platform = platform;
    t.popular_genre = genre;
    t.popular_theme = theme;
    t.popular_addon = addon;
    t.update_day = 100;
  }

  // The review as the rules describe it, drawn from the twin: the score, then the reviews.
  std::pair<int, int> ReplayReview() {
    // Call this after the manager's update and with the twin still untouched since Seed. It reads
    // only the choices and trends, which the review does not alter.
    const ProjectInfo& p = model.project;
    const TrandInfo& t = model.trands.current;
    const ThemeDetail& b = manager.game_database.Themes[static_cast<std::size_t>(p.project_theme)];
    const bool platform = t.popular_platform == p.project_platform, genre = t.popular_genre == p.project_genre,
               addon = t.popular_addon == p.project_other, theme = t.popular_theme == p.project_theme;
    // Trend hits are worth at most 5 + 10 + 5 + 10 = 30 points and use no draw.
    int score = (platform ? 5 : 0) + (genre ? 10 : 0) + (addon ? 5 : 0) + (theme ? 10 : 0);
    // Only a miss draws a consolation, so the number of draws depends on the hits. The add-on is
    // drawn before the theme, and upper bounds are exclusive: 0 to 3 here, 0 to 8 for the genre.
    if (!platform) score += twin.Range(0, 4);
    if (!genre) score += twin.Range(0, 9);
    if (!addon) score += twin.Range(0, 4);
    if (!theme) score += twin.Range(0, 9);
    // Counts the best matches among platform, genre and add-on; the technology bonus below depends
    // on having all three.
    int matched = 0;
    for (bool hit :
         {b.best_platform == p.project_platform, b.best_genre == p.project_genre, b.best_addon == p.project_other}) {
      if (hit) {
        score += 10;
        ++matched;
      } else {
        score += twin.Range(0, 4);
      }
    }
    // The right technology gives 10, and a further fixed 10 only if the three matches above are
    // complete; otherwise the second part is a draw of 0 to 4. The wrong technology always draws
    // twice.
    if (b.best_tech == p.project_tech) {
      score += 10;
      score += matched == 3 ? 10 : twin.Range(0, 5);
    } else {
      score += twin.Range(0, 4);
      score += twin.Range(0, 5);
    }
    // This draw is made for every product, whatever it matched.
    score += twin.Range(0, 10);
    // Exactly one of the three draws runs, chosen by the finished score. A score of 70 gets 15 to
    // 24 reviews, 69 gets 5 to 14, and 49 gets 1 to 4.
    const int reviews = score >= 70 ? twin.Range(15, 25) : score >= 50 ? twin.Range(5, 15) : twin.Range(1, 5);
    return {score, reviews};
  }
};

// The sum is 30 for the trends, 30 for the three best matches and 20 for the technology, which
// makes 80; the last draw adds 0 to 9.
TEST_F(ProductMarketTest, AProductMatchingEverythingScores80To89) {
  Trends(1, 2, 0, 1);
  bool seen_low = false, seen_high = false;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Release(1, 2, 0, 2, 1);
    Seed(seed);
    manager.UpdateProjectRevenue();
    const int score = model.project.project_score;
    ASSERT_GE(score, 80);
    ASSERT_LE(score, 89);
    EXPECT_EQ(score, 80 + twin.Range(0, 10)) << "the only draw of a perfect product is the last";
    EXPECT_EQ(model.project.project_reviews, twin.Range(15, 25));
    seen_low |= score == 80;
    seen_high |= score == 89;
  }
  // Both ends must turn up within the 300 seeds, otherwise the bounds above could be looser than
  // the rule.
  EXPECT_TRUE(seen_low && seen_high);
}

// The ceiling is the sum of the highest consolations: 3 + 8 + 3 + 8 = 22 for the trends, 3 times 3
// = 9 for the best matches, 3 + 4 = 7 for the technology and 9 for the last draw, 47 in all.
TEST_F(ProductMarketTest, AProductMatchingNothingScoresAtMost47) {
  Trends(0, 0, 1, 0);
  int best = 0;
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    Release(2, 1, 2, 1, 2);  // theme 2 suits index 0 everywhere
    Seed(seed);
    manager.UpdateProjectRevenue();
    ASSERT_GE(model.project.project_score, 0);
    ASSERT_LE(model.project.project_score, 47);
    best = std::max(best, model.project.project_score);
  }
  EXPECT_GE(best, 35) << "the consolation draws reach their upper ends";
}

// Every combination of trend hits and best matches makes its draws in the written order.
TEST_F(ProductMarketTest, TheReviewDrawsInTheWrittenOrder) {
  struct Case {
    const char* what;
    int platform, genre, theme, tech, other;
    int trend_platform, trend_genre, trend_theme, trend_addon;
  };
  // After the description come the product's platform, genre, theme, technology and add-on, then
  // the trends for platform, genre, theme and add-on.
  const Case cases[] = {
      {"all", 1, 2, 0, 2, 1, 1, 2, 0, 1},
      {"nothing", 2, 1, 2, 1, 2, 0, 0, 1, 0},
      {"trends only", 2, 1, 2, 1, 2, 2, 1, 2, 2},
      {"best matches only", 1, 2, 0, 2, 1, 0, 0, 1, 0},
      {"best technology with two best matches", 1, 2, 0, 2, 0, 1, 2, 0, 1},
      {"two best matches, other technology", 1, 2, 0, 0, 1, 1, 0, 0, 0},
      {"platform and theme trends", 0, 0, 1, 1, 2, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      Trends(c.trend_platform, c.trend_genre, c.trend_theme, c.trend_addon);
      // The product is released anew for each seed, because a review happens only once per
      // product.
      Release(c.platform, c.genre, c.theme, c.tech, c.other);
      Seed(seed);
      manager.UpdateProjectRevenue();
      // The replay comes second but starts from the same seed, so it repeats the draws the manager
      // has just made.
      const auto [score, reviews] = ReplayReview();
      ASSERT_EQ(model.project.project_score, score) << c.what << ", seed " << seed;
      ASSERT_EQ(model.project.project_reviews, reviews) << c.what << ", seed " << seed;
    }
  }
}

TEST_F(ProductMarketTest, TheReviewHappensOnceAndIsAnnounced) {
  RaiseCounter reviews;
  const EventSubscription reviews_subscription =
      manager.OnReviewsCompleted.SubscribeScoped(&reviews, &RaiseCounter::Count);
  Trends(1, 2, 0, 1);
  Release(1, 2, 0, 2, 1, /*release_day=*/4, /*today=*/5);
  Seed(7);
  manager.UpdateProjectRevenue();
  EXPECT_EQ(model.project.steps_to_review, -1);
  const int score = model.project.project_score;
  const int count = model.project.project_reviews;
  model.player_info.day_number = 6;
  Trends(0, 0, 1, 0);  // a trend change after the review does not change the verdict
  // The second day change finds the review already done, so the score and the review count stay
  // and the notification is not raised again.
  manager.UpdateProjectRevenue();
  EXPECT_EQ(model.project.project_score, score);
  EXPECT_EQ(model.project.project_reviews, count);
  EXPECT_EQ(reviews.raises, 1);
}

TEST_F(ProductMarketTest, TheBandsFollowTheScore) {
  struct Case {
    int score;
    ScoreBand band;
  };
  // The cases stand on both sides of each threshold: 49 and 50, 69 and 70, 89 and 90.
  for (const Case& c :
       {Case{0, ScoreBand::Low}, Case{49, ScoreBand::Low}, Case{50, ScoreBand::Middle}, Case{69, ScoreBand::Middle},
        Case{70, ScoreBand::High}, Case{89, ScoreBand::High}, Case{90, ScoreBand::Top}, Case{100, ScoreBand::Top}})
    EXPECT_EQ(BandOfScore(c.score), c.band) << c.score;
}

// A day's sales of a high-band product with fans who have not all installed yet.
TEST_F(ProductMarketTest, ADaysSalesDrawInTheWrittenOrder) {
  for (const bool cat : {false, true}) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
      ProjectInfo& p = Reviewed(75, /*release_day=*/10, /*today=*/12);
      p.project_installs = 400.0;
      model.game_state.current_fans = 1000.0;
      model.game_state.has_kitty = cat;
      model.player_info.money = 100.0;
      Seed(seed);
      manager.UpdateProjectRevenue();

      // The number of sale days is drawn again at each day change, not fixed at release. This band
      // gets 8 or 9.
      const int days = twin.Range(8, 10);
      // At most a twentieth of the fans install in a day: 1,000 fans give up to 50.
      const double fans = Nearest(twin.Range(0.0f, 1000.0f * 0.05f));
      // The market shrinks with the days left. With 8 days, 10 + 8 - 12 = 6 remain, the share is
      // 0.75, and a draw of 20,000 becomes 15,000 installs.
      const int left = 10 + days - 12;
      const float share = static_cast<float>(left) / static_cast<float>(days);
      const double market = Nearest(share * twin.Range(15000.0f, 25000.0f));
      const float price = twin.Range(5.0f, 8.0f);
      // Fan and market installs are added first and then priced together, with one price drawn
      // last. The sum is cast to float because an exact match needs the same single-precision
      // product.
      const double earned = Nearest(price * static_cast<float>(fans + market));

      ASSERT_LE(fans, 50.0);
      ASSERT_EQ(p.project_installs, 400.0 + fans + market) << "seed " << seed;
      ASSERT_EQ(p.project_revenue, earned) << "the revenue counts what the product earned";
      ASSERT_EQ(model.player_info.money, 100.0 + (cat ? 2.0 : 1.0) * earned) << "the cat doubles the money paid";
      ASSERT_TRUE(p.is_released);
    }
  }
}

// With no fans the replay goes straight from the sale days to the market. A fan draw made anyway,
// even one worth 0, would shift the market and price draws and fail the comparison.
TEST_F(ProductMarketTest, WithoutFansNoFanInstallsAreDrawn) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    ProjectInfo& p = Reviewed(40, /*release_day=*/10, /*today=*/11);
    model.game_state.current_fans = 0.0;
    Seed(seed);
    manager.UpdateProjectRevenue();
    const int days = twin.Range(3, 5);
    // The low band sells for 3 or 4 days, so one day after the release the share is 2/3 or 3/4.
    const float share = static_cast<float>(10 + days - 11) / static_cast<float>(days);
    const double market = Nearest(share * twin.Range(0.0f, 1000.0f));
    const double earned = Nearest(twin.Range(1.0f, 2.0f) * static_cast<float>(market));
    ASSERT_EQ(p.project_installs, market) << "seed " << seed;
    ASSERT_EQ(p.project_revenue, earned) << "seed " << seed;
  }
}

// The market closes a product on the first day change with no days left; by band, the last
// day that always sells and the first that always closes.
TEST_F(ProductMarketTest, TheClosingDaySellsToFansOnlyAndCloses) {
  struct Case {
    int score;
    int last_open_day, closing_day;  // days after the release
  };
  // Score 10 shows the choice of days: it sells for 3 or 4 days, so 2 days after the release at
  // least one is left, while after 5 days the count is -1 or -2. The installs below show that such
  // a negative remainder counts as an empty market and takes nothing away.
  for (const Case& c : {Case{10, 2, 5}, Case{60, 4, 8}, Case{80, 7, 10}, Case{95, 9, 12}}) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      Reviewed(c.score, 20, 20 + c.last_open_day);
      model.game_state.current_fans = 0.0;
      Seed(seed);
      manager.UpdateProjectRevenue();
      ASSERT_TRUE(model.project.is_released) << c.score;

      ProjectInfo& p = Reviewed(c.score, 20, 20 + c.closing_day);
      // Starting from 100 shows that the fans' installs are added to the total instead of
      // replacing it.
      p.project_installs = 100.0;
      model.game_state.current_fans = 10'000.0;
      model.player_info.level = 30;  // the close's experience does not reach the next level
      model.player_info.exp = 0.0;
      Seed(seed);
      manager.UpdateProjectRevenue();
      // Taking the ranges from the band table lets one replay serve all four bands.
      const MarketBand& band = MarketBandOf(c.score);
      // The value is thrown away, but the draw must still be made to keep the twin in step.
      twin.Range(band.sale_days_min, band.sale_days_max);  // any value closes today
      const double fans = Nearest(twin.Range(0.0f, 10'000.0f * 0.05f));
      twin.Range(band.installs_min, band.installs_max);  // the market's draw, worth nothing today
      const double earned = Nearest(twin.Range(band.price_min, band.price_max) * static_cast<float>(fans));
      EXPECT_EQ(p.project_installs, 100.0 + fans) << c.score;
      EXPECT_EQ(p.project_revenue, earned) << c.score;
      EXPECT_FALSE(p.is_released) << c.score;
      EXPECT_EQ(model.player_info.exp, 250.0) << "the close gives its experience";
    }
  }
}

// From release to close: reviewed at the first day change, then sold until its days run out.
TEST_F(ProductMarketTest, AReleasedProductSellsUntilItsDaysRunOut) {
  Seed(11);
  Trends(1, 2, 0, 1);
  Release(1, 2, 0, 2, 1, /*release_day=*/9, /*today=*/10);
  model.game_state.current_fans = 2000.0;
  int days = 0;
  // The limit of 20 only stops the loop if the product never closes; the check after it then
  // reports that.
  while (model.project.is_released && days < 20) {
    manager.UpdateProjectRevenue();
    ++days;
    ++model.player_info.day_number;
  }
  EXPECT_FALSE(model.project.is_released);
  // The perfect product scores 80 to 89, which is the high band. Released on day 9 and first
  // updated on day 10, it reaches day 17 at the eighth update. A draw of 8 leaves 9 + 8 - 17 = 0
  // days and closes it; a draw of 9 leaves one day, and the ninth update closes it for certain.
  EXPECT_GE(days, 8);  // a high-band product sells on 8 or 9 day changes
  EXPECT_LE(days, 9);
  EXPECT_GT(model.project.project_revenue, 0.0);
}

TEST_F(ProductMarketTest, FansNeverFallBelowZero) {
  struct Case {
    const char* what;
    bool released;
    int score;
    int release_day;  // today is day 10
    double fans;
    float lowest_gain, highest_gain;
  };
  // A released product's score picks the range of the drift. Between products it is the last
  // release day that chooses between two ranges, here day 9 against day 15.
  const Case cases[] = {
      {"low band", true, 20, 9, 3.0, -10.0f, 5.0f},
      {"middle band", true, 60, 9, 2.0, -5.0f, 30.0f},
      {"between products, soon after a release", false, 0, 9, 1.0, -2.0f, 20.0f},
      {"between products, the other drift", false, 0, 15, 20.0, -50.0f, 20.0f},
  };
  for (const Case& c : cases) {
    int floored = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
      model.project.is_released = c.released;
      model.project.project_score = c.score;
      model.game_state.latest_project_release_day = c.release_day;
      model.player_info.day_number = 10;
      model.game_state.current_fans = c.fans;
      Seed(seed);
      manager.UpdateFans();
      ASSERT_GE(model.game_state.current_fans, 0.0) << c.what;
      // One draw decides the day. With 3 fans and a draw of -10 the sum is -7, and the rules store
      // 0.
      const double expected = c.fans + twin.Range(c.lowest_gain, c.highest_gain);
      ASSERT_EQ(model.game_state.current_fans, std::max(expected, 0.0)) << c.what;
      floored += expected < 0.0;
    }
    // Without a floored draw the comparison above would pass even if the rules had no lower limit.
    EXPECT_GT(floored, 0) << c.what << ": some draws would have left fewer than no fans";
  }
}

TEST_F(ProductMarketTest, FansGrowWithAGoodProduct) {
  for (const int score : {75, 95}) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
      model.project.is_released = true;
      model.project.project_score = score;
      model.game_state.current_fans = 100.0;
      Seed(seed);
      manager.UpdateFans();
      const MarketBand& band = MarketBandOf(score);
      ASSERT_EQ(model.game_state.current_fans, 100.0 + twin.Range(band.fans_min, band.fans_max));
      // Besides matching the draw, the gain must reach the band's minimum, so the floor at 0 plays
      // no part for these scores.
      ASSERT_GE(model.game_state.current_fans, 100.0 + band.fans_min);
    }
  }
}

// The draw's exclusive upper bound is the catalogue size less one. Three platforms give 0 or 1,
// and four themes give 0 to 2.
TEST_F(ProductMarketTest, TrendsNeverPickTheLastEntryAndHoldSevenDays) {
  manager.game_database.Themes.resize(4);
  manager.game_database.Other.resize(1);
  model.player_info.day_number = 3;
  bool seen_second = false;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Seed(seed);
    // Each call picks new trends, although the previous round already set update_day to 9 and
    // today is still day 3. UpdateTrands itself does not wait for that day.
    manager.UpdateTrands();
    const TrandInfo& t = model.trands.current;
    ASSERT_EQ(t.popular_platform, twin.Range(0, 2));
    ASSERT_EQ(t.popular_genre, twin.Range(0, 2));
    // The twin draws nothing for the add-on, so the theme must take the draw right after the
    // genre's.
    ASSERT_EQ(t.popular_addon, 0) << "a catalogue of one entry has only it";
    ASSERT_EQ(t.popular_theme, twin.Range(0, 3));
    ASSERT_LE(t.popular_platform, 1);
    ASSERT_LE(t.popular_theme, 2);
    // Day 3 counts as the first of the seven, so the last is 3 + 6 = 9.
    ASSERT_EQ(t.update_day, 9);
    seen_second |= t.popular_platform == 1;
  }
  EXPECT_TRUE(seen_second);
  EXPECT_TRUE(Exists("game_datas.wxd")) << "new trends are saved";
}

TEST_F(ProductMarketTest, CampaignsBuyInstallsAndFans) {
  struct Case {
    int promote;
    bool released;
    Refusal ads_refusal, fans_refusal;
    double product_cost, fan_cost;
    int product_min, product_max, fans_min, fans_max;
  };
  const Case cases[] = {
      {0, true, Refusal::None, Refusal::None, 30'000, 10'000, 5'000, 10'000, 500, 1'000},
      {1, true, Refusal::None, Refusal::None, 250'000, 90'000, 50'000, 100'000, 5'000, 10'000},
      {2, true, Refusal::None, Refusal::None, 4'200'000, 750'000, 1'000'000, 5'000'000, 50'000, 100'000},
      // Between products the fans still take a campaign; there is nothing to advertise.
      {2, false, Refusal::NotOwned, Refusal::None, 0, 750'000, 0, 0, 50'000, 100'000},
      // A campaign the offer does not have is no free campaign.
      {3, true, Refusal::UnknownItem, Refusal::UnknownItem, 0, 0, 0, 0, 0, 0},
      {-1, true, Refusal::UnknownItem, Refusal::UnknownItem, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("campaign " + std::to_string(c.promote) + (c.released ? ", released" : ", not released"));
    // Starting the quest again sets its counter to 0, so each case counts from the beginning.
    RunQuest("ads_launched");
    model.project.is_released = c.released;
    // The starting values are not zero, so an update that overwrites instead of adding would show.
    model.project.project_price = 1'000.0;
    model.project.project_installs = 10.0;
    model.game_state.current_fans = 20.0;
    model.player_info.money = 10'000'000.0;
    model.player_info.level = 30;
    model.player_info.exp = 0.0;
    // One seed covers both campaigns: the ads draw first, the fans second. Asking with
    // CanPromoteProject or being refused must use no draw, or the fans' result would differ.
    Seed(5);
    const bool ads_run = c.ads_refusal == Refusal::None;
    const bool fans_run = c.fans_refusal == Refusal::None;
    EXPECT_EQ(manager.CanPromoteProject(c.promote), c.ads_refusal);
    // The -1 shows that the result is written even on a refusal, which must report 0 installs.
    double installs = -1.0;
    EXPECT_EQ(manager.PromoteProject(c.promote, installs), c.ads_refusal);
    // The conditional keeps the twin still when the campaign was refused, as the manager drew
    // nothing either.
    EXPECT_EQ(installs, ads_run ? twin.Range(c.product_min, c.product_max) : 0);
    EXPECT_EQ(model.project.project_installs, 10.0 + installs);
    EXPECT_EQ(model.player_info.money, 10'000'000.0 - c.product_cost);
    // The cost of advertising is also booked on the product, on top of what it cost before.
    EXPECT_EQ(model.project.project_price, 1'000.0 + c.product_cost);
    EXPECT_EQ(model.player_info.exp, ads_run ? 50.0 : 0.0);
    EXPECT_EQ(model.quest_state.cuest_counter, ads_run ? 1 : 0) << "an ad campaign counts";

    EXPECT_EQ(manager.CanPromoteFans(c.promote), c.fans_refusal);
    double fans = -1.0;
    EXPECT_EQ(manager.PromoteFans(c.promote, fans), c.fans_refusal);
    EXPECT_EQ(fans, fans_run ? twin.Range(c.fans_min, c.fans_max) : 0);
    EXPECT_EQ(model.game_state.current_fans, 20.0 + fans);
    // Both campaigns are paid from the same money. For campaign 2 that leaves 10,000,000 -
    // 4,200,000 - 750,000 = 5,050,000, so the second is not refused for lack of funds.
    EXPECT_EQ(model.player_info.money, 10'000'000.0 - c.product_cost - c.fan_cost);
    // A fan campaign is booked on the product only while one is released. Campaign 2 then gives
    // 1,000 + 4,200,000 + 750,000 = 4,951,000; between products the price stays at 1,000.
    EXPECT_EQ(model.project.project_price, 1'000.0 + c.product_cost + (c.released ? c.fan_cost : 0.0));
    EXPECT_EQ(model.player_info.exp, (ads_run ? 50.0 : 0.0) + (fans_run ? 50.0 : 0.0));
    EXPECT_EQ(model.quest_state.cuest_counter, ads_run ? 1 : 0) << "a fan campaign does not count";
  }
}

TEST_F(ProductMarketTest, ACampaignNeedsItsPriceAndTheFansTheirLevel) {
  // The cases stand on both sides of each limit. Money equal to the price is enough and one dollar
  // less is not; level 8 may address the fans and level 7 may not, even with far more money than
  // the campaign costs.
  struct Case {
    const char* what;
    bool fans;
    int promote, level;
    double money;
    Refusal refusal;
  } cases[] = {
      {"advertising 2 a dollar short", false, 2, 30, 4'199'999.0, Refusal::NotEnoughMoney},
      {"advertising 2 with exactly its price", false, 2, 30, 4'200'000.0, Refusal::None},
      {"fans 0 a dollar short", true, 0, 30, 9'999.0, Refusal::NotEnoughMoney},
      {"fans 0 with exactly its price", true, 0, 8, 10'000.0, Refusal::None},
      {"fans below the fans panel's level", true, 0, 7, 1'000'000.0, Refusal::LevelTooLow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model.project = ProjectInfo{};
    model.project.is_released = true;
    model.game_state.current_fans = 0.0;
    model.player_info.money = c.money;
    model.player_info.level = c.level;
    // The whole model is copied, so the comparisons below also catch changes to values this test
    // does not name.
    const GameModel before = model;
    EXPECT_EQ(c.fans ? manager.CanPromoteFans(c.promote) : manager.CanPromoteProject(c.promote), c.refusal);
    EXPECT_EQ(model, before) << "asking changes nothing";
    // The campaign must answer exactly as the question before it did, since both apply the same
    // conditions.
    EXPECT_EQ(c.fans ? manager.PromoteFans(c.promote) : manager.PromoteProject(c.promote), c.refusal);
    if (c.refusal == Refusal::None)
      EXPECT_EQ(model.player_info.money, 0.0);
    else
      EXPECT_EQ(model, before) << "a refused campaign changes nothing";
  }
}

}  // namespace
}  // namespace gigsmith
