#pragma once

#include <string>
#include <string_view>

namespace gigsmith {

// What one choice on the design screen adds to a product: work points (the development's
// size) and the budget figure shown beside them. The budget is recorded, never charged.
struct DesignCost {
  int points = 0;
  double price = 0.0;
  friend bool operator==(const DesignCost&, const DesignCost&) = default;
};

// The product type: 0 a game; 1, or any other value, an app.
DesignCost ProductTypeCost(int type);
// Every theme costs the same.
DesignCost ProductThemeCost();
// A researched entry of a category (0 platform, 1 genre, 2 technology, 3 add-on) with its
// research points: twice the points of work, and a budget of the points times 10,000 for a
// platform, 1,500 for the others. A category outside 0 to 3 adds nothing.
DesignCost ResearchChoiceCost(int category, int points_need);

// The name a product is saved with: the typed name without the blanks around it, or "Unnamed"
// when nothing else was typed.
std::string ProductNameOrDefault(std::string_view typed);
inline constexpr const char* kUnnamedProduct = "Unnamed";
// The longest name the design screen takes, in UTF-16 units as the name field counts them.
inline constexpr int kProductNameMaxUnits = 24;

// The campaigns of a released product (advertising) and of the fan base: index 0 to 2, or -1
// for an index outside them. Their prices, and what each may bring (upper bound excluded).
struct CampaignOffer {
  double cost;
  int gain_min, gain_max;
};
inline constexpr int kCampaignCount = 3;
inline constexpr CampaignOffer kAdsCampaigns[kCampaignCount] = {
    {30'000.0, 5'000, 10'000}, {250'000.0, 50'000, 100'000}, {4'200'000.0, 1'000'000, 5'000'000}};
inline constexpr CampaignOffer kFansCampaigns[kCampaignCount] = {
    {10'000.0, 500, 1'000}, {90'000.0, 5'000, 10'000}, {750'000.0, 50'000, 100'000}};
// The offer at `index`, or null outside 0 to 2.
const CampaignOffer* FindCampaign(const CampaignOffer (&table)[kCampaignCount], int index);

// Fans campaigns open with the fans panel, at this level.
inline constexpr int kFansLevel = 8;

}  // namespace gigsmith
