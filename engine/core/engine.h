#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace engine {

struct FrameTime {
  float delta_time = 0.0f;           // scaled seconds of this frame
  float unscaled_delta_time = 0.0f;  // real seconds of this frame
  double time = 0.0;                 // scaled seconds since start
  float time_scale = 1.0f;
  long frame_count = 0;
};

// The engine instance: scenes, time, input and registered types, and the frame that drives
// them. One engine is current at a time (the application's, or a test's).
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  SceneManager& scenes() { return scenes_; }
  TypeRegistry& types() { return types_; }
  Input& input() { return input_; }
  FrameTime& time() { return time_; }

  // The drawable size of the window (or of the offscreen frame) in pixels.
  Vec2 screen_size() const { return screen_size_; }
  void set_screen_size(Vec2 size) { screen_size_ = size; }

  // One frame: Start and Update of every active component (persistent objects first), then
  // the routines, then the frame hooks (event system, rendering), then deferred destruction
  // and a requested scene load.
  void RunFrame(float delta_seconds);

  // Work run every frame after the updates and routines, in registration order; the UI event
  // system and the renderer hang here. Returns an id for RemoveFrameHook.
  int AddFrameHook(std::function<void()> hook);
  void RemoveFrameHook(int id);

  // The application goes to the background (paused) or comes back: every component of the
  // active objects gets OnApplicationPause, persistent objects first, in tree order. Only a
  // change is told; frames are not run while paused (the application's loop sees to that).
  void SetApplicationPaused(bool paused);
  bool application_paused() const { return application_paused_; }

  // Schedules an object (and its children) for destruction at the end of the frame.
  void Destroy(GameObject* object);

  // Runs the pending destructions now (end of frame, scene changes, shutdown).
  void FlushDestroyed();

 private:
  static Engine* current_;
  Engine* previous_ = nullptr;
  SceneManager scenes_;
  TypeRegistry types_;
  Input input_;
  FrameTime time_;
  Vec2 screen_size_{1280.0f, 720.0f};
  std::vector<GameObject*> to_destroy_;
  // The components of the active objects in tree order, gathered again when the trees change.
  std::vector<Component*> update_list_;
  std::uint64_t update_list_revision_ = 0;
  std::vector<std::pair<int, std::function<void()>>> hooks_;
  int next_hook_ = 1;
  bool application_paused_ = false;
};

// Shorthands, as scripts use them.
inline void Destroy(GameObject* object) { Engine::Current().Destroy(object); }
inline SceneManager& Scenes() { return Engine::Current().scenes(); }
inline const FrameTime& Time() { return Engine::Current().time(); }
inline Input& GetInput() { return Engine::Current().input(); }

}  // namespace engine
