// The catalogue: its document, optionally followed by a line "#content" and the content
// document read over it, as the manager reads the two files.
#include <string>

#include "core/game_datas.h"
#include "fuzz/targets/fuzz_targets.h"

namespace gigsmith::fuzz {

int FuzzCatalogue(const std::uint8_t* data, std::size_t size) {
  constexpr std::string_view kContentMark = "\n#content\n";
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t mark = text.find(kContentMark);
  const std::string_view catalogue = text.substr(0, mark);
  const std::string_view content =
      mark == std::string_view::npos ? std::string_view() : text.substr(mark + kContentMark.size());
  GameDatas datas;
  std::vector<std::string> errors;
  const bool read = ReadGameDatas(catalogue, content, datas, errors);
  Require(read || !errors.empty(), "a catalogue was refused without a reason");
  Require(read == datas.loaded, "a refused catalogue was taken, or a taken one is not marked loaded");
  if (read) Require(CheckGameDatas(datas).size() <= errors.size(), "the catalogue's problems were not all reported");
  return 0;
}

}  // namespace gigsmith::fuzz
