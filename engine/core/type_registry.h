#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_value.h"

namespace engine {

class GameObject;
struct TypeInfo;
struct OperationSpec;

// A configured value as a scene file gives it: a text, or a list of texts, or (for an event
// field) a list of bindings. `line` is where it stands in its file, for error messages.
struct FieldSource {
  std::string text;
  std::vector<std::string> items;
  bool is_list = false;
  struct Binding {
    std::string target;     // object path
    std::string operation;  // "Type.Operation" or "Operation"
    std::vector<std::string> args;
    int line = 0;
  };
  std::vector<Binding> bindings;
  int line = 0;
};

// One bound call a button (or any event field) makes: an operation of a component with
// constant arguments, checked when the scene loads.
struct BoundCall {
  Component* target = nullptr;
  const OperationSpec* operation = nullptr;
  std::vector<std::string> args;
  void Invoke() const;
};

// The list of calls behind an event field such as a button's onClick.
struct EventBinding {
  std::vector<BoundCall> calls;
  void Invoke() const {
    const auto snapshot = calls;  // a call may change the list
    for (const BoundCall& c : snapshot) c.Invoke();
  }
  bool empty() const { return calls.empty(); }
};

// Collects what must wait until a whole scene exists: references by path and bindings.
class LoadContext {
 public:
  using Resolver = std::function<GameObject*(std::string_view path)>;
  using Fixup = std::function<bool(GameObject* target, std::string& error)>;

  explicit LoadContext(std::string file) : file_(std::move(file)) {}
  const std::string& file() const { return file_; }
  // Where errors are reported from now on (a prefab's file while its objects are built).
  void set_file(std::string file) { file_ = std::move(file); }

  // Paths starting with '@' are relative to this object (the root of the prefab instance
  // being built): "@" is the root itself, "@/Price/Label" a descendant.
  void set_anchor(GameObject* anchor) { anchor_ = anchor; }
  GameObject* anchor() const { return anchor_; }

  // `slot` is the member the fixup fills; a later value for the same member forgets it.
  void AddReference(std::string path, int line, const void* slot, Fixup fixup);
  // Forgets the pending references and bindings that would fill memory in [begin, end):
  // a prefab's value overridden by its instance, or a list about to be replaced.
  void Forget(const void* begin, const void* end);
  void AddBinding(FieldSource::Binding binding, EventBinding* into);
  void AddError(int line, const std::string& message);
  void AddErrorIn(const std::string& file, int line, const std::string& message);

  // Resolves every reference and binding; returns false when any failed (errors recorded).
  bool Resolve(const Resolver& resolver);
  const std::vector<std::string>& errors() const { return errors_; }

  // Asset existence check for sprite, sound and font references; empty means no check.
  std::function<bool(std::string_view kind, const std::string& path)> asset_exists;

 private:
  struct Reference {
    std::string path;
    int line;
    const void* slot;
    Fixup fixup;
    GameObject* anchor;
    std::string file;
  };
  struct PendingBinding {
    FieldSource::Binding binding;
    EventBinding* into;
    GameObject* anchor;
    std::string file;
  };
  GameObject* Lookup(const Resolver& resolver, const std::string& path, GameObject* anchor) const;
  std::string file_;
  GameObject* anchor_ = nullptr;
  std::vector<Reference> references_;
  std::vector<PendingBinding> bindings_;
  std::vector<std::string> errors_;
};

struct FieldSpec {
  std::string name;
  std::string type_name;  // "int", "list of object"... for messages
  bool is_list = false;
  bool is_event = false;
  // Assigns a configured value; false with a message when the value does not fit.
  std::function<bool(Component& self, const FieldSource& source, LoadContext& ctx, std::string& error)> assign;
};

struct OperationSpec {
  std::string name;
  std::vector<std::string> arg_types;
  // Calls the operation with arguments given as texts; false with a message when they do not fit.
  std::function<bool(Component& self, const std::vector<std::string>& args, std::string& error)> invoke;
  // Whether texts fit the argument types, without calling.
  bool CheckArgs(const std::vector<std::string>& args, std::string& error) const;
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldSpec> fields;
  std::vector<OperationSpec> operations;

