// The language documents, as the localisation manager reads each of them.
#include <string>

#include "core/localization_manager.h"
#include "fuzz/targets/fuzz_targets.h"

namespace gigsmith::fuzz {

int FuzzLanguageDocument(const std::uint8_t* data, std::size_t size) {
  const std::string xml(reinterpret_cast<const char*>(data), size);
  Language language;
  std::vector<std::string> problems;
  if (!LocalizationManager::ParseDocument(xml, "fuzz.xml", language, problems)) {
    Require(!problems.empty(), "a language document was skipped without a reason");
    return 0;
  }
  // Every key finds the text of its first entry.
  for (std::size_t i = 0; i < language.textKeyValueList.size(); ++i) {
    const TextKeyValue& entry = language.textKeyValueList[i];
    const std::string* found = language.Find(entry.key);
    Require(found != nullptr, "a key of the document is not found");
    std::size_t first = 0;
    while (language.textKeyValueList[first].key != entry.key) ++first;
    Require(found == &language.textKeyValueList[first].value, "a key finds another entry than its first");
  }
  return 0;
}

}  // namespace gigsmith::fuzz
