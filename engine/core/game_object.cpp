/*
 * Implements the object tree: ownership of children and components, activation, lookup by name,
 * world positions and destruction. Changes to the tree raise a shared counter, which holders of
 * gathered lists compare with the value they saved. The effective active flag is cached in each
 * object and pushed down the tree before components are told, so their handlers see the new state;
 * they are told only while the root's scene is live. Destruction first marks a whole subtree, then
 * tears down its components, and the engine releases the object last.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine {
namespace {
// Starts at 1 so that a holder whose saved revision is 0, as the engine's is at first, gathers its
// list on the first frame.
std::uint64_t g_tree_revision = 1;
}

std::uint64_t TreeRevision() { return g_tree_revision; }
void MarkTreeChanged() { ++g_tree_revision; }

GameObject::GameObject(std::string name) : name_(std::move(name)) { MarkTreeChanged(); }

// Lists that hold this object are gathered again.
GameObject::~GameObject() { MarkTreeChanged(); }

// Has to follow every change of active_self_ or parent_. When a parent is switched off, a child
// that was already off computes false again and the walk stops there.
void GameObject::RefreshHierarchy() {
  const bool active = active_self_ && (parent_ == nullptr || parent_->active_in_hierarchy_);
  if (active == active_in_hierarchy_) return;  // the children follow from an unchanged parent
  active_in_hierarchy_ = active;
  for (const auto& child : children_) child->RefreshHierarchy();
}

// Only a root carries scene_, so the walk goes to the top; a tree outside any scene gives null.
Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  return root->scene_;
}

bool GameObject::IsLive() const {
  const Scene* s = scene();
  return s != nullptr && s->live();
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active) return;
  const bool was_active = activeInHierarchy();
  active_self_ = active;
  RefreshHierarchy();
  MarkTreeChanged();
  const bool is_active = activeInHierarchy();
  // Under an inactive parent both values are false, so the flag is stored but no component is
  // told.
  if (was_active != is_active && IsLive()) ApplyActivation(is_active);
}

void GameObject::PropagateActivation(bool becoming_active) {
  // Children that are inactive themselves do not change state.
  if (!active_self_) return;
  ApplyActivation(becoming_active);
}

// The loops use indices and read the size on each pass because a handler may add components or
// children, and a growing vector would invalidate iterators. An object's own components are told
// before its children in both directions.
void GameObject::ApplyActivation(bool becoming_active) {
  if (becoming_active) {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RunAwakeAndEnable();
  } else {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RunDisable();
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActivation(becoming_active);
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
  GameObject* raw = child.get();
  raw->parent_ = this;
  // Only roots hold a scene pointer; a former root must drop its own when it gets a parent.
  raw->scene_ = nullptr;
  children_.push_back(std::move(child));
  raw->RefreshHierarchy();
  MarkTreeChanged();
  // Comes last, so that handlers find the parent link, the cached flags and the child list
  // complete.
  if (IsLive() && raw->activeInHierarchy()) raw->PropagateActivation(true);
  return raw;
}

GameObject* GameObject::CreateChild(std::string name) {
  return AddChild(std::make_unique<GameObject>(std::move(name)));
}

// Gives null for an object without a parent, which includes scene roots. The cached flag now
// depends on the object's own flag alone, and no component is told of the change.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  if (parent_ == nullptr) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  if (it == siblings.end()) return nullptr;
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  RefreshHierarchy();
  MarkTreeChanged();
  return self;
}

// Skips objects awaiting destruction, so a replacement with the same name is found within the same
// frame.
GameObject* GameObject::Child(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name && !c->pending_destroy_) return c.get();
  return nullptr;
}

// For "A/B" the first pass takes "A" and leaves "B", and the second finds no slash and ends. Empty
// parts are skipped, so "/A//B" finds the same object, and an empty path gives this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current != nullptr) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    current = part.empty() ? current : current->Child(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* o = parent_; o != nullptr; o = o->parent_) path = o->name_ + "/" + path;
  return path;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->object_ = this;
  if (Engine::HasCurrent()) Engine::Current().types().StampType(*raw);
  components_.push_back(std::move(component));
  // A remembered mask describes the old list: a stored 0 for this type would hide the new
  // component from lookups.
  masks_.clear();
  MarkTreeChanged();
  if (IsLive() && activeInHierarchy()) raw->RunAwakeAndEnable();
  return raw;
}

// Works outwards from the object, scaling by each ancestor before adding its position. A local x
// of 3 under a root at 10 with scale 2 gives 3 * 2 + 10 = 16. Rotation is not applied.
Vec3 GameObject::WorldPosition() const {
  Vec3 p = transform.local_position;
  for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
    const Transform& t = o->transform;
    p = Vec3{p.x * t.local_scale.x, p.y * t.local_scale.y, p.z * t.local_scale.z} + t.local_position;
  }
  return p;
}

Vec3 GameObject::WorldScale() const {
  Vec3 s = transform.local_scale;
  for (const GameObject* o = parent_; o != nullptr; o = o->parent_)
    s = Vec3{s.x * o->transform.local_scale.x, s.y * o->transform.local_scale.y, s.z * o->transform.local_scale.z};
  return s;
}

void GameObject::SetWorldPosition(Vec3 position) {
  if (parent_ == nullptr) {
    transform.local_position = position;
    return;
  }
  const Vec3 origin = parent_->WorldPosition();
  const Vec3 scale = parent_->WorldScale();
  // Undoes WorldPosition: x 16 under a parent at 10 with scale 2 gives (16 - 10) / 2 = 3. An axis
  // scaled to zero divides by 1 instead, which keeps the result finite.
  auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
  transform.local_position = {(position.x - origin.x) / safe(scale.x), (position.y - origin.y) / safe(scale.y),
                              (position.z - origin.z) / safe(scale.z)};
}

// Marks the whole subtree at once, so name lookups and the engine's update loops skip the
// descendants too, although only the top object is queued.
void GameObject::MarkDestroyed() {
  if (!pending_destroy_) MarkTreeChanged();
  pending_destroy_ = true;
  for (auto& c : children_) c->MarkDestroyed();
}

// Frees no objects itself; the engine drops the owning pointer after this returns.
void GameObject::RunDestroy() {
  // Each component is disabled (if it runs) and then destroyed; children go before their parent.
  for (auto& child : children_) child->RunDestroy();
  for (auto& c : components_) c->RunDestroy();
}

}  // namespace engine