  const FieldSpec* FindField(std::string_view field) const;
  const OperationSpec* FindOperation(std::string_view operation) const;
};

// ---- How each configurable member type reads a scene value ----

template <class T, class Enable = void>
struct FieldTraits;  // no traits: the member type cannot be configured

namespace detail {
template <class T, class Parse>
bool AssignScalar(T& out, const FieldSource& s, std::string& error, Parse parse, const char* what) {
  if (s.is_list) {
    error = std::string("expected ") + what + ", found a list";
    return false;
  }
  auto v = parse(s.text);
  if (!v) {
    error = std::string("expected ") + what + ", found \"" + s.text + "\"";
    return false;
  }
  out = *v;
  return true;
}
}  // namespace detail

#define GIGSMITH_SCALAR_TRAITS(Type, Name, Parser)                                          \
  template <>                                                                               \
  struct FieldTraits<Type> {                                                                \
    static constexpr const char* kName = Name;                                              \
    static bool Assign(Type& out, const FieldSource& s, LoadContext&, std::string& error) { \
      return detail::AssignScalar(out, s, error, Parser, Name);                             \
    }                                                                                       \
    static std::optional<Type> Parse(std::string_view text) { return Parser(text); }        \
  };
GIGSMITH_SCALAR_TRAITS(bool, "bool", ParseBool)
GIGSMITH_SCALAR_TRAITS(int, "int", ParseInt)
GIGSMITH_SCALAR_TRAITS(float, "float", ParseFloat)
GIGSMITH_SCALAR_TRAITS(double, "double", ParseDouble)
GIGSMITH_SCALAR_TRAITS(Vec2, "vector \"x y\"", ParseVec2)
GIGSMITH_SCALAR_TRAITS(Vec3, "vector \"x y z\"", ParseVec3)
GIGSMITH_SCALAR_TRAITS(Color, "colour \"#rrggbb\"", ParseColor)
#undef GIGSMITH_SCALAR_TRAITS

template <>
struct FieldTraits<std::string> {
  static constexpr const char* kName = "string";
  static bool Assign(std::string& out, const FieldSource& s, LoadContext&, std::string& error) {
    if (s.is_list) {
      error = "expected a string, found a list";
      return false;
    }
    out = s.text;
    return true;
  }
  static std::optional<std::string> Parse(std::string_view text) { return std::string(text); }
};

namespace detail {
template <class Ref>
bool AssignAsset(Ref& out, const FieldSource& s, LoadContext& ctx, std::string& error, std::string_view kind) {
  if (s.is_list) {
    error = std::string("expected a ") + std::string(kind) + " asset, found a list";
    return false;
  }
  if (!s.text.empty() && ctx.asset_exists && !ctx.asset_exists(kind, s.text)) {
    error = "missing " + std::string(kind) + " asset \"" + s.text + "\"";
    return false;
  }
  out.path = s.text;
  return true;
}
}  // namespace detail

template <>
struct FieldTraits<SpriteRef> {
  static constexpr const char* kName = "sprite";
  static bool Assign(SpriteRef& out, const FieldSource& s, LoadContext& ctx, std::string& error) {
    return detail::AssignAsset(out, s, ctx, error, "sprite");
  }
};
template <>
struct FieldTraits<SoundRef> {
  static constexpr const char* kName = "sound";
  static bool Assign(SoundRef& out, const FieldSource& s, LoadContext& ctx, std::string& error) {
    return detail::AssignAsset(out, s, ctx, error, "sound");
  }
};
template <>
struct FieldTraits<FontRef> {
  static constexpr const char* kName = "font";
  static bool Assign(FontRef& out, const FieldSource& s, LoadContext& ctx, std::string& error) {
    return detail::AssignAsset(out, s, ctx, error, "font");
  }
};

namespace detail {
// A reference by path, null until the whole scene is built; then `resolve(out, target, error)`
// fills it from the object at the path (false when that object does not fit). An empty path
// leaves it null.
template <class P, class Resolve>
bool AssignReference(P*& out, const FieldSource& s, LoadContext& ctx, std::string& error, Resolve resolve) {
  if (s.is_list) {
    error = "expected an object path, found a list";
    return false;
  }
  ctx.Forget(&out, &out + 1);
  out = nullptr;
  if (s.text.empty()) return true;
  ctx.AddReference(s.text, s.line, &out,
                   [&out, resolve](GameObject* target, std::string& err) { return resolve(out, target, err); });
  return true;
}
}  // namespace detail

// An object reference by path.
template <>
struct FieldTraits<GameObject*> {
  static constexpr const char* kName = "object path";
  static bool Assign(GameObject*& out, const FieldSource& s, LoadContext& ctx, std::string& error) {
    return detail::AssignReference(out, s, ctx, error, [](GameObject*& slot, GameObject* target, std::string&) {
      slot = target;
      return true;
    });
  }
};

// A component reference: the path of an object that carries a component of that type.
template <class T>
struct FieldTraits<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static constexpr const char* kName = "path of an object with the component";
  static bool Assign(T*& out, const FieldSource& s, LoadContext& ctx, std::string& error) {
    return detail::AssignReference(out, s, ctx, error, [](T*& slot, GameObject* target, std::string& err) {
      slot = target->GetComponent<T>();
      if (slot == nullptr) err = "the object has no component of the expected type";
      return slot != nullptr;
    });
  }
};

