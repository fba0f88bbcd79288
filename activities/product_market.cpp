// The released product on the market: its review, its daily sales and close, the fan base,
// the trends and the two kinds of campaign.
#include <algorithm>

#include "activities/market_bands.h"
#include "activities/product_design.h"
#include "activities/rounding.h"
#include "core/action_transaction.h"
#include "core/game_manager.h"
#include "core/saturate.h"
#include "engine/core/random.h"

namespace gigsmith {
namespace {

// The draws in this file share one global generator, so adding, dropping or reordering a draw
// changes the results of those after it.
engine::Random& Draw() { return engine::Random::Global(); }

// The whole number nearest to a single-precision figure, halves to the even neighbour; a
// double, since sales can pass 2^31.
double Nearest(float value) { return RoundHalfToEven(static_cast<double>(value)); }

// A catalogue size as the int that Range and the index checks need, saturated rather than wrapped.
int Count(std::size_t size) { return SaturateToInt(static_cast<double>(size)); }

constexpr double kCampaignExp = 50.0;

// A small score for a trend the product missed.
int Consolation(bool hit, int upper) { return hit ? 0 : Draw().Range(0, upper); }

}  // namespace

void GameManager::ReflectMarketOps(engine::TypeBuilder<GameManager>& type) {
  // PromoteProject and PromoteFans are overloaded; the casts pick the forms without the gained
  // output.
  type.Op("UpdateProjectRevenue", &GameManager::UpdateProjectRevenue)
      .Op("UpdateFans", &GameManager::UpdateFans)
      .Op("UpdateTrands", &GameManager::UpdateTrands)
      .Op("PromoteProject", static_cast<Refusal (GameManager::*)(int)>(&GameManager::PromoteProject))
      .Op("PromoteFans", static_cast<Refusal (GameManager::*)(int)>(&GameManager::PromoteFans));
}

// Runs one market day: a pending review first, since the sales figures depend on its score, then
// the sales, and the close when the time is up.
void GameManager::UpdateProjectRevenue() {
  ProjectInfo& product = game_data.project;
  GameState& state = game_data.game_state;

  // -1 marks a product as reviewed. Setting it before scoring keeps later days from drawing a new
  // score.
  if (product.steps_to_review != -1) {
    product.steps_to_review = -1;
    const TrandInfo& trends = game_data.trands.current;
    // The repair after loading keeps the theme inside the catalogue; a catalogue that could not
    // be read leaves a theme without best matches.
    const auto& themes = game_database.Themes;
    const ThemeDetail theme = product.project_theme >= 0 && product.project_theme < Count(themes.size())
                                  ? themes[static_cast<std::size_t>(product.project_theme)]
                                  : ThemeDetail{};

    const bool platform_trend = trends.popular_platform == product.project_platform;
    const bool genre_trend = trends.popular_genre == product.project_genre;
    const bool addon_trend = trends.popular_addon == product.project_other;
    const bool theme_trend = trends.popular_theme == product.project_theme;
    // Four hits give 5 + 10 + 5 + 10 = 30. A miss draws 0 to 3 in place of 5, or 0 to 8 in place
    // of 10, so it scores below a hit.
    int trend_part = (platform_trend ? 5 : 0) + (genre_trend ? 10 : 0) + (addon_trend ? 5 : 0) + (theme_trend ? 10 : 0);
    trend_part += Consolation(platform_trend, 4);
    trend_part += Consolation(genre_trend, 9);
    trend_part += Consolation(addon_trend, 4);
    trend_part += Consolation(theme_trend, 9);

    int best_matches = 0;
    // Gives 10 for a match or 0 to 3 for a miss, and counts the matches. All three calls must come
    // before the finish below reads the count.
    const auto best_part = [&](bool hit) {
      if (!hit) return Draw().Range(0, 4);
      ++best_matches;
      return 10;
    };
    const int platform_part = best_part(theme.best_platform == product.project_platform);
    const int genre_part = best_part(theme.best_genre == product.project_genre);
    const int addon_part = best_part(theme.best_addon == product.project_other);

    int tech_part = 0;
    int finish = 0;
    // The full 10 for the finish needs the technology and the three other best matches together;
    // otherwise it is 0 to 4.
    if (theme.best_tech == product.project_tech) {
      tech_part = 10;
      finish = best_matches == 3 ? 10 : Draw().Range(0, 5);
    } else {
      tech_part = Draw().Range(0, 4);
      finish = Draw().Range(0, 5);
    }
    // The last draw adds 0 to 9. With every match the sum reaches 30 + 30 + 10 + 10 + 9 = 89; with
    // none it reaches at most 22 + 9 + 3 + 4 + 9 = 47, which stays in the low band.
    product.project_score =
        trend_part + platform_part + genre_part + addon_part + tech_part + finish + Draw().Range(0, 10);

    const MarketBand& band = MarketBandOf(product.project_score);
    product.project_reviews = Draw().Range(band.reviews_min, band.reviews_max);
    if (band.gift_fans_max > 0) state.current_fans += Draw().Range(band.gift_fans_min, band.gift_fans_max);
    OnReviewsCompleted.Raise();
  }

  // The day's sales. The product sells for a number of days drawn anew every day; the day its
  // time has run out still sells to the fans, and then the market closes it.
  const MarketBand& band = MarketBandOf(product.project_score);
  // The smallest value a band can give is 3, so the division by sale_days below never meets a
  // zero.
  const int sale_days = Draw().Range(band.sale_days_min, band.sale_days_max);
  double fan_installs = 0.0;
  // Fans buy only while the total installs are below their number, and at most a twentieth of them
  // in a day: 2,000 fans bring 0 to 100 installs.
  if (product.project_installs < state.current_fans)
    fan_installs = Nearest(Draw().Range(0.0f, static_cast<float>(state.current_fans) * 0.05f));
  // Released on day 10 with 4 days drawn, day 11 has 3 left and a share of 0.75. Day 14 has none
  // left, so the share is 0 and only fans can buy.
  const int days_left = state.latest_project_release_day + sale_days - game_data.player_info.day_number;
  const float share = static_cast<float>(std::max(days_left, 0)) / static_cast<float>(sale_days);
  const double market_installs = Nearest(share * Draw().Range(band.installs_min, band.installs_max));
  product.project_installs += fan_installs + market_installs;
  const float price = Draw().Range(band.price_min, band.price_max);
  // One price is drawn for the whole day. The rounded result goes to the product's revenue and to
  // the player's money alike, which keeps the two in step.
  const double earnings = Nearest(price * static_cast<float>(fan_installs + market_installs));
  product.project_revenue += earnings;
  AddMoneyOn(MoneyLine::ProductSales, earnings, false);
  // Closing comes last, so that the final day's sales are booked while the product is still on the
  // market.
  if (days_left <= 0) CloseProject();
}

void GameManager::UpdateFans() {
  GameState& state = game_data.game_state;
  double gain = 0.0;
  // A product on sale moves the fans by its band: a low one changes them by -10 to 5 per call, a
  // high one adds 30 to 50.
  if (game_data.project.is_released) {
    const MarketBand& band = MarketBandOf(game_data.project.project_score);
    gain = Draw().Range(band.fans_min, band.fans_max);
  } else if (state.latest_project_release_day < game_data.player_info.day_number + 5) {
    gain = Draw().Range(-2.0f, 20.0f);
  } else {
    gain = Draw().Range(-50.0f, 20.0f);
  }
  // Whatever the drift, there is no such thing as a negative fan.
  state.current_fans = std::max(state.current_fans + gain, 0.0);
}

void GameManager::UpdateTrands() {
  const GameDatas& d = game_database;
  TrandInfo& trends = game_data.trands.current;
  // The last entry of each catalogue is never in fashion.
  trends.popular_platform = Draw().Range(0, Count(d.Platforms.size()) - 1);
  trends.popular_genre = Draw().Range(0, Count(d.Genres.size()) - 1);
  trends.popular_addon = Draw().Range(0, Count(d.Other.size()) - 1);
  trends.popular_theme = Draw().Range(0, Count(d.Themes.size()) - 1);
  // Called on day 10, this notes day 16.
  trends.update_day = game_data.player_info.day_number + 6;
  SaveGame();
}

// A campaign needs a product on the market; without one the refusal is NotOwned, whatever the
// balance.
Refusal GameManager::CanPromoteProject(int promote) const {
  const CampaignOffer* campaign = FindCampaign(game_database.AdsCampaigns, promote);
  if (campaign == nullptr) return Refusal::UnknownItem;
  if (!game_data.project.is_released) return Refusal::NotOwned;
  if (campaign->Cost > game_data.player_info.money) return Refusal::NotEnoughMoney;
  return Refusal::None;
}

Refusal GameManager::PromoteProject(int promote) {
  double gained = 0.0;
  return PromoteProject(promote, gained);
}

Refusal GameManager::PromoteProject(int promote, double& gained) {
  // Cleared before the check, so a refused campaign reports a gain of 0 and not the caller's old
  // value.
  gained = 0.0;
  if (const Refusal refusal = CanPromoteProject(promote); refusal != Refusal::None) return refusal;
  const CampaignOffer& campaign = *FindCampaign(game_database.AdsCampaigns, promote);
  ActionTransaction action(*this);
  gained = Draw().Range(campaign.GainMin, campaign.GainMax);
  AddExp(kCampaignExp, false);
  AddMoneyOn(MoneyLine::Campaigns, -campaign.Cost, false);
  ProjectInfo& product = game_data.project;
  // These installs bring no earnings of their own. They do count towards the total that the daily
  // sales compare with the number of fans.
  product.project_installs += gained;
  // The cost is charged to the player above; here it is also added to the product's recorded
  // budget.
  product.project_price += campaign.Cost;
  UpdateQuestCounter("ads_launched", 1, false, false);
  SaveGame();
  return Refusal::None;
}

// Unlike a product campaign, this one asks for a level and not for a released product.
Refusal GameManager::CanPromoteFans(int promote) const {
  const CampaignOffer* campaign = FindCampaign(game_database.FansCampaigns, promote);
  if (campaign == nullptr) return Refusal::UnknownItem;
  if (game_data.player_info.level < kFansLevel) return Refusal::LevelTooLow;
  if (campaign->Cost > game_data.player_info.money) return Refusal::NotEnoughMoney;
  return Refusal::None;
}

Refusal GameManager::PromoteFans(int promote) {
  double gained = 0.0;
  return PromoteFans(promote, gained);
}

// Follows the same steps as PromoteProject, but the gain goes to the fan base and no quest counter
// moves.
Refusal GameManager::PromoteFans(int promote, double& gained) {
  gained = 0.0;
  if (const Refusal refusal = CanPromoteFans(promote); refusal != Refusal::None) return refusal;
  const CampaignOffer& campaign = *FindCampaign(game_database.FansCampaigns, promote);
  ActionTransaction action(*this);
  gained = Draw().Range(campaign.GainMin, campaign.GainMax);
  AddExp(kCampaignExp, false);
  AddMoneyOn(MoneyLine::Campaigns, -campaign.Cost, false);
  game_data.game_state.current_fans += gained;
  // The fan base outlives products: a campaign between them goes on no product's budget.
  if (game_data.project.is_released) game_data.project.project_price += campaign.Cost;
  SaveGame();
  return Refusal::None;
}

}  // namespace gigsmith
