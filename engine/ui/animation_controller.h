#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui_types.h"

namespace engine {

// What a track animates on its target object:
//   position  the RectTransform's position, else the transform's x and y   value "x y"
//   scale     the transform's scale                                         value "x y"
//   rotation  degrees                                                       value "a"
//   alpha     the CanvasGroup's alpha, else every picture's and text's      value "a"
//   color     every picture's and text's colour                             value "#rrggbb[aa]"
//   fill      the Image's fill fraction                                     value "f"
//   sprite    the Image's or SpriteRenderer's sprite (switches at keys)     value "art/..."
//   active    the object's active flag (switches at keys)                   value "true"
enum class AnimProperty { Position, Scale, Rotation, Alpha, Color, Fill, Sprite, Active };
template <>
struct EnumNames<AnimProperty> {
  static constexpr std::array<std::pair<const char*, AnimProperty>, 8> kNames{{
      {"position", AnimProperty::Position},
      {"scale", AnimProperty::Scale},
      {"rotation", AnimProperty::Rotation},
      {"alpha", AnimProperty::Alpha},
      {"color", AnimProperty::Color},
      {"fill", AnimProperty::Fill},
      {"sprite", AnimProperty::Sprite},
      {"active", AnimProperty::Active},
  }};
};

// How a number moves from one key to the next.
enum class Ease { Linear, Step, In, Out, InOut };
template <>
struct EnumNames<Ease> {
  static constexpr std::array<std::pair<const char*, Ease>, 5> kNames{{
      {"linear", Ease::Linear},
      {"step", Ease::Step},
      {"in", Ease::In},
      {"out", Ease::Out},
      {"in-out", Ease::InOut},
  }};
};

struct AnimKey {
  float time = 0.0f;
  float v[4] = {0, 0, 0, 0};  // numbers: position/scale x y, colour r g b a, or one value
  std::string text;           // sprite path
  bool flag = false;          // active
};

// A track's value at some time: the numbers eased between two keys, the text and flag of the
// key before (pointing into the track, so sampling copies no text).
struct AnimValue {
  float v[4] = {0, 0, 0, 0};
  const std::string* text = nullptr;
  bool flag = false;
};

struct AnimTrack {
  std::string path;  // from the animator's object: "" itself, "Fill", "Bar/Fill"
  AnimProperty property = AnimProperty::Position;
  Ease ease = Ease::Linear;
  std::vector<AnimKey> keys;  // by time

  // The value at a time: the first key before it, the last after it, eased between.
  AnimValue Sample(float time) const;
};

struct AnimClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimTrack> tracks;
};

struct AnimTransition {
  std::string from;  // a state, or "any"
  std::string to;
  std::string parameter;  // a bool parameter; empty for a transition at the clip's end
  bool equals = true;
  bool on_end = false;
};

struct AnimState {
  std::string name;
  int clip = -1;  // index into clips; -1 holds still
  float speed = 1.0f;
};

// An animator's states and clips, read from an XML file under the asset roots:
//
//   <AnimatorController default="Idle">
//     <Parameter name="Enabled" default="false"/>
//     <Clip name="Pop" length="0.3">
//       <Track property="scale" ease="out"><Key time="0" value="0.6 0.6"/><Key time="0.3" value="1 1"/></Track>
//       <Track path="Glow" property="alpha"><Key time="0" value="0"/><Key time="0.3" value="1"/></Track>
//     </Clip>
//     <Clip name="Spin" length="1" loop="true">...</Clip>
//     <State name="Pop" clip="Pop"/>
//     <State name="Idle" clip="Spin" speed="0.5"/>
//     <Transition from="Pop" to="Idle" onEnd="true"/>
//     <Transition from="any" to="Off" when="Enabled" equals="false"/>
//   </AnimatorController>
//
// A clip plays once unless loop is set; a state with speed 0 holds where it is placed (a
// progress bar placed at a normalised time).
struct AnimController {
  std::string file;
  std::vector<AnimClip> clips;
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;
  std::map<std::string, bool> parameters;  // bool parameters and their defaults
  std::string default_state;

  const AnimState* FindState(const std::string& name) const;

  // Parses a controller; null and `errors` (with file and line) when it is broken.
  static std::unique_ptr<AnimController> Parse(const std::string& xml, const std::string& file,
                                               std::vector<std::string>& errors);
};

// Controllers by asset path ("anim/pulse.xml"), read once. A file that is missing or broken is
// logged once with its errors.
class AnimLibrary {
 public:
  static AnimLibrary& Instance();
  const AnimController* Get(const std::string& path);
  // Registers a controller from text under a path (tests, generated content).
  bool AddFromText(const std::string& path, const std::string& xml);
  void Reset();

 private:
  std::map<std::string, std::unique_ptr<AnimController>> controllers_;
  std::map<std::string, bool> failed_;
};

}  // namespace engine
