/*
 * Reads and writes model fields addressed by a text path. ParsePath splits the path into steps,
 * and Walk recurses through records, lists and catalogue references, choosing its branch by type
 * at compile time. Where the steps end, Getter turns the field into text or Setter parses text
 * into it. A failure at any stage returns false with a message in `error`.
 */
#include "core/model_paths.h"

#include <charconv>
#include <vector>

#include "core/json_reader.h"
#include "core/json_writer.h"
#include "engine/core/field_value.h"

namespace gigsmith {
namespace {

// One part of a path, a field name or a list index. `name` is a view into the path text, which
// must outlive the steps.
struct Step {
  bool is_index = false;
  std::string_view name;
  std::size_t index = 0;
};

// Splits from left to right: "a.b[2].c" becomes name a, name b, index 2, name c. Steps found
// before an error stay in `steps`, so use them only when this returns true.
bool ParsePath(std::string_view path, std::vector<Step>& steps, std::string& error) {
  std::size_t i = 0;
  auto bad = [&](const char* why) {
    error = "bad key path \"" + std::string(path) + "\": " + why;
    return false;
  };
  while (i < path.size()) {
    if (path[i] == '[') {
      const std::size_t close = path.find(']', i);
      if (close == std::string_view::npos) return bad("unclosed [");
      Step step;
      step.is_index = true;
      const char* first = path.data() + i + 1;
      const char* last = path.data() + close;
      const auto result = std::from_chars(first, last, step.index);
      // The digits must fill the brackets. "[]" and "[1x]" are refused, and so is "[-1]", because
      // from_chars takes no minus sign for an unsigned type.
      if (first == last || result.ec != std::errc() || result.ptr != last) return bad("an index is not a number");
      steps.push_back(step);
      i = close + 1;
      if (i < path.size() && path[i] == '.') ++i;
      continue;
    }
    std::size_t stop = path.find_first_of(".[", i);
    if (stop == std::string_view::npos) stop = path.size();
    // Comes from a leading or doubled dot, as in ".a" or "a..b".
    if (stop == i) return bad("an empty name");
    steps.push_back(Step{false, path.substr(i, stop - i), 0});
    i = stop;
    if (i < path.size() && path[i] == '.') {
      ++i;
      // Needs its own check: the loop would otherwise end here normally and accept "a." as "a".
      if (i == path.size()) return bad("it ends with a dot");
    }
  }
  if (steps.empty()) return bad("it is empty");
  return true;
}

// These traits let Walk tell a list or a catalogue reference from other types at compile time.
template <class V>
struct IsVector : std::false_type {};
template <class V>
struct IsVector<std::vector<V>> : std::true_type {};
template <class V>
struct IsRef : std::false_type {};
template <class V>
struct IsRef<CatalogueRef<V>> : std::true_type {};

template <class T>
std::string ScalarText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_same_v<T, std::string>) {
    // Text is returned raw, without the quotes and escapes that JSON would add; ParseInto takes it
    // back in the same raw form.
    return value;
  } else if constexpr (std::is_same_v<T, engine::SpriteRef>) {
    return value.path;
  } else {
    std::string out;
    json::Write(out, value);
    return out;
  }
}

template <class T>
constexpr bool kIsScalar =
    std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, engine::SpriteRef>;

// Numbers and bools are parsed into an optional first, so `out` keeps its old value when the text
// does not fit. Strings and sprite paths accept any text, the empty one included.
template <class T>
bool ParseInto(T& out, std::string_view text, std::string& error) {
  auto fail = [&](const char* what) {
    error = "\"" + std::string(text) + "\" is not " + what;
    return false;
  };
  if constexpr (std::is_same_v<T, bool>) {
    auto v = engine::ParseBool(text);
    if (!v) return fail("a bool");
    out = *v;
  } else if constexpr (std::is_same_v<T, int>) {
    auto v = engine::ParseInt(text);
    if (!v) return fail("an int");
    out = *v;
  } else if constexpr (std::is_same_v<T, float>) {
    auto v = engine::ParseFloat(text);
    if (!v) return fail("a float");
    out = *v;
  } else if constexpr (std::is_same_v<T, double>) {
    auto v = engine::ParseDouble(text);
    if (!v) return fail("a double");
    out = *v;
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = std::string(text);
  } else if constexpr (std::is_same_v<T, engine::SpriteRef>) {
    out.path = std::string(text);
  } else {
    if (!json::ValueFromJson(text, out)) return fail("JSON of the expected shape");
  }
  return true;
}

// Walks the steps from `node`; at the end reads (Get) or writes (Set) the value there.
struct Getter {
  std::string& value;
  template <class T>
  bool Apply(const T& node, std::string&) {
    if constexpr (kIsScalar<T>) {
      value = ScalarText(node);
    } else if constexpr (IsRef<T>::value) {
      value.clear();
      json::Write(value, node);
    } else {
      value.clear();
      json::Write(value, node);
    }
    return true;
  }
};

