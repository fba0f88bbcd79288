// The save files: Base64 of the model's JSON. The input is taken as a whole file; when it is
// not Base64 it is also read as the JSON inside, so the fuzzer can mutate the JSON directly.
#include <string>

#include "core/base64.h"
#include "core/model_json.h"
#include "fuzz/targets/fuzz_targets.h"

namespace gigsmith::fuzz {
namespace {

void CheckBase64(const std::string& bytes) {
  const std::string encoded = EncodeBase64(bytes);
  Require(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") ==
              std::string::npos,
          "the encoder wrote a character outside the Base64 alphabet");
  const auto again = DecodeBase64(encoded);
  Require(again && *again == bytes, "decoding what the encoder wrote gives other bytes");
}

// A text the reader takes must be written back as a text that reads to the same model, and
// a text it refuses must leave the model untouched.
template <class Model, class ToJson, class FromJson>
void CheckModelText(std::string_view text, ToJson to_json, FromJson from_json) {
  static const std::string kDefaultJson = to_json(Model{});
  Model model;
  if (!from_json(text, model)) {
    Require(to_json(model) == kDefaultJson, "a refused file changed the model");
    return;
  }
  const std::string written = to_json(model);
  Model again;
  Require(from_json(written, again), "the reader refuses what the writer wrote");
  Require(to_json(again) == written, "a save read back and written again differs");
}

template <class Model, class ToJson, class FromJson>
int FuzzFile(const std::uint8_t* data, std::size_t size, ToJson to_json, FromJson from_json) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto decoded = DecodeBase64(text)) {
    CheckBase64(*decoded);
    CheckModelText<Model>(*decoded, to_json, from_json);
  } else {
    CheckModelText<Model>(text, to_json, from_json);
  }
  return 0;
}

}  // namespace

int FuzzGameDataFile(const std::uint8_t* data, std::size_t size) {
  return FuzzFile<GameModel>(data, size, &GameModelToJson, &GameModelFromJson);
}

int FuzzSettingsFile(const std::uint8_t* data, std::size_t size) {
  return FuzzFile<SettingsModel>(data, size, &SettingsToJson, &SettingsFromJson);
}

}  // namespace gigsmith::fuzz