// A list: either <List name="..."><Item>...</Item></List> or, for short lists of plain
// values, one attribute with the items separated by ';'.
template <class T>
struct FieldTraits<std::vector<T>> {
  static constexpr const char* kName = "list";
  static bool Assign(std::vector<T>& out, const FieldSource& s, LoadContext& ctx, std::string& error) {
    std::vector<std::string> items = s.items;
    if (!s.is_list) items = SplitList(s.text);
    if (!out.empty()) ctx.Forget(out.data(), out.data() + out.size());
    out.clear();
    out.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      FieldSource item;
      item.text = items[i];
      item.line = s.line;
      std::string item_error;
      if (!FieldTraits<T>::Assign(out[i], item, ctx, item_error)) {
        error = "item " + std::to_string(i) + ": " + item_error;
        return false;
      }
    }
    return true;
  }
  static std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> parts;
    if (Trim(text).empty()) return parts;
    std::size_t start = 0;
    while (true) {
      std::size_t semi = text.find(';', start);
      parts.emplace_back(
          Trim(std::string_view(text).substr(start, semi == std::string::npos ? std::string::npos : semi - start)));
      if (semi == std::string::npos) break;
      start = semi + 1;
    }
    return parts;
  }
};

template <>
struct FieldTraits<EventBinding> {
  static constexpr const char* kName = "event";
  static bool Assign(EventBinding& out, const FieldSource& s, LoadContext& ctx, std::string&) {
    ctx.Forget(&out, &out + 1);
    out.calls.clear();
    for (const auto& b : s.bindings) ctx.AddBinding(b, &out);
    return true;
  }
};

// ---- Operations ----

namespace detail {
template <class A>
using ArgType = std::remove_cvref_t<A>;

template <class A>
bool ParseArg(const std::string& text, ArgType<A>& out) {
  auto v = FieldTraits<ArgType<A>>::Parse(text);
  if (!v) return false;
  out = *v;
  return true;
}
}  // namespace detail

