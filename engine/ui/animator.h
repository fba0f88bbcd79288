#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/animation_controller.h"

namespace engine {

// Plays the states of an animator controller file (`controller`, e.g. "anim/pop.xml") on its
// object and the objects below it. Becoming active starts the default state (or `state`)
// from its beginning; Play starts a state at a normalised time (0 start, 1 end) and applies
// it at once; Restart plays the current state from the beginning. Bool parameters drive the
// controller's transitions and keep their values while the object is inactive.
class Animator : public Component {
 public:
  static constexpr const char* kTypeName = "Animator";
  static void Reflect(TypeBuilder<Animator>& t);

  std::string controller;
  std::string state;            // the state to start with; the controller's default when empty
  float normalizedTime = 0.0f;  // where that state starts (a bar shown part full)
  float speed = 1.0f;
  bool unscaledTime = false;

  void Play(const std::string& state_name, float normalized_time = 0.0f);
  void PlayState(std::string state_name) { Play(state_name, 0.0f); }
  void Restart();
  // Places the current state at a normalised time (a progress bar's fraction).
  void SetNormalizedTime(float t);
  void SetBool(std::string name, bool value);
  void ToggleBool(std::string name) { SetBool(name, !GetBool(name)); }
  bool GetBool(const std::string& name) const;

  const std::string& current_state() const { return current_; }
  float normalized_time() const;
  // A clip that plays once and has reached its end.
  bool finished() const;

  std::string DebugText() const override { return current_.empty() ? "" : "state " + current_; }

 protected:
  void OnEnable() override;
  void Update(float dt) override;

 private:
  const AnimController* Controller();
  const AnimClip* Clip() const;
  void Enter(const AnimState& s, float time);
  void Apply();
  bool FollowTransitions(bool clip_ended);

  // The objects the current clip's tracks animate, found again when the clip or the trees change.
  const std::vector<GameObject*>& Targets(const AnimClip& clip);

  const AnimController* controller_ = nullptr;
  std::vector<GameObject*> targets_;
  const AnimClip* targets_clip_ = nullptr;
  std::uint64_t targets_revision_ = 0;
  bool loaded_ = false;
  std::string current_;
  float time_ = 0.0f;  // seconds into the current clip
  std::map<std::string, bool> parameters_;
};

}  // namespace engine
