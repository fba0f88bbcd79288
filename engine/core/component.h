#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace engine {

struct TypeInfo;

// A script attached to an object. The engine calls its lifecycle in this order:
// Awake (once, when its object is first active in a live scene), OnEnable (each time it
// becomes active and enabled), Start (once, right before its first Update), Update (every
// frame while active and enabled), OnDisable (each time it stops being active or enabled,
// and before destruction), OnDestroy (once, at the end of the frame it was destroyed in).
class Component {
 public:
  virtual ~Component();
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return object_; }
  Transform& transform() const { return object_->transform; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in its hierarchy.
  bool isActiveAndEnabled() const;

  // Starts a routine owned by this component; it runs at once up to its first wait.
  void StartRoutine(Routine routine);
  void StopAllRoutines();
  int running_routines() const;

  // The component's registered type (scene name, fields and operations).
  const TypeInfo* type() const { return type_; }

  // A short text for the runner's scene dump (a label's text, a button's state...).
  virtual std::string DebugText() const { return {}; }

  // The application went to the background (true: the window was minimised, nothing runs
  // until it returns) or came back (false). Called on every component of the active objects
  // of the open scenes, persistent objects first, enabled or not (Engine::SetApplicationPaused).
  virtual void OnApplicationPause(bool /*paused*/) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component that keeps this Update is left out of the frame's updates after its first
  // one (so overrides do not call it).
  virtual void Update(float /*delta_time*/) { update_unused_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class TypeRegistry;
  friend class SceneLoader;

  void RunAwakeAndEnable();
  void RunDisable();
  void RunDestroy();
  void RunStartIfNeeded();
  void RunUpdate(float delta_time);
  void StepRoutines(float scaled_dt, float unscaled_dt);

  GameObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enable_called_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool update_unused_ = false;
  std::vector<Routine> routines_;
};

}  // namespace engine
