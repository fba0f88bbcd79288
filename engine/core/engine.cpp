#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine() : previous_(current_) { current_ = this; }

Engine::~Engine() {
  scenes_.CloseAll();
  current_ = previous_;
}

Engine& Engine::Current() {
  assert(current_ != nullptr && "no engine");
  return *current_;
}

bool Engine::HasCurrent() { return current_ != nullptr; }

namespace {

void Collect(GameObject& object, std::vector<Component*>& out) {
  if (!object.activeSelf() || object.pending_destroy()) return;
  for (const auto& c : object.components()) out.push_back(c.get());
  for (const auto& child : object.children()) Collect(*child, out);
}

}  // namespace

void Engine::RunFrame(float delta_seconds) {
  if (delta_seconds < 0.0f) delta_seconds = 0.0f;
  time_.unscaled_delta_time = delta_seconds;
  time_.delta_time = delta_seconds * time_.time_scale;
  time_.time += time_.delta_time;
  ++time_.frame_count;

  // The update list is taken at the start of a frame; objects made during it update from the
  // next. It is gathered again only when some tree changed since.
  if (update_list_revision_ != TreeRevision()) {
    update_list_.clear();
    scenes_.ForEachRoot([this](GameObject& root) { Collect(root, update_list_); });
    update_list_revision_ = TreeRevision();
  }
  // A copy: the updates may change the trees, and the list is gathered again next frame.
  const std::vector<Component*> active = update_list_;

  for (Component* c : active)
    if (!c->update_unused_ && c->isActiveAndEnabled() && !c->gameObject()->pending_destroy())
      c->RunUpdate(time_.delta_time);
  for (Component* c : active)
    if (!c->routines_.empty() && c->isActiveAndEnabled() && !c->gameObject()->pending_destroy())
      c->StepRoutines(time_.delta_time, time_.unscaled_delta_time);

  const auto hooks = hooks_;
  for (const auto& [id, hook] : hooks) hook();

  FlushDestroyed();
  scenes_.ApplyPendingLoad();
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused == application_paused_) return;
  application_paused_ = paused;
  // Gathered first: a handler may make or destroy objects.
  std::vector<Component*> told;
  scenes_.ForEachRoot([&told](GameObject& root) { Collect(root, told); });
  for (Component* c : told)
    if (c->gameObject()->activeInHierarchy() && !c->gameObject()->pending_destroy()) c->OnApplicationPause(paused);
}

int Engine::AddFrameHook(std::function<void()> hook) {
  const int id = next_hook_++;
  hooks_.emplace_back(id, std::move(hook));
  return id;
}

void Engine::RemoveFrameHook(int id) {
  std::erase_if(hooks_, [id](const auto& h) { return h.first == id; });
}

void Engine::Destroy(GameObject* object) {
  if (object == nullptr || object->pending_destroy()) return;
  object->MarkDestroyed();
  to_destroy_.push_back(object);
}

void Engine::FlushDestroyed() {
  while (!to_destroy_.empty()) {
    std::vector<GameObject*> batch = std::move(to_destroy_);
    to_destroy_.clear();
    for (GameObject* object : batch) {
      object->RunDestroy();
      if (object->parent() != nullptr) {
        object->DetachFromParent();  // the returned owner deletes it here
      } else if (Scene* scene = object->scene()) {
        scene->TakeRoot(object);
      }
    }
  }
}

}  // namespace engine
