/*
 * Turns scene and prefab XML into trees of objects with their components. A builder walks the
 * elements recursively; an instance is expanded by building the prefab's tree with the values set
 * on it, then adding what the instance element itself contains. Attribute and list texts reach the
 * components through the field specs of the type registry. Errors collect in a shared load context
 * while building goes on, so one load can report several. References are resolved once the tree
 * stands, and a single error discards the whole result.
 */
#include "engine/core/scene_loader.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "engine/core/engine.h"
#include "engine/core/file_util.h"
#include "engine/core/line_index.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"

namespace engine {
namespace {

// Counts prefabs nested inside one another: the sixteenth level still builds, the seventeenth is
// refused.
constexpr int kMaxPrefabDepth = 16;
// Instances multiply: a handful of prefabs that each place a few others would otherwise
// build millions of objects before the depth limit is reached.
constexpr int kMaxObjects = 50000;

// One parsed XML file with what error messages need.
struct Document {
  std::string file;
  std::string text;
  pugi::xml_document xml;
  // Null until Parse fills it, so Line must not be called on a document that was not parsed.
  std::unique_ptr<LineIndex> lines;

  // pugixml gives the node's offset in the parsed buffer, so the index has to be made from the
  // same text that was parsed.
  int Line(const pugi::xml_node& node) const { return lines->LineOf(node.offset_debug()); }
};

// The line index is made before parsing because a syntax error also comes as an offset that must
// become a line. On failure one message is appended and the errors already in the list stay.
bool Parse(Document& doc, std::vector<std::string>& errors) {
  doc.lines = std::make_unique<LineIndex>(doc.text);
  const pugi::xml_parse_result parsed = doc.xml.load_buffer(doc.text.data(), doc.text.size());
  if (!parsed) {
    errors.push_back(doc.file + ":" + std::to_string(doc.lines->LineOf(parsed.offset)) +
                     ": not well-formed XML: " + parsed.description());
    return false;
  }
  return true;
}

// Comments and plain text are children too in pugixml, so they are passed over. Without any
// element the result is a null node, whose name is an empty string; LoadPrefab relies on that when
// it checks the tag.
pugi::xml_node FirstElement(const pugi::xml_node& parent) {
  for (const pugi::xml_node& child : parent.children())
    if (child.type() == pugi::node_element) return child;
  return {};
}

// A value set on a component inside a prefab instance: <Set path="Price" component="Text" field="text" value="$5"/>.
struct Override {
  std::string path;  // relative to the instance root; "" is the root
  std::string component;
  std::string field;
  FieldSource value;
  std::string file;
  bool used = false;
  Override* origin = nullptr;  // the override of an enclosing instance this one was rebased from

  // Marks the whole chain, because BuildInstance reports only unused values that have no origin.
  // If a scene sets "Panel/Price" and Panel is itself an instance, a copy with path "Price" is
  // what gets applied, and the mark has to travel back to the scene's value.
  void MarkUsed() {
    for (Override* o = this; o != nullptr; o = o->origin) o->used = true;
  }
};

// One builder serves one load: the prefab cache and the object count are shared by everything
// built in it. The registry, the context and the prefab reader are held by reference and must
// outlive it.
class Builder {
 public:
  Builder(const TypeRegistry& types, LoadContext& ctx, const SceneLoader::PrefabReader& read_prefab)
      : types_(types), ctx_(ctx), read_prefab_(read_prefab) {}

  // rel_path is the node's path below the root of the prefab being built, the form in which
  // override paths are written. Any tag other than Instance is built as an object, so callers
  // filter the tags first.
  std::unique_ptr<GameObject> BuildNode(const pugi::xml_node& node, const Document& doc, const std::string& rel_path,
                                        const std::vector<Override*>& overrides) {
    if (std::string_view(node.name()) == "Instance") return BuildInstance(node, doc, rel_path, overrides);
    return BuildObject(node, doc, rel_path, overrides, nullptr);
  }

