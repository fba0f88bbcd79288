#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace engine {

// Builds scenes from their XML files. A scene file is the object tree exactly as an editor
// would store it:
//
//   <Scene>
//     <Object name="Canvas" active="true">
//       <Transform position="0 0 0" scale="1 1 1" rotation="0"/>
//       <MenuLogic settingsPanel="Canvas/Settings" hintsCount="11">
//         <List name="hints"><Item>Canvas/Hint0</Item></List>
//       </MenuLogic>
//       <Button><onClick target="Canvas" op="MenuLogic.StartGame" arg="1"/></Button>
//       <Object name="Child"/>
//     </Object>
//   </Scene>
//
// Prefabs are object trees of their own, in assets/prefabs/NAME.xml (<Prefab><Object .../></Prefab>),
// placed with <Instance prefab="shop/PCItem" name="Case3" active="true">. Inside an Instance,
// <Set path="Price" component="Text" field="text" value="$500"/> overrides a field of a
// component of the prefab ("path" relative to the instance root, empty for the root), and a
// Transform, components and Objects add to the instance's root. Inside a prefab, paths that
// start with '@' are relative to its instance root ("@" itself, "@/Price/Label").
//
// Every element inside an Object other than Object, Instance and Transform is a component of that
// registered type; its attributes (and List children) are its configured fields, and child
// elements named after an event field bind calls. Object and component references are paths
// from the scene's roots, also to persistent objects such as "GAME_MANAGER". Any unknown
// type, unknown field, bad value or broken reference is an error with file and line, and a
// scene with errors is not built at all.
class SceneLoader {
 public:
  explicit SceneLoader(const TypeRegistry& types) : types_(types) {}

  // Builds the scene from XML text; nullptr and `errors` filled when it does not load.
  std::unique_ptr<Scene> LoadFromText(const std::string& scene_name, const std::string& xml, const std::string& file,
                                      const SceneManager* outside, std::vector<std::string>& errors) const;
  // Reads "<scene_folder>/<name>.xml".
  std::unique_ptr<Scene> LoadFromFile(const std::string& scene_name, const std::string& path,
                                      const SceneManager* outside, std::vector<std::string>& errors) const;

  // Builds one instance of a prefab, not yet in any scene (add it with AddChild or AddRoot).
  std::unique_ptr<GameObject> Instantiate(const std::string& prefab, const SceneManager* outside,
                                          std::vector<std::string>& errors) const;

  // Called for sprite, sound and font references; false marks a missing asset.
  std::function<bool(std::string_view kind, const std::string& path)> asset_exists;

  // Reads a prefab by name: its file name (for messages) and text; false with a message.
  using PrefabReader =
      std::function<bool(const std::string& name, std::string& file, std::string& text, std::string& error)>;
  PrefabReader read_prefab;

 private:
  const TypeRegistry& types_;
};

// Builds an instance of assets/prefabs/NAME.xml under `parent` (its components wake at once
// when the parent is live); nullptr with the errors logged when it does not load.
GameObject* InstantiatePrefab(const std::string& name, GameObject& parent);

// Reads assets/prefabs/NAME.xml through Platform::FindAsset.
bool ReadPrefabAsset(const std::string& name, std::string& file, std::string& text, std::string& error);

// A scene factory for SceneManager that loads "scenes/<name>.xml" through Platform::FindAsset.
SceneManager::SceneFactory MakeAssetSceneFactory(
    const TypeRegistry& types, const SceneManager& scenes,
    std::function<bool(std::string_view, const std::string&)> asset_exists = {});

}  // namespace engine
