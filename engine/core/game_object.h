#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Component;
class Scene;

// Position, scale and rotation of an object relative to its parent.
struct Transform {
  Vec3 local_position{};
  Vec3 local_scale{1.0f, 1.0f, 1.0f};
  float local_rotation = 0.0f;  // degrees about the view axis
};

// A node of a scene's object tree: a name, an active flag, components and children.
// Objects are owned by their parent or, at the top, by their scene.
class GameObject {
 public:
  explicit GameObject(std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const;
  // Activating runs Awake/OnEnable of the components that become active, deactivating
  // runs OnDisable, as soon as the object's scene is live.
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  Scene* scene() const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  GameObject* AddChild(std::unique_ptr<GameObject> child);
  GameObject* CreateChild(std::string name);
  // Takes this object out of its parent; the caller owns it.
  std::unique_ptr<GameObject> DetachFromParent();

  // The first direct child of that name.
  GameObject* Child(std::string_view name) const;
  // A descendant by a path of names separated by '/', e.g. "ContractsPanel/StartContract".
  GameObject* Find(std::string_view path) const;
  // The path from the scene root, e.g. "Canvas/ContractsPanel".
  std::string Path() const;

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // Searches this object and its descendants, depth first.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool include_inactive = false) const {
    if (!include_inactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, include_inactive);
  }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Transform transform;
  Vec3 WorldPosition() const;
  Vec3 WorldScale() const;
  void SetWorldPosition(Vec3 position);

  // Destruction is deferred to the end of the frame (Destroy in engine.h).
  bool pending_destroy() const { return pending_destroy_; }
  // Whether the object's scene is open (its components receive lifecycle calls).
  bool IsLive() const;

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Engine;
  friend void Destroy(GameObject* object);

  void PropagateActivation(bool becoming_active);
  void ApplyActivation(bool becoming_active);
  void MarkDestroyed();
  void RunDestroy();

  std::string name_;
  bool active_self_ = true;
  bool pending_destroy_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on root objects only
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