  // Builds a prefab's object tree as a new instance (anchored at its own root).
  std::unique_ptr<GameObject> BuildPrefab(const std::string& prefab, const std::vector<Override*>& overrides,
                                          int line_for_errors) {
    // Up to the switch of file below, errors carry the line of the instance that asked for the
    // prefab, and the context still names the file that line is in.
    const Document* doc = LoadPrefab(prefab, line_for_errors);
    if (doc == nullptr) return nullptr;
    const pugi::xml_node root = FirstElement(doc->xml.child("Prefab"));
    // If A places B and B places A, the list holds A and B when A is asked for again, and the
    // build stops there. Placing one prefab twice side by side is fine, because its name is popped
    // after each build.
    if (std::find(building_.begin(), building_.end(), prefab) != building_.end()) {
      ctx_.AddError(line_for_errors, "prefab \"" + prefab + "\" contains an instance of itself");
      return nullptr;
    }
    if (++depth_ > kMaxPrefabDepth) {
      ctx_.AddError(line_for_errors, "prefab \"" + prefab + "\" nests deeper than " + std::to_string(kMaxPrefabDepth));
      --depth_;
      return nullptr;
    }
    // File and anchor belong to the prefab while its nodes are read and are put back afterwards,
    // together with building_ and depth_. A return added between the two halves would leave later
    // errors under the wrong file and the counters off.
    const std::string outer_file = ctx_.file();
    GameObject* outer_anchor = ctx_.anchor();
    ctx_.set_file(doc->file);
    building_.push_back(prefab);
    // A prefab whose root is an <Instance> is a variant of that prefab: its additions are
    // anchored at the variant's root, like the content of a prefab of its own.
    auto object = std::string_view(root.name()) == "Instance" ? BuildInstance(root, *doc, "", overrides, true)
                                                              : BuildObject(root, *doc, "", overrides, doc);
    building_.pop_back();
    ctx_.set_file(outer_file);
    ctx_.set_anchor(outer_anchor);
    --depth_;
    return object;
  }

  int Line(const Document& doc, const pugi::xml_node& node) const { return doc.Line(node); }

 private:
  std::unique_ptr<GameObject> BuildObject(const pugi::xml_node& node, const Document& doc, const std::string& rel_path,
                                          const std::vector<Override*>& overrides, const Document* instance_of) {
    const pugi::xml_attribute name_attr = node.attribute("name");
    auto object = std::make_unique<GameObject>(name_attr ? name_attr.value() : "");
    const int line = doc.Line(node);
    // The anchor has to be in place before BuildContent runs, since each field assignment below is
    // handed the context that carries it.
    if (instance_of != nullptr) ctx_.set_anchor(object.get());
    if (!name_attr || std::string_view(name_attr.value()).empty()) ctx_.AddError(line, "Object without a name");
    if (std::string_view(name_attr.value()).find('/') != std::string_view::npos)
      ctx_.AddError(line, "object name \"" + std::string(name_attr.value()) + "\" must not contain '/'");
    for (const pugi::xml_attribute& a : node.attributes()) {
      const std::string_view key = a.name();
      if (key == "name") continue;
      if (key == "active") {
        ReadActive(a, *object, line);
        continue;
      }
      ctx_.AddError(line, "unknown Object attribute \"" + std::string(key) + "\"");
    }
    // Object 50000 still gets its content. Object 50001 records the one error and comes back bare,
    // as does each later one without a further message; skipping their content is what ends the
    // multiplication. The recorded error makes the load fail in the end.
    if (++objects_ > kMaxObjects) {
      if (objects_ == kMaxObjects + 1)
        ctx_.AddError(line, "the scene grows beyond " + std::to_string(kMaxObjects) + " objects");
      return object;
    }
    BuildContent(node, doc, *object, rel_path, overrides);
    return object;
  }

  // Transform, components and children of an Object (or the additions inside an Instance).
  void BuildContent(const pugi::xml_node& node, const Document& doc, GameObject& object, const std::string& rel_path,
                    const std::vector<Override*>& overrides) {
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string_view tag = child.name();
      if (tag == "Object" || tag == "Instance") {
        const std::string name = child.attribute("name").value();
        // Extends the path by one name: at the root "Row" stays "Row", and below it "Price"
        // becomes "Row/Price".
        const std::string child_path = rel_path.empty() ? name : rel_path + "/" + name;
        // A null result has already put its error into the context, so the siblings are still
        // built and can report theirs.
        if (auto built = BuildNode(child, doc, child_path, overrides)) object.AddChild(std::move(built));
      } else if (tag == "Transform") {
        ReadTransform(child, doc, object);
      } else if (tag == "Set") {
        // This method also runs over the children of an Instance, where BuildInstance has already
        // read each <Set>; there it is passed over without a word.
        if (std::string_view(node.name()) != "Instance")
          ctx_.AddError(doc.Line(child), "<Set> belongs inside an <Instance>");
      } else {
        BuildComponent(child, doc, object, rel_path, overrides);
      }
    }
  }

