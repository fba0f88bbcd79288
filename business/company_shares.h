#pragma once

#include "core/game_model.h"

namespace gigsmith {

// The three share choices of a purchase: 0 buys 0.1 %, 1 buys 1 %, any other value 10 %. The
// fractions are single precision, as the shares are kept, so ten 10 % purchases add up to a
// little more than 1 and a hundred 1 % purchases to a little less.
constexpr float ShareFraction(int value) {
  if (value == 0) return 0.001f;
  if (value == 1) return 0.01f;
  return 0.1f;
}

// The price of a share choice: the fraction, widened, times the capital.
inline double SharePrice(const CompanyInfo& company, int value) {
  return static_cast<double>(ShareFraction(value)) * company.capital;
}

inline bool OwnedOutright(const CompanyInfo& company) { return company.my_company || company.my_percentage >= 1.0f; }

}  // namespace gigsmith