struct Setter {
  std::string_view value;
  template <class T>
  bool Apply(T& node, std::string& error) {
    return ParseInto(node, value, error);
  }
};

// Follows one step per call and passes the same `op` and `error` down. Only the branch that fits
// the node's type is compiled, so each branch may use operations the other types lack.
template <class T, class Op>
bool Walk(T& node, const Step* step, const Step* end, Op& op, std::string& error) {
  using Plain = std::remove_const_t<T>;
  // GetValue starts from a const root and SetValue from a mutable one, so constness alone tells a
  // read from a write.
  constexpr bool kWriting = !std::is_const_v<T>;
  // Tested before the type branches, so a path may stop at a whole record, list or reference,
  // which is then handled as JSON.
  if (step == end) return op.Apply(node, error);
  if constexpr (FieldRecord<Plain>) {
    if (step->is_index) return (error = "a record has no index [" + std::to_string(step->index) + "]"), false;
    bool ok = false;
    const bool found =
        VisitFieldByName(node, step->name, [&](auto& member) { ok = Walk(member, step + 1, end, op, error); });
    // Set only when the name is unknown; when a deeper step failed, its more exact message must
    // stay. `ok` carries that deeper result out of the visitor.
    if (!found) error = "no field \"" + std::string(step->name) + "\"";
    return found && ok;
  } else if constexpr (IsVector<Plain>::value) {
    if (!step->is_index) {
      // "length" answers only as the last step. It is computed rather than stored, so a read hands
      // `op` a local int and a write is refused.
      if (step->name == "length" && step + 1 == end) {
        if constexpr (kWriting) {
          return (error = "the length of a list cannot be set"), false;
        } else {
          const int length = static_cast<int>(node.size());
          return op.Apply(length, error);
        }
      }
      return (error = "a list has no field \"" + std::string(step->name) + "\""), false;
    }
    // The index is unsigned, so one comparison covers the range: with 5 entries [4] is the last
    // and [5] fails. A write therefore never grows a list.
    if (step->index >= node.size())
      return (error = "index " + std::to_string(step->index) + " is past the list's " + std::to_string(node.size()) +
                      " entries"),
             false;
    return Walk(node[step->index], step + 1, end, op, error);
  } else if constexpr (IsRef<Plain>::value) {
    using Entry = std::remove_cvref_t<decltype(*node)>;
    if constexpr (kWriting) {
      // Writing into a catalogue entry would change the catalogue: write into a copy.
      auto copy = node ? std::make_shared<Entry>(*node) : std::make_shared<Entry>();
      // `step` is not advanced, since a reference uses up no part of the path: in
      // "contractType.index" the step "index" applies to the entry itself. The node gets the copy
      // only after the walk succeeds, so a failed write keeps the old reference. An absent
      // reference starts from a default entry, so writing to a field of it creates the record.
      if (!Walk(*copy, step, end, op, error)) return false;
      node = Plain{std::move(copy)};
      return true;
    } else {
      // A read creates nothing, so an absent record is an error here, unlike in a write.
      if (!node) return (error = "the record is absent"), false;
      return Walk(*node, step, end, op, error);
    }
  } else {
    // Steps are left over but the node is a plain value, as in "player_info.money.x". An index
    // step is shown as "[]".
    return (error = "a value has no field \"" + std::string(step->is_index ? "[]" : step->name) + "\""), false;
  }
}

// `value` changes only on success, because Getter writes to it at the very end of the walk.
template <class Root>
bool GetValue(const Root& root, std::string_view path, std::string& value, std::string& error) {
  std::vector<Step> steps;
  if (!ParsePath(path, steps, error)) return false;
  Getter op{value};
  if (!Walk(root, steps.data(), steps.data() + steps.size(), op, error)) {
    // Walk's messages name only the failing step, so the full path goes in front. ParsePath's
    // messages already quote it.
    error = std::string(path) + ": " + error;
    return false;
  }
  return true;
}

template <class Root>
bool SetValue(Root& root, std::string_view path, std::string_view value, std::string& error) {
  std::vector<Step> steps;
  if (!ParsePath(path, steps, error)) return false;
  Setter op{value};
  if (!Walk(root, steps.data(), steps.data() + steps.size(), op, error)) {
    error = std::string(path) + ": " + error;
    return false;
  }
  return true;
}

}  // namespace

// These four functions fix the root type, which keeps the templates private to this file.
bool GetModelValue(const GameModel& model, std::string_view path, std::string& value, std::string& error) {
  return GetValue(model, path, value, error);
}
bool SetModelValue(GameModel& model, std::string_view path, std::string_view value, std::string& error) {
  return SetValue(model, path, value, error);
}
bool GetSettingsValue(const SettingsModel& settings, std::string_view path, std::string& value, std::string& error) {
  return GetValue(settings, path, value, error);
}
bool SetSettingsValue(SettingsModel& settings, std::string_view path, std::string_view value, std::string& error) {
  return SetValue(settings, path, value, error);
}

}  // namespace gigsmith
