// The scene files with their prefabs. The input is a scene document, optionally followed by
// prefab documents, each introduced by a line "#prefab NAME". A scene that loads is opened
// in an engine with every game type registered and runs two frames, as the game would run it.
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/game_types.h"
#include "engine/core/engine.h"
#include "engine/core/platform.h"
#include "engine/core/scene_loader.h"
#include "engine/ui/engine_types.h"
#include "frontend/ui_types.h"
#include "fuzz/targets/fuzz_targets.h"

namespace gigsmith::fuzz {
namespace {

constexpr std::string_view kPrefabMark = "\n#prefab ";

struct SceneInput {
  std::string scene;
  std::map<std::string, std::string> prefabs;
};

SceneInput SplitInput(std::string_view text) {
  SceneInput input;
  std::size_t mark = text.find(kPrefabMark);
  input.scene = std::string(text.substr(0, mark));
  while (mark != std::string_view::npos) {
    const std::size_t name_start = mark + kPrefabMark.size();
    const std::size_t name_end = std::min(text.find('\n', name_start), text.size());
    const std::size_t next = text.find(kPrefabMark, name_end);
    const std::size_t body_start = std::min(name_end + 1, text.size());
    const std::size_t body_end = next == std::string_view::npos ? text.size() : next;
    input.prefabs[std::string(text.substr(name_start, name_end - name_start))] =
        std::string(text.substr(body_start, body_end > body_start ? body_end - body_start : 0));
    mark = next;
  }
  return input;
}

// One engine for the whole run, with the game's types and its real assets (scenes the
// opened scene asks for, art it names).
engine::Engine& FuzzEngine() {
  static engine::Engine* engine = [] {
    const std::string data =
        std::filesystem::temp_directory_path() / ("gigsmith-fuzz-scene-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    engine::Platform::SetPersistentDataPath(data);
    engine::Platform::SetAssetRoots({GIGSMITH_SOURCE_ASSETS});
    auto* e = new engine::Engine();
    engine::RegisterEngineTypes(e->types());
    RegisterGameTypes(e->types());
    RegisterUiTypes(e->types());
    e->scenes().SetSceneFactory(engine::MakeAssetSceneFactory(e->types(), e->scenes()));
    return e;
  }();
  return *engine;
}

}  // namespace

int FuzzSceneFile(const std::uint8_t* data, std::size_t size) {
  const SceneInput input = SplitInput(std::string_view(reinterpret_cast<const char*>(data), size));
  engine::Engine& engine = FuzzEngine();
  engine::SceneLoader loader(engine.types());
  loader.asset_exists = [](std::string_view kind, const std::string& path) {
    return kind != "sprite" || path.rfind("art/", 0) != 0 || !engine::Platform::FindAsset(path).empty();
  };
  loader.read_prefab = [&input](const std::string& name, std::string& file, std::string& text, std::string& error) {
    const auto it = input.prefabs.find(name);
    if (it == input.prefabs.end()) {
      error = "prefab file not found: " + name;
      return false;
    }
    file = name + ".xml";
    text = it->second;
    return true;
  };
  std::vector<std::string> errors;
  std::unique_ptr<engine::Scene> scene =
      loader.LoadFromText("Fuzzed", input.scene, "Fuzzed.xml", &engine.scenes(), errors);
  Require(scene != nullptr || !errors.empty(), "a scene was refused without a reason");
  if (scene) {
    Require(errors.empty(), "a scene was built despite errors");
    engine.scenes().OpenScene(std::move(scene));
    engine.RunFrame(0.1f);
    engine.RunFrame(0.1f);
  }
  engine.scenes().CloseAll();
  return 0;
}

}  // namespace gigsmith::fuzz
