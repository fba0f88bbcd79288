/*
 * Owns the object trees of the open scenes and carries them through opening, lookup, replacement
 * and shutdown. The manager keeps scenes in opening order, plus a persistent one that a load
 * leaves alone. A requested load is just a stored name until ApplyPendingLoad passes it to
 * LoadSceneNow, which builds the new scene, destroys the old ones and then opens it. Roots added
 * to a scene that is not live stay asleep until OpenScene activates them.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> object) {
  GameObject* raw = object.get();
  raw->parent_ = nullptr;
  raw->scene_ = this;
  roots_.push_back(std::move(object));
  raw->RefreshHierarchy();
  MarkTreeChanged();
  // Activation comes last, when the object is already listed and linked, because code that runs on
  // waking may look it up.
  if (live_ && raw->activeInHierarchy()) raw->PropagateActivation(true);
  return raw;
}

GameObject* Scene::CreateRoot(std::string name) { return AddRoot(std::make_unique<GameObject>(std::move(name))); }

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [object](const auto& r) { return r.get() == object; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> taken = std::move(*it);
  // Erasing in place keeps the other roots in order, which is their update and draw order.
  roots_.erase(it);
  taken->scene_ = nullptr;
  MarkTreeChanged();
  return taken;
}

GameObject* Scene::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view root_name = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name() != root_name || root->pending_destroy()) continue;
    if (slash == std::string_view::npos) return root.get();
    // Root names may repeat, so a miss below this root moves on to the next one with the same
    // name.
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) { persistent_->live_ = true; }

SceneManager::~SceneManager() { CloseAll(); }

// A later request in the same frame replaces an earlier one.
void SceneManager::LoadScene(const std::string& name) { pending_ = name; }

std::string SceneManager::activeSceneName() const {
  const Scene* s = activeScene();
  return s ? s->name() : std::string();
}

Scene* SceneManager::OpenScene(std::unique_ptr<Scene> scene) {
  Scene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  raw->live_ = true;
  MarkTreeChanged();
  // Awake and OnEnable run object by object in tree order, once the whole scene exists.
  // A root may move itself to the persistent scene while it wakes, so walk a snapshot.
  std::vector<GameObject*> roots;
  for (const auto& r : raw->roots_) roots.push_back(r.get());
  for (GameObject* root : roots)
    if (root->activeInHierarchy()) root->PropagateActivation(true);
  return raw;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  if (!factory_) {
    Log::Error("No scene loader is set; cannot load " + name);
    return false;
  }
  std::string error;
  std::unique_ptr<Scene> scene = factory_(name, error);
  if (!scene) {
    Log::Error(error.empty() ? "Scene " + name + " could not be loaded" : error);
    return false;
  }
  // Replace: the open scenes go first, then the new one comes alive.
  while (!scenes_.empty()) {
    DestroyScene(*scenes_.back());
    scenes_.pop_back();
  }
  OpenScene(std::move(scene));
  // Reading the scene and dropping the last one leave much of the heap free.
  Platform::ReleaseFreeMemory();
  return true;
}

void SceneManager::ApplyPendingLoad() {
  if (pending_.empty()) return;
  // The request is cleared before loading, so a LoadScene call made while the new scene wakes is
  // kept for next time, and a failed load is not retried.
  const std::string name = std::exchange(pending_, std::string());
  LoadSceneNow(name);
}

void SceneManager::DestroyScene(Scene& scene) {
  for (auto& root : scene.roots_) {
    root->MarkDestroyed();
    root->RunDestroy();
  }
  scene.live_ = false;
  // Roots are freed only after all of them ran their teardown, so pointers between them hold
  // during the loop.
  scene.roots_.clear();
  MarkTreeChanged();
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr || object->parent() != nullptr) {
    Log::Warning("DontDestroyOnLoad works on root objects only");
    return;
  }
  Scene* from = object->scene();
  if (from == persistent_.get() || from == nullptr) return;
  std::unique_ptr<GameObject> taken = from->TakeRoot(object);
  if (!taken) return;
  // AddRoot is bypassed because the persistent scene is live and it would activate an object that
  // may already be awake.
  taken->scene_ = persistent_.get();
  persistent_->roots_.push_back(std::move(taken));
  MarkTreeChanged();
}

GameObject* SceneManager::Find(std::string_view path) const {
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
    if (GameObject* o = (*it)->Find(path)) return o;
  return persistent_->Find(path);
}

void SceneManager::CloseAll() {
  while (!scenes_.empty()) {
    DestroyScene(*scenes_.back());
    scenes_.pop_back();
  }
  if (persistent_) DestroyScene(*persistent_);
  // DestroyScene switched this off; the emptied persistent scene must be live again to take
  // objects.
  persistent_->live_ = true;
}

}  // namespace engine