  // Works in a fixed order: collect the values to set, build the prefab with them, report those
  // that found no target, then lay the name, active state and additions of this element over the
  // finished object. The result is null, with an error recorded, when the prefab cannot be built.
  std::unique_ptr<GameObject> BuildInstance(const pugi::xml_node& node, const Document& doc,
                                            const std::string& rel_path, const std::vector<Override*>& outer,
                                            bool anchor_additions = false) {
    const int line = doc.Line(node);
    const std::string prefab = node.attribute("prefab").value();
    if (prefab.empty()) {
      ctx_.AddError(line, "an <Instance> needs prefab=\"...\"");
      return nullptr;
    }
    // The instance's own values first, then what an enclosing instance sets inside it.
    std::vector<std::unique_ptr<Override>> own;
    for (const pugi::xml_node& set : node.children("Set")) {
      auto o = std::make_unique<Override>();
      o->path = set.attribute("path").value();
      o->component = set.attribute("component").value();
      o->field = set.attribute("field").value();
      o->value.text = set.attribute("value").value();
      o->value.line = doc.Line(set);
      o->file = doc.file;
      // The path may be missing, which means the instance root. An incomplete <Set> is dropped
      // here, so it is not reported a second time as having no target.
      if (o->component.empty() || o->field.empty() || !set.attribute("value")) {
        ctx_.AddError(o->value.line, "<Set> needs component, field and value");
        continue;
      }
      own.push_back(std::move(o));
    }
    // Values an enclosing instance sets inside this one, seen from this instance's root.
    for (Override* o : outer) {
      // rel_path is empty only at the root of a variant, which holds everything set on it.
      const bool here = o->path == rel_path;
      // The slash in the prefix keeps names apart: for rel_path "Panel", "Panel/Price" lies inside
      // but "Panel2/Price" does not.
      const bool inside = rel_path.empty() || o->path.rfind(rel_path + "/", 0) == 0;
      if (!here && !inside) continue;
      auto r = std::make_unique<Override>(*o);
      // For rel_path "Panel", the path "Panel" becomes "" and "Panel/Price" loses its first 6
      // characters and becomes "Price". The copy keeps the file and line of the original, so a bad
      // value is reported where it was written.
      r->path = here ? std::string() : rel_path.empty() ? o->path : o->path.substr(rel_path.size() + 1);
      r->origin = o;
      // BuildComponent assigns in list order and the last value stays, so an enclosing instance
      // overrides what this one sets on the same field.
      own.push_back(std::move(r));
    }
    // Plain pointers into own, which stays alive until this method returns and so outlasts the
    // whole nested build. The origin pointers lead to lists held by the calls further out.
    std::vector<Override*> inner;
    for (auto& o : own) inner.push_back(o.get());
    auto object = BuildPrefab(prefab, inner, line);
    if (!object) return nullptr;

    // Can be judged only now, as the marks are made while the prefab is built. Rebased copies are
    // left out: the instance that wrote the value checks it after its own build, which gives one
    // message instead of one per level.
    for (auto& o : own)
      if (!o->used && o->origin == nullptr)
        ctx_.AddErrorIn(
            o->file, o->value.line,
            "prefab \"" + prefab + "\" has no " + o->component + "." + o->field + " at \"" + o->path + "\"");
    // Replaces the name of the prefab's root; without the attribute that name stays.
    if (const pugi::xml_attribute name = node.attribute("name")) object->set_name(name.value());
    if (const pugi::xml_attribute active = node.attribute("active")) ReadActive(active, *object, line);
    for (const pugi::xml_attribute& a : node.attributes()) {
      const std::string_view key = a.name();
      if (key != "prefab" && key != "name" && key != "active")
        ctx_.AddError(line, "unknown Instance attribute \"" + std::string(key) + "\"");
    }
    // Additions written in this file: a transform, components and children.
    if (anchor_additions) ctx_.set_anchor(object.get());
    // The additions get the outer list and the outer path, so the <Set> values of this element
    // reach what the prefab brought but not the components written beside them. BuildPrefab has
    // put the enclosing anchor back by now, which is why a variant sets its own again first.
    BuildContent(node, doc, *object, rel_path, outer);
    return object;
  }

  void ReadActive(const pugi::xml_attribute& a, GameObject& object, int line) {
    auto v = ParseBool(a.value());
    if (!v) {
      ctx_.AddError(line, "active: expected bool, found \"" + std::string(a.value()) + "\"");
      return;
    }
    object.SetActive(*v);
  }

