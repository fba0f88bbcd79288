// Saving and loading a late game's model: our field-table writer and reader against a
// generic JSON DOM (nlohmann::json) built from the same model, in the same run.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "core/base64.h"
#include "core/json_writer.h"
#include "core/model_json.h"
#include "tests/unit/game/support/sample_models.h"

namespace gigsmith {
namespace {

// The model as a DOM, walked from the same field tables (ordered, so the text matches ours).
template <class T>
nlohmann::ordered_json ToDom(const T& value) {
  if constexpr (FieldRecord<T>) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    ForEachField<T>([&](const auto& field) { object[std::string(field.name)] = ToDom(value.*(field.member)); });
    return object;
  } else if constexpr (json::IsVector<T>::value) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& item : value) array.push_back(ToDom(item));
    return array;
  } else if constexpr (json::IsCatalogueRef<T>::value) {
    using Entry = std::remove_cvref_t<decltype(*value)>;
    return value ? ToDom(*value) : ToDom(Entry{});
  } else if constexpr (std::is_same_v<T, engine::SpriteRef>) {
    return value.path;
  } else {
    return value;
  }
}

const GameModel& Model() {
  static const GameModel model = testing::LateGameModel();
  return model;
}

// What SaveGame does before writing: the JSON text, then its Base64.
void BM_SaveGameSerialiseAndEncode(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string encoded = EncodeBase64(GameModelToJson(Model()));
    bytes = encoded.size();
    benchmark::DoNotOptimize(encoded.data());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveGameSerialiseAndEncode);

void BM_SaveGameSerialiseOnly(benchmark::State& state) {
  for (auto _ : state) {
    const std::string text = GameModelToJson(Model());
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_SaveGameSerialiseOnly);

// The baseline: the same model as a generic DOM, dumped, then the same Base64.
void BM_DomBaselineSerialiseAndEncode(benchmark::State& state) {
  for (auto _ : state) {
    const std::string encoded = EncodeBase64(ToDom(Model()).dump());
    benchmark::DoNotOptimize(encoded.data());
  }
}
BENCHMARK(BM_DomBaselineSerialiseAndEncode);

// The load path at start-up: Base64 decoding, then the lenient reading into a new model.
void BM_LoadDecodeAndRead(benchmark::State& state) {
  const std::string file = EncodeBase64(GameModelToJson(Model()));
  for (auto _ : state) {
    GameModel model;
    const bool ok = GameModelFromJson(*DecodeBase64(file), model);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(model.player_info.money);
  }
}
BENCHMARK(BM_LoadDecodeAndRead);

void BM_DomBaselineDecodeAndParse(benchmark::State& state) {
  const std::string file = EncodeBase64(GameModelToJson(Model()));
  for (auto _ : state) {
    const auto dom = nlohmann::json::parse(*DecodeBase64(file));
    benchmark::DoNotOptimize(dom.size());
  }
}
BENCHMARK(BM_DomBaselineDecodeAndParse);

}  // namespace
}  // namespace gigsmith
