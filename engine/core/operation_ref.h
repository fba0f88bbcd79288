#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace engine {

namespace detail {
// An argument as a scene would write it, so the operation reads it back exactly.
inline std::string ArgText(bool v) { return v ? "true" : "false"; }
inline std::string ArgText(int v) { return std::to_string(v); }
inline std::string ArgText(const std::string& v) { return v; }
template <class F, class = std::enable_if_t<std::is_floating_point_v<F>>>
std::string ArgText(F v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*g", std::is_same_v<F, float> ? 9 : 17, static_cast<double>(v));
  return text;
}
}  // namespace detail

// A call a component makes on another object's operation with arguments known only when it
// calls, e.g. a seat panel asking the game scene to hire for seat 3. The operation's name is
// fixed by the caller's code and the object comes from the scene:
//
//   OperationRef<int> AddEmployer{"AddEmployer"};          // the member, in the panel
//   type.Field("AddEmployer", &Panel::AddEmployer);        // in Reflect
//   <Panel AddEmployer="GameController"/>                  // in the scene or prefab
//   AddEmployer(place_id);                                 // at run time
//
// When the scene loads, the object must carry a component with an operation of that name whose
// arguments are exactly A...; otherwise the scene does not load and the error names the file
// and line, like an unknown field. An empty path leaves the call unbound: calling it then
// logs an error and does nothing.
template <class... A>
class OperationRef {
 public:
  explicit OperationRef(const char* name) : name_(name) {}

  const std::string& name() const { return name_; }
  bool bound() const { return operation_ != nullptr; }

  // Calls the operation; false (with an error logged) when unbound or when the call failed.
  bool operator()(A... args) const {
    if (!bound()) {
      Log::Error("No object is set to receive " + name_);
      return false;
    }
    std::string error;
    if (!operation_->invoke(*target_, {detail::ArgText(args)...}, error)) {
      Log::Error("Call of " + name_ + " failed: " + error);
      return false;
    }
    return true;
  }

  // The signature the scene's operation must have, as errors show it: "AddEmployer(int)".
  std::string Signature() const {
    std::string text = name_ + "(";
    const std::vector<std::string> types = {FieldTraits<A>::kName...};
    for (std::size_t i = 0; i < types.size(); ++i) text += (i ? ", " : "") + types[i];
    return text + ")";
  }

  // Binds to the operation on `target`; false with the reason when it has none that fits.
  bool Bind(GameObject& target, std::string& error) {
    Unbind();
    FoundOperation found = FindOperation(target, name_, error);
    if (found.operation == nullptr) return false;
    const std::vector<std::string> types = {FieldTraits<A>::kName...};
    if (found.operation->arg_types != types) {
      error = "the operation " + name_ + " takes other arguments than " + Signature();
      return false;
    }
    target_ = found.component;
    operation_ = found.operation;
    return true;
  }
  void Unbind() {
    target_ = nullptr;
    operation_ = nullptr;
  }

 private:
  std::string name_;
  Component* target_ = nullptr;
  const OperationSpec* operation_ = nullptr;
};

namespace detail {
// A scene field naming the object a typed call goes to: the call is bound once the scene's
// objects exist, and the load fails when `bind` does.
template <class Ref, class Bind>
bool AssignCallTarget(Ref& out, const FieldSource& s, LoadContext& ctx, std::string& error, Bind bind) {
  if (s.is_list) {
    error = "expected an object path, found a list";
    return false;
  }
  ctx.Forget(&out, &out + 1);
  out.Unbind();
  if (s.text.empty()) return true;
  ctx.AddReference(s.text, s.line, &out,
                   [&out, bind](GameObject* target, std::string& err) { return bind(out, *target, err); });
  return true;
}
}  // namespace detail

template <class... A>
struct FieldTraits<OperationRef<A...>> {
  static constexpr const char* kName = "path of an object with the operation";
  static bool Assign(OperationRef<A...>& out, const FieldSource& s, LoadContext& ctx, std::string& error) {
    return detail::AssignCallTarget(out, s, ctx, error,
                                    [](OperationRef<A...>& ref, GameObject& target, std::string& err) {
                                      if (ref.Bind(target, err)) return true;
                                      err = "needs " + ref.Signature() + ": " + err;
                                      return false;
                                    });
  }
};

// Several typed calls of one signature to one object, named once by the scene: the four
// windows a seat card opens on its controller, say. Every operation must be there when the
// scene loads, or the load fails naming the first that is missing.
//
//   OperationRefs<int> GCR{"AddEmployer", "ShowEmployerInfo"};   // the member
//   type.Field("GCR", &Panel::GCR);                               // in Reflect
//   <Panel GCR="GameController"/>                                 // in the scene or prefab
//   GCR.Call("AddEmployer", place_id);                            // at run time
template <class... A>
class OperationRefs {
 public:
  OperationRefs(std::initializer_list<const char*> names) {
    for (const char* name : names) refs_.emplace_back(name);
  }

  bool bound() const { return !refs_.empty() && refs_.front().bound(); }

  // Calls one of the set's operations by its name (a name outside the set is an error).
  bool Call(const std::string& name, A... args) const {
    for (const OperationRef<A...>& ref : refs_)
      if (ref.name() == name) return ref(args...);
    Log::Error("No call " + name + " is declared here");
    return false;
  }

  bool Bind(GameObject& target, std::string& error) {
    for (OperationRef<A...>& ref : refs_)
      if (!ref.Bind(target, error)) {
        error = "needs " + ref.Signature() + ": " + error;
        Unbind();
        return false;
      }
    return true;
  }
  void Unbind() {
    for (OperationRef<A...>& ref : refs_) ref.Unbind();
  }

 private:
  std::vector<OperationRef<A...>> refs_;
};

template <class... A>
struct FieldTraits<OperationRefs<A...>> {
  static constexpr const char* kName = "path of an object with the operations";
  static bool Assign(OperationRefs<A...>& out, const FieldSource& s, LoadContext& ctx, std::string& error) {
    return detail::AssignCallTarget(
        out, s, ctx, error,
        [](OperationRefs<A...>& refs, GameObject& target, std::string& err) { return refs.Bind(target, err); });
  }
};

}  // namespace engine