  // Writes just the attributes that are present. A <Transform> inside an <Instance> with only a
  // position therefore moves the prefab's root and leaves its scale and rotation as the prefab set
  // them. A value that does not parse leaves the old one in place.
  void ReadTransform(const pugi::xml_node& node, const Document& doc, GameObject& object) {
    const int line = doc.Line(node);
    for (const pugi::xml_attribute& a : node.attributes()) {
      const std::string_view key = a.name();
      const std::string_view value = a.value();
      bool ok = true;
      if (key == "position") {
        auto v = ParseVec3(value);
        ok = v.has_value();
        if (v) object.transform.local_position = *v;
      } else if (key == "scale") {
        auto v = ParseVec3(value);
        // "2 2" scales x and y; z stays 1.
        if (v && std::count(value.begin(), value.end(), ' ') == 1) v->z = 1.0f;
        ok = v.has_value();
        if (v) object.transform.local_scale = *v;
      } else if (key == "rotation") {
        auto v = ParseFloat(value);
        ok = v.has_value();
        if (v) object.transform.local_rotation = *v;
      } else {
        ctx_.AddError(line, "unknown Transform attribute \"" + std::string(key) + "\"");
        continue;
      }
      if (!ok) ctx_.AddError(line, "Transform " + std::string(key) + ": bad value \"" + std::string(value) + "\"");
    }
  }

  // Fields are assigned in the order attributes, lists and events, instance values, so a later
  // source replaces an earlier one. The component joins the object only after that.
  void BuildComponent(const pugi::xml_node& node, const Document& doc, GameObject& object, const std::string& rel_path,
                      const std::vector<Override*>& overrides) {
    const int line = doc.Line(node);
    const TypeInfo* type = types_.Find(node.name());
    if (type == nullptr) {
      ctx_.AddError(line, "unknown component type \"" + std::string(node.name()) + "\"");
      return;
    }
    std::unique_ptr<Component> component = type->create();
    // The reference stays good when the pointer is moved into the object at the end, because the
    // component itself does not move.
    Component& c = *component;
    for (const pugi::xml_attribute& a : node.attributes()) {
      const std::string_view key = a.name();
      // Handled before the field lookup, so a type's own field of this name could not be reached
      // through an attribute.
      if (key == "enabled") {
        auto v = ParseBool(a.value());
        if (!v)
          ctx_.AddError(line, "enabled: expected bool");
        else
          c.SetEnabled(*v);
        continue;
      }
      const FieldSpec* field = type->FindField(key);
      if (field == nullptr) {
        ctx_.AddError(line, type->name + " has no field \"" + std::string(key) + "\"");
        continue;
      }
      FieldSource source;
      source.text = a.value();
      source.line = line;
      Assign(*field, c, source, *type);
    }
    std::map<std::string, bool> events_seen;
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string tag = child.name();
      if (tag == "List") {
        ReadList(child, doc, c, *type);
        continue;
      }
      const FieldSpec* field = type->FindField(tag);
      if (field == nullptr || !field->is_event) {
        ctx_.AddError(doc.Line(child), type->name + " has no event field \"" + tag + "\"");
        continue;
      }
      if (events_seen[tag]) continue;  // all calls of one event are read with its first element
      events_seen[tag] = true;
      FieldSource source;
      source.line = doc.Line(child);
      // Gathers the calls of all sibling elements with this name: two such elements give one
      // source with two bindings in document order and a single Assign. A call without target or
      // operation is reported and left out, while the others still count.
      for (const pugi::xml_node& call : node.children(child.name())) {
        FieldSource::Binding b;
        b.target = call.attribute("target").value();
        b.operation = call.attribute("op").value();
        b.line = doc.Line(call);
        if (call.attribute("arg")) b.args.push_back(call.attribute("arg").value());
        if (b.target.empty() || b.operation.empty()) {
          ctx_.AddError(b.line, "a call needs target and op");
          continue;
        }
        source.bindings.push_back(std::move(b));
      }
      Assign(*field, c, source, *type);
    }
    // Values an instance sets win over the prefab's own.
    for (Override* o : overrides) {
      // There is no stop at the first match, so with two components of the same type on one object
      // the value goes to both.
      if (o->component != type->name || o->path != rel_path) continue;
      const FieldSpec* field = type->FindField(o->field);
      if (field == nullptr) continue;  // reported as unused
      // Marked before the assignment, so a value that is refused yields its own error and not a
      // second one about a missing field.
      o->MarkUsed();
      const std::string file = ctx_.file();
      // The value's line number refers to the file its <Set> is in, not to the prefab being built,
      // so the context names that file for the duration of the assignment.
      ctx_.set_file(o->file);
      Assign(*field, c, o->value, *type);
      ctx_.set_file(file);
    }
    object.AddComponent(std::move(component));
  }

