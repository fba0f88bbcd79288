/*
 * Runs a state machine over clips and writes the current clip's values onto the object and the
 * objects its track paths name. The controller loads on first need; after that current_ and time_
 * hold the playback position, and a state change always sets both before Apply samples the tracks
 * at time_. Update advances time_ by the scaled frame time, wraps or clamps it, and then follows
 * at most one transition. SetBool can also trigger a transition between frames, through the same
 * function.
 */
#include "engine/ui/animator.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_renderer.h"

namespace engine {

// The "Play" op binds PlayState because a member pointer does not carry Play's default second
// argument.
void Animator::Reflect(TypeBuilder<Animator>& t) {
  t.Field("controller", &Animator::controller)
      .Field("state", &Animator::state)
      .Field("normalizedTime", &Animator::normalizedTime)
      .Field("speed", &Animator::speed)
      .Field("unscaledTime", &Animator::unscaledTime)
      .Op("Play", &Animator::PlayState)
      .Op("Restart", &Animator::Restart)
      .Op("SetNormalizedTime", &Animator::SetNormalizedTime)
      .Op("SetBool", &Animator::SetBool)
      .Op("ToggleBool", &Animator::ToggleBool);
}

// loaded_ is set before the lookup, so a failed load is not tried again and a later change to the
// controller field has no effect. Parameter defaults are copied in only here, which is why bools
// set later survive disabling and enabling.
const AnimController* Animator::Controller() {
  if (!loaded_) {
    loaded_ = true;
    controller_ = controller.empty() ? nullptr : AnimLibrary::Instance().Get(controller);
    if (controller_ != nullptr)
      for (const auto& [name, value] : controller_->parameters) parameters_.emplace(name, value);
  }
  return controller_;
}

// Reads controller_ directly, so a caller that may come first has to run Controller() beforehand.
// Null covers a state without a clip as well as an unknown state.
const AnimClip* Animator::Clip() const {
  if (controller_ == nullptr) return nullptr;
  const AnimState* s = controller_->FindState(current_);
  if (s == nullptr || s->clip < 0) return nullptr;
  return &controller_->clips[static_cast<std::size_t>(s->clip)];
}

// Only moves the playback position; nothing on the objects changes until the caller runs Apply.
void Animator::Enter(const AnimState& s, float time) {
  current_ = s.name;
  time_ = time;
}

void Animator::OnEnable() {
  const AnimController* c = Controller();
  if (c == nullptr) return;
  const AnimState* s = c->FindState(state.empty() ? c->default_state : state);
  if (s == nullptr) {
    Log::Error("Animator on " + gameObject()->Path() + ": no state \"" + state + "\" in " + controller);
    s = c->FindState(c->default_state);
  }
  if (s == nullptr) return;
  Enter(*s, 0.0f);
  // Clip() looks up current_, so Enter has to come first. With normalizedTime 0.25 and a clip of 2
  // seconds, playback starts at 0.5 seconds.
  if (const AnimClip* clip = Clip()) time_ = Clamp01(normalizedTime) * clip->length;
  Apply();
}

// An unknown name is logged and leaves the current state running, whereas OnEnable falls back to
// the default state.
void Animator::Play(const std::string& state_name, float normalized_time) {
  const AnimController* c = Controller();
  if (c == nullptr) return;
  const AnimState* s = c->FindState(state_name);
  if (s == nullptr) {
    Log::Error("Animator on " + gameObject()->Path() + ": no state \"" + state_name + "\" in " + controller);
    return;
  }
  Enter(*s, 0.0f);
  if (const AnimClip* clip = Clip()) time_ = Clamp01(normalized_time) * clip->length;
  Apply();
}

void Animator::Restart() {
  if (Controller() == nullptr) return;
  // With no state entered yet there is nothing to replay, so this starts as enabling does,
  // including the normalizedTime offset.
  if (current_.empty()) {
    OnEnable();
    return;
  }
  Play(current_, 0.0f);
}

// Moves only the time and tests no transitions. A state with speed 0 then stays at this place,
// since Update adds nothing to it.
void Animator::SetNormalizedTime(float t) {
  if (Controller() == nullptr || current_.empty()) return;
  if (const AnimClip* clip = Clip()) time_ = Clamp01(t) * clip->length;
  Apply();
}

float Animator::normalized_time() const {
  const AnimClip* clip = Clip();
  return clip == nullptr || clip->length <= 0.0f ? 0.0f : time_ / clip->length;
}

bool Animator::finished() const {
  const AnimClip* clip = Clip();
  // Update clamps time_ to exactly the length, so this stays true while the state rests at its
  // end. A looping clip or a state without a clip never finishes.
  return clip != nullptr && !clip->loop && time_ >= clip->length;
}

void Animator::SetBool(std::string name, bool value) {
  const AnimController* c = Controller();
  if (c != nullptr && c->parameters.count(name) == 0)
    Log::Warning("Animator on " + gameObject()->Path() + ": no parameter \"" + name + "\" in " + controller);
  // Stored even when the controller does not declare the name, and before FollowTransitions, which
  // reads it back through GetBool.
  parameters_[name] = value;
  // A changed parameter takes effect at once, as the scene expects to see it this frame.
  if (c != nullptr && !current_.empty() && FollowTransitions(false)) Apply();
}

bool Animator::GetBool(const std::string& name) const {
  auto it = parameters_.find(name);
  return it != parameters_.end() && it->second;
}

// Transitions are tried in the controller's order and the first that fires wins. One call makes at
// most one move, so a chain of states takes several calls. The caller applies the new state.
bool Animator::FollowTransitions(bool clip_ended) {
  if (controller_ == nullptr) return false;
  for (const AnimTransition& t : controller_->transitions) {
    if (t.from != "any" && t.from != current_) continue;
    // Keeps a state from re-entering itself. With a transition from "any" to "Off" while Enabled
    // is false, every frame spent in Off would otherwise reset time_ to 0.
    if (t.to == current_) continue;
    // An on-end transition ignores its parameter, and a parameter transition can fire in the
    // middle of a clip.
    const bool fires = t.on_end ? clip_ended : GetBool(t.parameter) == t.equals;
    if (!fires) continue;
    // A target name that matches no state is passed over, and the search goes on with the next
    // transition.
    if (const AnimState* s = controller_->FindState(t.to)) {
      Enter(*s, 0.0f);
      return true;
    }
  }
  return false;
}

void Animator::Update(float dt) {
  if (Controller() == nullptr || current_.empty()) return;
  const AnimState* s = controller_->FindState(current_);
  const AnimClip* clip = Clip();
  // The three factors multiply: a frame of 0.1 seconds at speed 2 in a state of speed 0.25
  // advances the clip by 0.05 seconds.
  const float step = (unscaledTime ? Time().unscaled_delta_time : dt) * speed * (s ? s->speed : 1.0f);
  bool ended = false;
  if (clip != nullptr) {
    time_ += step;
    if (clip->loop) {
      time_ = std::fmod(time_, clip->length);
      // std::fmod keeps the sign of its first argument, so playing backwards needs this shift:
      // -0.25 in a clip of length 1 becomes 0.75.
      if (time_ < 0.0f) time_ += clip->length;
    } else if (time_ >= clip->length) {
      time_ = clip->length;
      ended = true;
    } else if (time_ < 0.0f) {
      // Playing backwards stops at the first key and does not count as an end, so on-end
      // transitions do not fire here.
      time_ = 0.0f;
    }
  }
  // An ending clip shows its last keys before the next state takes over.
  if (ended) Apply();
  // FollowTransitions stands first so that it runs on every frame. The second Apply is skipped
  // only when the clip ended and no transition fired, because its last keys have just been
  // written.
  if (FollowTransitions(ended) || !ended) Apply();
}

// Holds one entry per track in track order, null entries included, so that Apply can use one index
// for both lists. Paths are searched again only when the clip or the tree revision differs, not on
// each frame.
const std::vector<GameObject*>& Animator::Targets(const AnimClip& clip) {
  if (targets_clip_ != &clip || targets_revision_ != TreeRevision()) {
    targets_.clear();
    for (const AnimTrack& track : clip.tracks)
      targets_.push_back(track.path.empty() ? gameObject() : gameObject()->Find(track.path));
    targets_clip_ = &clip;
    targets_revision_ = TreeRevision();
  }
  return targets_;
}

// A state without a clip writes nothing, so the objects keep the values they were last given.
void Animator::Apply() {
  const AnimClip* clip = Clip();
  if (clip == nullptr) return;
  const std::vector<GameObject*>& targets = Targets(*clip);
  for (std::size_t i = 0; i < clip->tracks.size(); ++i) {
    const AnimTrack& track = clip->tracks[i];
    GameObject* target = targets[i];
    // A track whose object was not found is skipped alone; the other tracks still apply.
    if (target == nullptr) continue;
    const AnimValue k = track.Sample(time_);
    Transform& tf = target->transform;
    switch (track.property) {
      case AnimProperty::Position:
        if (auto* rt = target->GetComponent<RectTransform>())
          rt->anchoredPosition = {k.v[0], k.v[1]};
        else
          tf.local_position = {k.v[0], k.v[1], tf.local_position.z};
        break;
      case AnimProperty::Scale:
        // Tracks carry only x and y, so the existing z is written back.
        tf.local_scale = {k.v[0], k.v[1], tf.local_scale.z};
        break;
      case AnimProperty::Rotation:
        tf.local_rotation = k.v[0];
        break;
      case AnimProperty::Alpha:
        // A group's alpha takes precedence; the colours of the object's own graphics are then left
        // alone.
        if (auto* group = target->GetComponent<CanvasGroup>()) {
          group->alpha = k.v[0];
        } else {
          target->ForEachComponent<Graphic>([&k](Graphic& g) { g.color.a = k.v[0]; });
          target->ForEachComponent<SpriteRenderer>([&k](SpriteRenderer& s) { s.color.a = k.v[0]; });
        }
        break;
      case AnimProperty::Color:
        target->ForEachComponent<Graphic>([&k](Graphic& g) { g.color = {k.v[0], k.v[1], k.v[2], k.v[3]}; });
        target->ForEachComponent<SpriteRenderer>([&k](SpriteRenderer& s) {
          s.color = {k.v[0], k.v[1], k.v[2], k.v[3]};
        });
        break;
      case AnimProperty::Fill:
        if (auto* image = target->GetComponent<Image>()) image->fillAmount = Clamp01(k.v[0]);
        break;
      case AnimProperty::Sprite:
        if (auto* image = target->GetComponent<Image>()) image->sprite.path = k.text ? *k.text : std::string();
        if (auto* sprite = target->GetComponent<SpriteRenderer>())
          sprite->sprite.path = k.text ? *k.text : std::string();
        break;
      case AnimProperty::Active:
        // Compared first so that a track holding the same flag over many frames calls SetActive
        // only on a change.
        if (target->activeSelf() != k.flag) target->SetActive(k.flag);
        break;
    }
  }
}

}  // namespace engine
