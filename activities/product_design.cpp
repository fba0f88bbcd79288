/*
 * Prices the choices made for a product, tidies its typed name and looks up campaigns by index.
 * The functions keep no state, and input outside the expected range yields a default or null
 * instead of an error.
 */
#include "activities/product_design.h"

namespace gigsmith {

DesignCost ProductTypeCost(int type) { return {20, type == 0 ? 30'000.0 : 20'000.0}; }

DesignCost ProductThemeCost() { return {20, 25'000.0}; }

// A platform with 3 research points gives 6 points of work and 30,000 of budget; a genre with the
// same 3 gives 6 and 4,500.
DesignCost ResearchChoiceCost(int category, int points_need) {
  switch (category) {
    case 0:
      return {2 * points_need, points_need * 10'000.0};
    case 1:
    case 2:
    case 3:
      return {2 * points_need, points_need * 1'500.0};
    default:
      return {};
  }
}

std::string ProductNameOrDefault(std::string_view typed) {
  // Blanks around a name are no part of it; a name of blanks alone is no name.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!typed.empty() && blank(typed.front())) typed.remove_prefix(1);
  while (!typed.empty() && blank(typed.back())) typed.remove_suffix(1);
  return typed.empty() ? std::string(kUnnamedProduct) : std::string(typed);
}

const CampaignOffer* FindCampaign(const std::vector<CampaignOffer>& offers, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < offers.size() ? &offers[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

}  // namespace gigsmith