  void ReadList(const pugi::xml_node& node, const Document& doc, Component& c, const TypeInfo& type) {
    const std::string field_name = node.attribute("name").value();
    const FieldSpec* field = type.FindField(field_name);
    if (field == nullptr || !field->is_list) {
      ctx_.AddError(doc.Line(node), type.name + " has no list field \"" + field_name + "\"");
      return;
    }
    FieldSource source;
    source.is_list = true;
    source.line = doc.Line(node);
    for (const pugi::xml_node& item : node.children("Item")) {
      const pugi::xml_attribute value = item.attribute("value");
      // An item can be written as a value attribute or as the element's text; the attribute wins
      // when both are there, and an item with neither adds an empty string.
      source.items.push_back(value ? value.value() : item.text().get());
    }
    Assign(*field, c, source, type);
  }

  // Every value from the XML, whether attribute, list, event or instance value, ends up here. The
  // message takes its line from the source and its file from the context, so both must match
  // before the call.
  void Assign(const FieldSpec& field, Component& c, const FieldSource& source, const TypeInfo& type) {
    std::string error;
    if (!field.assign(c, source, ctx_, error)) ctx_.AddError(source.line, type.name + "." + field.name + ": " + error);
  }

  // Each prefab is read and parsed once per builder, however often it is placed. A failed one is
  // not kept, so each further use tries again and reports at its own line. The returned pointer
  // stays valid while nested prefabs are added, since the map owns the documents through pointers;
  // BuildPrefab depends on this.
  const Document* LoadPrefab(const std::string& name, int line) {
    auto it = prefabs_.find(name);
    if (it != prefabs_.end()) return it->second.get();
    auto doc = std::make_unique<Document>();
    std::string error;
    if (!read_prefab_ || !read_prefab_(name, doc->file, doc->text, error)) {
      ctx_.AddError(line, error.empty() ? "prefab \"" + name + "\" not found" : error);
      return nullptr;
    }
    std::vector<std::string> errors;
    if (!Parse(*doc, errors)) {
      for (const auto& e : errors) ctx_.AddError(line, "in prefab \"" + name + "\": " + e);
      return nullptr;
    }
    const pugi::xml_node root = doc->xml.child("Prefab");
    int elements = 0;
    for (const pugi::xml_node& child : root.children())
      if (child.type() == pugi::node_element) ++elements;
    const std::string_view tag = FirstElement(root).name();
    if (!root || elements != 1 || (tag != "Object" && tag != "Instance")) {
      ctx_.AddError(line, doc->file + ": a prefab file holds <Prefab> with exactly one <Object> or <Instance>");
      return nullptr;
    }
    return (prefabs_[name] = std::move(doc)).get();
  }

  const TypeRegistry& types_;
  LoadContext& ctx_;
  const SceneLoader::PrefabReader& read_prefab_;
  std::map<std::string, std::unique_ptr<Document>> prefabs_;
  int depth_ = 0;
  // Never goes down, unlike depth_, so the limit applies to the load as a whole.
  int objects_ = 0;
  std::vector<std::string> building_;  // the prefabs being built, outermost first
};

}  // namespace

// Appends to errors and returns null on failure. A wrong element or a broken object does not end
// the loop, so the rest of the file is still checked before the scene is given up.
std::unique_ptr<Scene> SceneLoader::LoadFromText(const std::string& scene_name, const std::string& xml,
                                                 const std::string& file, const SceneManager* outside,
                                                 std::vector<std::string>& errors) const {
  Document doc;
  doc.file = file;
  doc.text = xml;
  if (!Parse(doc, errors)) return nullptr;
  const pugi::xml_node root = doc.xml.child("Scene");
  if (!root) {
    errors.push_back(file + ":1: the root element must be <Scene>");
    return nullptr;
  }
  LoadContext ctx(file);
  ctx.asset_exists = asset_exists;
  auto scene = std::make_unique<Scene>(scene_name);
  Builder builder(types_, ctx, read_prefab);
  for (const pugi::xml_node& node : root.children()) {
    if (node.type() != pugi::node_element) continue;
    const std::string_view tag = node.name();
    if (tag != "Object" && tag != "Instance") {
      ctx.AddError(doc.Line(node), "expected <Object> or <Instance>, found <" + std::string(tag) + ">");
      continue;
    }
    if (auto object = builder.BuildNode(node, doc, node.attribute("name").value(), {}))
      scene->AddRoot(std::move(object));
  }
  const Scene* built = scene.get();
  // Runs after the last root was added, so a reference may name an object further down in the
  // file. The new scene is searched first: a path that exists both there and outside gives the new
  // scene's object.
  ctx.Resolve([built, outside](std::string_view path) -> GameObject* {
    if (GameObject* o = built->Find(path)) return o;
    return outside ? outside->Find(path) : nullptr;
  });
  if (!ctx.errors().empty()) {
    errors.insert(errors.end(), ctx.errors().begin(), ctx.errors().end());
    return nullptr;
  }
  return scene;
}

