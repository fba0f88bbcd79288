#pragma once

namespace gigsmith {

// The review score decides how a product fares on the market. The score as reviewed reaches
// 89 at most, so the top band waits for a later balance change; it costs nothing to keep.
enum class ScoreBand { Low, Middle, High, Top };

constexpr ScoreBand BandOfScore(int score) {
  if (score >= 90) return ScoreBand::Top;
  if (score >= 70) return ScoreBand::High;
  if (score >= 50) return ScoreBand::Middle;
  return ScoreBand::Low;
}

// One band's figures. Integer ranges exclude their upper bound, float ranges include both.
struct MarketBand {
  int reviews_min, reviews_max;
  int sale_days_min, sale_days_max;  // drawn anew every day
  float installs_min, installs_max;  // market installs on a full day, before the day's share
  float price_min, price_max;        // earnings per install
  float fans_min, fans_max;          // fans won per state tick while the product sells
  int gift_fans_min, gift_fans_max;  // fans given once at the review; none below the top band
};

inline constexpr MarketBand kMarketBands[] = {
    /* Low    */ {1, 5, 3, 5, 0.0f, 1000.0f, 1.0f, 2.0f, -10.0f, 5.0f, 0, 0},
    /* Middle */ {5, 15, 5, 8, 1000.0f, 15000.0f, 2.0f, 5.0f, -5.0f, 30.0f, 0, 0},
    /* High   */ {15, 25, 8, 10, 15000.0f, 25000.0f, 5.0f, 8.0f, 30.0f, 50.0f, 0, 0},
    /* Top    */ {25, 30, 10, 12, 25000.0f, 100000.0f, 8.0f, 10.0f, 50.0f, 100.0f, 5000, 10000},
};

constexpr const MarketBand& MarketBandOf(int score) { return kMarketBands[static_cast<int>(BandOfScore(score))]; }

}  // namespace gigsmith
