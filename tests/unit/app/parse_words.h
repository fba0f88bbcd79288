#pragma once

// The program's options parsed from the words of a command line, as main hands them over.
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"

namespace gigsmith::testing {

inline std::optional<Options> ParseWords(std::vector<std::string> words, std::string& error) {
  words.insert(words.begin(), "gigsmith");
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

}  // namespace gigsmith::testing
