/*
 * Reads animator controllers from XML, keeps them by path and computes the value of a track at a
 * given time. AnimLibrary::Get finds and reads the file on the first request and hands the text to
 * AddFromText, which has AnimController::Parse build the controller and logs its errors. Parse
 * accepts a file whole or not at all, and sorts the keys of each track by time, which
 * AnimTrack::Sample depends on. Choosing states and advancing time are left to the caller.
 */
#include "engine/ui/animation_controller.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/file_util.h"
#include "engine/core/line_index.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"

namespace engine {
namespace {

// Maps progress from 0 to 1 onto eased progress with the same ends, except Step, which stays at 0
// and so holds the earlier key. At 0.5, In gives 0.25, Out 0.75 and InOut 0.5.
float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Step:
      return 0.0f;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOut:
      return t * t * (3.0f - 2.0f * t);
  }
  return t;
}

bool ParseNumbers(std::string_view text, float* out, int count) {
  std::istringstream in{std::string(text)};
  for (int i = 0; i < count; ++i) {
    std::string word;
    if (!(in >> word)) return false;
    auto v = ParseFloat(word);
    if (!v) return false;
    out[i] = *v;
  }
  // Anything left over is an error: for a count of 2, "10 20" is accepted, "10" and "10 20 30" are
  // not. On failure some of out may already be written, so the caller has to discard it.
  std::string rest;
  return !(in >> rest);
}

// Fills the field of the key that the property uses: numbers and colours go into v, a sprite name
// into text, an on/off value into flag.
bool ParseKeyValue(AnimProperty p, std::string_view text, AnimKey& key) {
  switch (p) {
    case AnimProperty::Position:
    case AnimProperty::Scale:
      return ParseNumbers(text, key.v, 2);
    case AnimProperty::Rotation:
    case AnimProperty::Alpha:
    case AnimProperty::Fill:
      return ParseNumbers(text, key.v, 1);
    case AnimProperty::Color: {
      auto c = ParseColor(text);
      if (!c) return false;
      key.v[0] = c->r, key.v[1] = c->g, key.v[2] = c->b, key.v[3] = c->a;
      return true;
    }
    case AnimProperty::Sprite:
      // Taken as it stands; whether such a sprite exists is not checked at this point.
      key.text = std::string(text);
      return true;
    case AnimProperty::Active: {
      auto b = ParseBool(text);
      if (!b) return false;
      key.flag = *b;
      return true;
    }
  }
  return false;
}

}  // namespace

AnimValue AnimTrack::Sample(float time) const {
  // The value points to the key's own text instead of copying it, so it must not outlive the track
  // or a change to its keys.
  const auto of = [](const AnimKey& k) { return AnimValue{{k.v[0], k.v[1], k.v[2], k.v[3]}, &k.text, k.flag}; };
  if (keys.empty()) return {};
  // Outside the keys the nearest one holds. Looping is not handled here: time is taken as given.
  if (time <= keys.front().time) return of(keys.front());
  if (time >= keys.back().time) return of(keys.back());
  // Finds the first key later than time. The two returns above make sure that it exists and has
  // one before it. Where several keys share a time, the last of them counts from that moment on.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimKey& k) { return t < k.time; });
  const AnimKey& b = *next;
  const AnimKey& a = *(next - 1);
  const bool steps = ease == Ease::Step || property == AnimProperty::Sprite || property == AnimProperty::Active;
  // Names and flags have nothing between two values, so the earlier key holds until the next. The
  // comparison of times guards the division below.
  if (steps || b.time <= a.time) return of(a);
  // With keys of 0 at time 0 and 10 at time 2, time 0.5 gives progress 0.25: 2.5 when linear,
  // 0.625 with In.
  const float t = Eased(ease, (time - a.time) / (b.time - a.time));
  AnimValue out = of(a);
  for (int i = 0; i < 4; ++i) out.v[i] = Lerp(a.v[i], b.v[i], t);
  return out;
}

