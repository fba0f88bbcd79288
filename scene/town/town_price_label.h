#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace gigsmith {

// A label that shows the catalogue's price of one town offer, so a panel never holds a price
// of its own: `offers` names the list ("BarOffers", "Businesses", "MallItems", "TrendReport",
// "Energizers") and `index` the entry. Money reads "$25,000", rockets "40".
class TownPriceLabel : public engine::Component {
 public:
  static constexpr const char* kTypeName = "TownPriceLabel";
  static void Reflect(engine::TypeBuilder<TownPriceLabel>& type);

  std::string offers;
  int index = 0;

  // The price as shown, or nothing for an offer the catalogue does not have.
  static std::string PriceText(const std::string& offers, int index);

 protected:
  void OnEnable() override;
};

}  // namespace gigsmith