std::unique_ptr<Scene> SceneLoader::LoadFromFile(const std::string& scene_name, const std::string& path,
                                                 const SceneManager* outside, std::vector<std::string>& errors) const {
  auto text = ReadWholeFile(path);
  if (!text) {
    errors.push_back(path + ": cannot read the scene file");
    return nullptr;
  }
  return LoadFromText(scene_name, *text, path, outside, errors);
}

std::unique_ptr<GameObject> SceneLoader::Instantiate(const std::string& prefab, const SceneManager* outside,
                                                     std::vector<std::string>& errors) const {
  LoadContext ctx("prefab " + prefab);
  ctx.asset_exists = asset_exists;
  Builder builder(types_, ctx, read_prefab);
  std::unique_ptr<GameObject> object = builder.BuildPrefab(prefab, {}, 0);
  ctx.Resolve([outside](std::string_view path) -> GameObject* { return outside ? outside->Find(path) : nullptr; });
  if (!ctx.errors().empty() || !object) {
    errors.insert(errors.end(), ctx.errors().begin(), ctx.errors().end());
    return nullptr;
  }
  return object;
}

// The parent owns the new object and the caller gets a plain pointer to it. On failure all
// messages are logged as one entry, the parent stays unchanged and the result is null.
GameObject* InstantiatePrefab(const std::string& name, GameObject& parent) {
  Engine& engine = Engine::Current();
  SceneLoader loader(engine.types());
  loader.read_prefab = ReadPrefabAsset;
  std::vector<std::string> errors;
  std::unique_ptr<GameObject> object = loader.Instantiate(name, &engine.scenes(), errors);
  if (!object) {
    std::string message = "Prefab " + name + " did not load:";
    for (const auto& e : errors) message += "\n  " + e;
    Log::Error(message);
    return nullptr;
  }
  return parent.AddChild(std::move(object));
}

// The name may contain folders: "ui/Button" is looked up as "prefabs/ui/Button.xml". The text is
// set on success alone, while file is set as soon as the asset lookup has run.
bool ReadPrefabAsset(const std::string& name, std::string& file, std::string& text, std::string& error) {
  const std::string relative = "prefabs/" + name + ".xml";
  file = Platform::FindAsset(relative);
  if (file.empty()) {
    error = "prefab file not found: assets/" + relative;
    return false;
  }
  auto content = ReadWholeFile(file);
  if (!content) {
    error = file + ": cannot read the prefab file";
    return false;
  }
  text = std::move(*content);
  return true;
}

// The returned function keeps references to the registry and the scene manager, so both must
// outlive it; asset_exists is copied into it. Its scenes are built but not opened, which is left
// to the caller. On failure it returns null and joins all messages into error, one per line.
SceneManager::SceneFactory MakeAssetSceneFactory(
    const TypeRegistry& types, const SceneManager& scenes,
    std::function<bool(std::string_view, const std::string&)> asset_exists) {
  return [&types, &scenes, asset_exists](const std::string& name, std::string& error) -> std::unique_ptr<Scene> {
    const std::string relative = "scenes/" + name + ".xml";
    const std::string path = Platform::FindAsset(relative);
    if (path.empty()) {
      error = "Scene file not found: assets/" + relative;
      return nullptr;
    }
    SceneLoader loader(types);
    loader.asset_exists = asset_exists;
    loader.read_prefab = ReadPrefabAsset;
    std::vector<std::string> errors;
    auto scene = loader.LoadFromFile(name, path, &scenes, errors);
    if (!scene) {
      error = "Scene " + name + " did not load:";
      for (const auto& e : errors) error += "\n  " + e;
    }
    return scene;
  };
}

}  // namespace engine