const AnimState* AnimController::FindState(const std::string& name) const {
  // With two states of one name the first is found. The pointer refers into the vector, so adding
  // a state can invalidate it.
  for (const AnimState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

std::unique_ptr<AnimController> AnimController::Parse(const std::string& xml, const std::string& file,
                                                      std::vector<std::string>& errors) {
  pugi::xml_document doc;
  // pugixml reports places as offsets into the text; this turns them into the line numbers of the
  // messages.
  const LineIndex lines(xml);
  const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  auto error = [&](const pugi::xml_node& node, const std::string& message) {
    errors.push_back(file + ":" + std::to_string(lines.LineOf(node.offset_debug())) + ": " + message);
  };
  if (!parsed) {
    errors.push_back(file + ":" + std::to_string(lines.LineOf(parsed.offset)) +
                     ": not well-formed XML: " + parsed.description());
    return nullptr;
  }
  const pugi::xml_node root = doc.child("AnimatorController");
  if (!root) {
    errors.push_back(file + ":1: the root element must be <AnimatorController>");
    return nullptr;
  }
  auto c = std::make_unique<AnimController>();
  c->file = file;
  c->default_state = root.attribute("default").value();
  // Clips by name, as states refer to them by index. If a name occurs twice, states get the later
  // clip.
  std::map<std::string, int> clip_index;
  // Parameters and clips are read first, then states, then transitions, because each refers to
  // what was read before. The elements may therefore stand in any order in the file.
  for (const pugi::xml_node& node : root.children()) {
    if (node.type() != pugi::node_element) continue;
    const std::string tag = node.name();
    if (tag == "Parameter") {
      const std::string name = node.attribute("name").value();
      auto value = ParseBool(node.attribute("default").as_string("false"));
      if (name.empty() || !value)
        error(node, "a Parameter needs a name and a bool default");
      else
        c->parameters[name] = *value;
    } else if (tag == "Clip") {
      AnimClip clip;
      clip.name = node.attribute("name").value();
      auto length = ParseFloat(node.attribute("length").as_string("1"));
      auto loop = ParseBool(node.attribute("loop").as_string("false"));
      if (clip.name.empty() || !length || *length <= 0.0f || !loop) {
        error(node, "a Clip needs a name, a length above 0 and loop true or false");
        // Errors are collected and reading goes on, so that one run reports as many as it can; the
        // controller is refused at the end.
        continue;
      }
      clip.length = *length;
      clip.loop = *loop;
      for (const pugi::xml_node& tnode : node.children("Track")) {
        AnimTrack track;
        track.path = tnode.attribute("path").value();
        auto property = ParseEnum<AnimProperty>(tnode.attribute("property").value());
        auto ease = ParseEnum<Ease>(tnode.attribute("ease").as_string("linear"));
        if (!property || !ease) {
          error(tnode, "unknown property \"" + std::string(tnode.attribute("property").value()) + "\" or ease \"" +
                           tnode.attribute("ease").value() + "\"");
          continue;
        }
        track.property = *property;
        track.ease = *ease;
        for (const pugi::xml_node& knode : tnode.children("Key")) {
          AnimKey key;
          auto time = ParseFloat(knode.attribute("time").value());
          if (!time || !ParseKeyValue(track.property, knode.attribute("value").value(), key)) {
            error(knode, std::string("bad key for ") + EnumName(track.property) + ": time \"" +
                             knode.attribute("time").value() + "\" value \"" + knode.attribute("value").value() + "\"");
            continue;
          }
          key.time = *time;
          track.keys.push_back(key);
        }
        // Keys may be written in any order. The sort is stable so that keys of equal time stay in
        // file order, which makes a jump in value possible: the first ends the stretch before, the
        // last begins the one after.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
        if (track.keys.empty())
          error(tnode, "a Track needs at least one Key");
        else
          clip.tracks.push_back(std::move(track));
      }
      clip_index[clip.name] = static_cast<int>(c->clips.size());
      c->clips.push_back(std::move(clip));
    }
  }
  for (const pugi::xml_node& node : root.children("State")) {
    AnimState s;
    s.name = node.attribute("name").value();
    auto speed = ParseFloat(node.attribute("speed").as_string("1"));
    const std::string clip = node.attribute("clip").value();
    if (s.name.empty() || !speed) {
      error(node, "a State needs a name and a numeric speed");
      continue;
    }
    s.speed = *speed;
    // A state without a clip is allowed; only a name that matches no clip is an error.
    if (!clip.empty()) {
      auto it = clip_index.find(clip);
      if (it == clip_index.end())
        error(node, "no clip named \"" + clip + "\"");
      else
        s.clip = it->second;
    }
    c->states.push_back(s);
  }
  for (const pugi::xml_node& node : root.children("Transition")) {
    AnimTransition t;
    t.from = node.attribute("from").value();
    t.to = node.attribute("to").value();
    t.parameter = node.attribute("when").value();
    t.on_end = node.attribute("onEnd").as_bool(false);
    auto equals = ParseBool(node.attribute("equals").as_string("true"));
    if ((t.from != "any" && !c->FindState(t.from)) || !c->FindState(t.to)) {
      error(node, "a Transition needs states from (or \"any\") and to");
      continue;
    }
    // A transition at the end of a clip needs no condition, so `when` and `equals` are checked
    // only for the others.
    if (!t.on_end && (t.parameter.empty() || c->parameters.count(t.parameter) == 0 || !equals)) {
      error(node, "a Transition needs onEnd=\"true\" or a declared bool parameter in when=");
      continue;
    }
    // Only an onEnd transition can arrive here with an unreadable `equals`; it gets true.
    t.equals = equals.value_or(true);
    c->transitions.push_back(t);
  }
  if (c->states.empty()) errors.push_back(file + ": no State");
  if (!c->default_state.empty() && !c->FindState(c->default_state))
    errors.push_back(file + ": the default state \"" + c->default_state + "\" does not exist");
  // Without a default attribute the first state in the file is used.
  if (c->default_state.empty() && !c->states.empty()) c->default_state = c->states.front().name;
  // Errors already in the vector when Parse is called count too, so it has to be passed in empty.
  if (!errors.empty()) return nullptr;
  return c;
}

AnimLibrary& AnimLibrary::Instance() {
  static AnimLibrary library;
  return library;
}

void AnimLibrary::Reset() {
  // Frees the controllers, so pointers obtained from Get are invalid afterwards. Clearing failed_
  // lets paths that failed be tried again.
  controllers_.clear();
  failed_.clear();
}

bool AnimLibrary::AddFromText(const std::string& path, const std::string& xml) {
  std::vector<std::string> errors;
  auto c = AnimController::Parse(xml, path, errors);
  for (const auto& e : errors) Log::Error(e);
  if (!c) return false;
  // A controller already held under this path is replaced and pointers to it become invalid; text
  // with errors has returned above and leaves the old one in place.
  controllers_[path] = std::move(c);
  failed_.erase(path);
  return true;
}

const AnimController* AnimLibrary::Get(const std::string& path) {
  if (auto it = controllers_.find(path); it != controllers_.end()) return it->second.get();
  if (failed_.count(path) != 0) return nullptr;
  // Marked as failed before trying, so that each return below leaves the mark and the error is
  // logged once; AddFromText removes it on success.
  failed_[path] = true;
  const std::string file = Platform::FindAsset(path);
  if (file.empty()) {
    Log::Error("Animator controller missing: assets/" + path);
    return nullptr;
  }
  auto text = ReadWholeFile(file);
  if (!text) {
    Log::Error("Animator controller unreadable: " + file);
    return nullptr;
  }
  return AddFromText(path, *text) ? controllers_[path].get() : nullptr;
}

}  // namespace engine
