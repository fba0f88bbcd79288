#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue_records.h"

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

// The campaign at `index` of the catalogue's advertising or fans list, or null outside it.
const CampaignOffer* FindCampaign(const std::vector<CampaignOffer>& offers, int index);

// Fans campaigns open with the fans panel, at this level.
inline constexpr int kFansLevel = 8;

}  // namespace gigsmith
