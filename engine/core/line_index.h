#pragma once

// The line of an offset into a text, for error messages that name file and line: the
// newlines are found once, then each look-up is a binary search.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class LineIndex {
 public:
  explicit LineIndex(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] == '\n') newlines_.push_back(static_cast<std::ptrdiff_t>(i));
  }
  // Lines count from 1.
  int LineOf(std::ptrdiff_t offset) const {
    return static_cast<int>(std::lower_bound(newlines_.begin(), newlines_.end(), offset) - newlines_.begin()) + 1;
  }

 private:
  std::vector<std::ptrdiff_t> newlines_;
};

}  // namespace engine