// Declares a component type's scene name, configurable fields and bindable operations.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& Field(std::string name, M T::*member) {
    FieldSpec field;
    field.name = std::move(name);
    field.type_name = FieldTraits<M>::kName;
    field.is_list = IsVector<M>::value;
    field.is_event = std::is_same_v<M, EventBinding>;
    field.assign = [member](Component& self, const FieldSource& source, LoadContext& ctx, std::string& error) {
      return FieldTraits<M>::Assign(static_cast<T&>(self).*member, source, ctx, error);
    };
    info_.fields.push_back(std::move(field));
    return *this;
  }

  template <class R, class... A>
  TypeBuilder& Op(std::string name, R (T::*fn)(A...)) {
    OperationSpec op;
    op.name = std::move(name);
    op.arg_types = {FieldTraits<detail::ArgType<A>>::kName...};
    op.invoke = [fn](Component& self, const std::vector<std::string>& args, std::string& error) {
      return Call(static_cast<T&>(self), fn, args, error, std::index_sequence_for<A...>{});
    };
    info_.operations.push_back(std::move(op));
    return *this;
  }

 private:
  template <class V>
  struct IsVector : std::false_type {};
  template <class V>
  struct IsVector<std::vector<V>> : std::true_type {};

  template <class R, class... A, std::size_t... I>
  static bool Call(T& self, R (T::*fn)(A...), const std::vector<std::string>& args, std::string& error,
                   std::index_sequence<I...>) {
    if (args.size() != sizeof...(A)) {
      error = "takes " + std::to_string(sizeof...(A)) + " argument(s), " + std::to_string(args.size()) + " given";
      return false;
    }
    std::tuple<detail::ArgType<A>...> values;
    bool ok = true;
    std::size_t bad = 0;
    ((ok = ok && (detail::ParseArg<A>(args[I], std::get<I>(values)) || ((bad = I), false))), ...);
    if (!ok) {
      static const char* names[] = {FieldTraits<detail::ArgType<A>>::kName..., ""};
      error = "argument " + std::to_string(bad + 1) + " \"" + args[bad] + "\" is not a " + names[bad];
      return false;
    }
    (self.*fn)(std::get<I>(values)...);
    return true;
  }

  TypeInfo& info_;
};

// Every component type a scene may name. Types are registered explicitly by each layer.
class TypeRegistry {
 public:
  // T must have `static constexpr const char* kTypeName` and `static void Reflect(TypeBuilder<T>&)`.
  template <class T>
  TypeInfo& Add() {
    auto info = std::make_unique<TypeInfo>();
    info->name = T::kTypeName;
    TypeInfo* raw = info.get();
    info->create = [raw]() -> std::unique_ptr<Component> {
      auto c = std::make_unique<T>();
      Stamp(*c, raw);
      return c;
    };
    TypeBuilder<T> builder(*info);
    T::Reflect(builder);
    auto& slot = types_[info->name];
    slot = std::move(info);
    by_cpp_type_[typeid(T).name()] = raw;
    return *raw;
  }

  const TypeInfo* Find(std::string_view name) const;
  template <class T>
  const TypeInfo* Of() const {
    auto it = by_cpp_type_.find(typeid(T).name());
    return it == by_cpp_type_.end() ? nullptr : it->second;
  }
  // The registered type of a component, found by its dynamic C++ type.
  const TypeInfo* OfDynamic(const Component& component) const {
    auto it = by_cpp_type_.find(typeid(component).name());
    return it == by_cpp_type_.end() ? nullptr : it->second;
  }
  std::unique_ptr<Component> Create(std::string_view name) const;
  std::vector<std::string> Names() const;

  // Stamps a component made in code with its registered type, so its operations can be
  // called by name (the runner's `call`).
  void StampType(Component& component) const {
    if (component.type_ == nullptr) Stamp(component, OfDynamic(component));
  }

 private:
  static void Stamp(Component& c, const TypeInfo* type) { c.type_ = type; }
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
  std::map<std::string, const TypeInfo*> by_cpp_type_;
};

// Finds an operation on an object: "Type.Operation" names the component type, a bare
// "Operation" takes the first component that has one of that name. A bare name that
// components of two different types on the object both answer to is refused (the error says
// so and names both), so that one object can carry several features without one silently
// shadowing another's operation.
struct FoundOperation {
  Component* component = nullptr;
  const OperationSpec* operation = nullptr;
};
FoundOperation FindOperation(GameObject& object, std::string_view name, std::string& error);

}  // namespace engine
