/*
 * Turns the paths and calls named in scene files into live pointers, and looks up component types
 * and operations by name. While objects are built, references and bindings queue up in the
 * LoadContext, each stamped with the anchor and file current at that moment. Once the tree exists,
 * Resolve looks up the queued paths, runs the fixups, fills the event bindings and empties both
 * queues. BoundCall::Invoke later runs what Resolve stored.
 */
#include "engine/core/type_registry.h"

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void BoundCall::Invoke() const {
  // An unfilled call is skipped silently. A failing one is only logged, so later calls of the same
  // event still run.
  if (target == nullptr || operation == nullptr) return;
  std::string error;
  if (!operation->invoke(*target, args, error))
    Log::Error("Call of " + operation->name + " on " + target->gameObject()->Path() + " failed: " + error);
}

// `slot` serves only as an address for Forget to match; the write itself happens inside `fixup`.
void LoadContext::AddReference(std::string path, int line, const void* slot, Fixup fixup) {
  references_.push_back({std::move(path), line, slot, std::move(fixup), anchor_, file_});
}

void LoadContext::Forget(const void* begin, const void* end) {
  const auto inside = [begin, end](const void* p) {
    // std::less orders pointers into unrelated objects, which the built-in < does not guarantee.
    // `end` itself is outside the range.
    return std::less_equal<const void*>()(begin, p) && std::less<const void*>()(p, end);
  };
  // An entry left behind would make Resolve write through an address whose list storage may have
  // been replaced.
  std::erase_if(references_, [&](const Reference& r) { return inside(r.slot); });
  std::erase_if(bindings_, [&](const PendingBinding& b) { return inside(b.into); });
}

void LoadContext::AddBinding(FieldSource::Binding binding, EventBinding* into) {
  bindings_.push_back({std::move(binding), into, anchor_, file_});
}

void LoadContext::AddError(int line, const std::string& message) { AddErrorIn(file_, line, message); }

void LoadContext::AddErrorIn(const std::string& file, int line, const std::string& message) {
  errors_.push_back(file + ":" + std::to_string(line) + ": " + message);
}

GameObject* LoadContext::Lookup(const Resolver& resolver, const std::string& path, GameObject* anchor) const {
  // With an anchor, "@/Price/Label" searches for "Price/Label" below it, while "@Price" finds
  // nothing. Paths without '@', the empty one included, go to the resolver unchanged.
  if (path.empty() || path[0] != '@') return resolver(path);
  if (anchor == nullptr) return nullptr;
  if (path == "@") return anchor;
  if (path.size() < 2 || path[1] != '/') return nullptr;
  return anchor->Find(std::string_view(path).substr(2));
}

// A failure is recorded and the loop moves on, so one load reports all broken paths together.
bool LoadContext::Resolve(const Resolver& resolver) {
  for (const Reference& r : references_) {
    GameObject* target = Lookup(resolver, r.path, r.anchor);
    if (target == nullptr) {
      AddErrorIn(r.file, r.line, "no object at path \"" + r.path + "\"");
      continue;
    }
    std::string error;
    if (!r.fixup(target, error)) AddErrorIn(r.file, r.line, "reference \"" + r.path + "\": " + error);
  }
  for (const PendingBinding& p : bindings_) {
    const auto& b = p.binding;
    GameObject* target = Lookup(resolver, b.target, p.anchor);
    if (target == nullptr) {
      AddErrorIn(p.file, b.line, "no object at path \"" + b.target + "\" for the call of " + b.operation);
      continue;
    }
    std::string error;
    FoundOperation found = FindOperation(*target, b.operation, error);
    if (found.operation == nullptr) {
      AddErrorIn(p.file, b.line, error);
      continue;
    }
    // Checking now reports a bad argument with its file and line instead of at the first click.
    if (!found.operation->CheckArgs(b.args, error)) {
      AddErrorIn(p.file, b.line, b.operation + ": " + error);
      continue;
    }
    // `into` is a raw address taken when the binding was queued, so the event field must not have
    // moved since.
    p.into->calls.push_back({found.component, found.operation, b.args});
  }
  references_.clear();
  bindings_.clear();
  // Errors added before this call count too, so an earlier bad field gives false even when every
  // path resolves.
  return errors_.empty();
}

bool OperationSpec::CheckArgs(const std::vector<std::string>& args, std::string& error) const {
  if (args.size() != arg_types.size()) {
    error = "takes " + std::to_string(arg_types.size()) + " argument(s), " + std::to_string(args.size()) + " given";
    return false;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& t = arg_types[i];
    // The names compared are the kName strings of FieldTraits; one outside this chain, such as
    // "string", accepts any text here.
    bool ok = true;
    if (t == "bool")
      ok = ParseBool(args[i]).has_value();
    else if (t == "int")
      ok = ParseInt(args[i]).has_value();
    else if (t == "float")
      ok = ParseFloat(args[i]).has_value();
    else if (t == "double")
      ok = ParseDouble(args[i]).has_value();
    if (!ok) {
      error = "argument " + std::to_string(i + 1) + " \"" + args[i] + "\" is not a " + t;
      return false;
    }
  }
  return true;
}

const FieldSpec* TypeInfo::FindField(std::string_view field) const {
  for (const FieldSpec& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

// The result points into the `operations` vector and bound calls keep it, so the vector must not
// grow once calls are bound.
const OperationSpec* TypeInfo::FindOperation(std::string_view operation) const {
  for (const OperationSpec& o : operations)
    if (o.name == operation) return &o;
  return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

// Null for an unregistered name. The component comes back already stamped with its type, which
// FindOperation relies on.
std::unique_ptr<Component> TypeRegistry::Create(std::string_view name) const {
  const TypeInfo* info = Find(name);
  return info ? info->create() : nullptr;
}

std::vector<std::string> TypeRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, info] : types_) names.push_back(name);
  return names;
}

FoundOperation FindOperation(GameObject& object, std::string_view name, std::string& error) {
  std::string_view type_name;
  std::string_view op_name = name;
  // "MenuLogic.StartGame" splits at the first dot; a bare "StartGame" leaves `type_name` empty.
  if (const auto dot = name.find('.'); dot != std::string_view::npos) {
    type_name = name.substr(0, dot);
    op_name = name.substr(dot + 1);
  }
  bool type_seen = false;
  FoundOperation found;
  for (const auto& c : object.components()) {
    const TypeInfo* info = c->type();
    if (info == nullptr) continue;
    if (!type_name.empty() && info->name != type_name) continue;
    type_seen = true;
    const OperationSpec* op = info->FindOperation(op_name);
    if (op == nullptr) continue;
    // A named type settles it at the first match, while a bare name keeps scanning to detect a
    // clash. Two components of the same type do not clash: the first wins.
    if (!type_name.empty()) return {c.get(), op};
    if (found.operation == nullptr) {
      found = {c.get(), op};
    } else if (found.component->type() != info) {
      // Two kinds of component on one object answer to the name (two features of one
      // controller, say): taking the first would depend on their order in the scene.
      error = "object \"" + object.Path() + "\" has the operation " + std::string(op_name) + " on both " +
              found.component->type()->name + " and " + info->name + ": name one, as \"" +
              found.component->type()->name + "." + std::string(op_name) + "\"";
      return {};
    }
  }
  if (found.operation != nullptr) return found;
  if (!type_name.empty() && !type_seen)
    error = "object \"" + object.Path() + "\" has no component " + std::string(type_name);
  else
    error = "object \"" + object.Path() + "\" has no operation " + std::string(name);
  return {};
}

}  // namespace engine
