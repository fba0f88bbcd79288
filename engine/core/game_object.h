#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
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

// A number that changes whenever any object tree changes shape: an object made, added,
// moved, activated, deactivated or destroyed, a component added, enabled or disabled, a scene
// opened or closed. Lists gathered by walking the trees (the update list, the canvases, the
// world's sprites) stay valid as long as it holds still.
std::uint64_t TreeRevision();
void MarkTreeChanged();

// A node of a scene's object tree: a name, an active flag, components and children.
// Objects are owned by their parent or, at the top, by their scene.
class GameObject {
 public:
  explicit GameObject(std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string name) {
    name_ = std::move(name);
    MarkTreeChanged();  // paths find other objects now
  }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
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

  // Component lookups by type remember which components are of the type asked for, so a
  // lookup repeated every frame (the layout, the event system) costs no dynamic cast.
  template <class T>
  T* GetComponent() const {
    if (components_.size() > kMaskedComponents) {
      for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
      return nullptr;
    }
    const std::uint64_t mask = ComponentMask<T>();
    return mask == 0 ? nullptr : As<T>(components_[static_cast<std::size_t>(std::countr_zero(mask))].get());
  }
  // Calls fn(T&) for each component of type T on this object, in order.
  template <class T, class F>
  void ForEachComponent(F&& fn) const {
    if (components_.size() > kMaskedComponents) {
      for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) fn(*t);
      return;
    }
    for (std::uint64_t mask = ComponentMask<T>(); mask != 0; mask &= mask - 1)
      fn(*As<T>(components_[static_cast<std::size_t>(std::countr_zero(mask))].get()));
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
    ForEachComponent<T>([&out](T& t) { out.push_back(&t); });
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

  // Objects with more components than a mask has bits look their components up one by one.
  static constexpr std::size_t kMaskedComponents = 64;
  template <class T>
  static constexpr char kTypeKey = 0;
  template <class T>
  static T* As(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>)
      return static_cast<T*>(c);
    else
      return dynamic_cast<T*>(c);
  }
  template <class T>
  std::uint64_t ComponentMask() const {
    const void* key = &kTypeKey<std::remove_cv_t<T>>;
    for (const auto& [k, mask] : masks_)
      if (k == key) return mask;
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < components_.size(); ++i)
      if (dynamic_cast<const T*>(components_[i].get()) != nullptr) mask |= std::uint64_t{1} << i;
    masks_.emplace_back(key, mask);
    return mask;
  }

  void RefreshHierarchy();
  void PropagateActivation(bool becoming_active);
  void ApplyActivation(bool becoming_active);
  void MarkDestroyed();
  void RunDestroy();

  std::string name_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;  // this object and every parent are active
  bool pending_destroy_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on root objects only
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // Which components (bit i: components_[i]) are of a type, by the type's key; forgotten when
  // a component is added.
  mutable std::vector<std::pair<const void*, std::uint64_t>> masks_;
};

}  // namespace engine
