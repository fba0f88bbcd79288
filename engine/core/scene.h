#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

// One loaded scene: a named forest of objects. A scene becomes live when it is opened; only
// then do its components receive their lifecycle calls.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();

  const std::string& name() const { return name_; }
  bool live() const { return live_; }

  GameObject* AddRoot(std::unique_ptr<GameObject> object);
  GameObject* CreateRoot(std::string name);
  std::unique_ptr<GameObject> TakeRoot(GameObject* object);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // A path whose first name is a root object: "Canvas/ContractsPanel/StartContract".
  GameObject* Find(std::string_view path) const;

 private:
  friend class SceneManager;
  std::string name_;
  bool live_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// Opens and replaces scenes. A load requested during a frame takes effect at its end: the new
// scene is built and wired first, and only when that succeeded are the open scenes destroyed.
// Objects moved to the persistent scene survive every change.
class SceneManager {
 public:
  using SceneFactory = std::function<std::unique_ptr<Scene>(const std::string& name, std::string& error)>;

  SceneManager();
  ~SceneManager();

  void SetSceneFactory(SceneFactory factory) { factory_ = std::move(factory); }

  // Requests a load by name, replacing all open scenes at the end of the frame.
  void LoadScene(const std::string& name);
  bool load_pending() const { return !pending_.empty(); }

  // Opens a scene at once (tests, the first scene); it becomes the active one.
  Scene* OpenScene(std::unique_ptr<Scene> scene);
  // Builds the named scene and opens it at once; false (and the error logged) on failure.
  bool LoadSceneNow(const std::string& name);

  Scene* activeScene() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }
  std::string activeSceneName() const;
  Scene& persistent() { return *persistent_; }
  const std::vector<std::unique_ptr<Scene>>& openScenes() const { return scenes_; }
  // Calls fn(GameObject&) for every root object: the persistent scene's, then each open
  // scene's in the order they opened, which is the order objects update and draw in.
  template <class F>
  void ForEachRoot(F&& fn) const {
    for (const auto& root : persistent_->roots()) fn(*root);
    for (const auto& scene : scenes_)
      for (const auto& root : scene->roots()) fn(*root);
  }

  // Moves a root object into the persistent scene, so that it survives scene changes.
  void DontDestroyOnLoad(GameObject* object);

  // Looks a path up in the open scenes, newest first, then in the persistent scene.
  GameObject* Find(std::string_view path) const;

  // Applies a requested load (called by the engine at the end of a frame).
  void ApplyPendingLoad();
  // Destroys every scene, persistent objects included (application shutdown).
  void CloseAll();

 private:
  void DestroyScene(Scene& scene);
  SceneFactory factory_;
  std::string pending_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
};

}  // namespace engine
