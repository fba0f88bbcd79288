#pragma once

#include <vector>

#include "Pitch.h"

namespace audiogen {

// Spreads a chord over the keyboard the way a keyboard player would: the root
// low (optional), the other tones in close position near a centre key, each
// chord moving as little as possible from the previous one.
class Voicer {
 public:
  Voicer(int around, bool with_root) : around_(around), with_root_(with_root) {}

  // Keys of the chord, lowest first.
  std::vector<int> voice(const ChordShape& chord);

 private:
  int around_;
  bool with_root_;
  double previous_centre_ = 0.0;
  bool has_previous_ = false;
};

}  // namespace audiogen
