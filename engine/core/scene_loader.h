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
// Every element inside an Object other than Object and Transform is a component of that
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

  // Called for sprite, sound and font references; false marks a missing asset.
  std::function<bool(std::string_view kind, const std::string& path)> asset_exists;

 private:
  const TypeRegistry& types_;
};

// A scene factory for SceneManager that loads "scenes/<name>.xml" through Platform::FindAsset.
SceneManager::SceneFactory MakeAssetSceneFactory(const TypeRegistry& types, const SceneManager& scenes,
                                                 std::function<bool(std::string_view, const std::string&)> asset_exists = {});

}  // namespace engine
