#include "engine/core/scene_loader.h"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/core/file_util.h"
#include "engine/core/platform.h"

namespace engine {
namespace {

class LineIndex {
 public:
  explicit LineIndex(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] == '\n') newlines_.push_back(static_cast<std::ptrdiff_t>(i));
  }
  int LineOf(std::ptrdiff_t offset) const {
    return static_cast<int>(std::lower_bound(newlines_.begin(), newlines_.end(), offset) - newlines_.begin()) + 1;
  }

 private:
  std::vector<std::ptrdiff_t> newlines_;
};

struct Builder {
  const TypeRegistry& types;
  const LineIndex& lines;
  LoadContext& ctx;

  int Line(const pugi::xml_node& node) const { return lines.LineOf(node.offset_debug()); }

  std::unique_ptr<GameObject> BuildObject(const pugi::xml_node& node) {
    const pugi::xml_attribute name_attr = node.attribute("name");
    auto object = std::make_unique<GameObject>(name_attr ? name_attr.value() : "");
    if (!name_attr || std::string_view(name_attr.value()).empty()) ctx.AddError(Line(node), "Object without a name");
    if (std::string_view(name_attr.value()).find('/') != std::string_view::npos)
      ctx.AddError(Line(node), "object name \"" + std::string(name_attr.value()) + "\" must not contain '/'");
    for (const pugi::xml_attribute& a : node.attributes()) {
      const std::string_view key = a.name();
      if (key == "name") continue;
      if (key == "active") {
        auto v = ParseBool(a.value());
        if (!v) ctx.AddError(Line(node), "active: expected bool, found \"" + std::string(a.value()) + "\"");
        else object->SetActive(*v);
        continue;
      }
      ctx.AddError(Line(node), "unknown Object attribute \"" + std::string(key) + "\"");
    }
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string_view tag = child.name();
      if (tag == "Object") {
        object->AddChild(BuildObject(child));
      } else if (tag == "Transform") {
        ReadTransform(child, *object);
      } else {
        BuildComponent(child, *object);
      }
    }
    return object;
  }

  void ReadTransform(const pugi::xml_node& node, GameObject& object) {
    for (const pugi::xml_attribute& a : node.attributes()) {
      const std::string_view key = a.name();
      bool ok = true;
      if (key == "position") {
        auto v = ParseVec3(a.value());
        ok = v.has_value();
        if (v) object.transform.local_position = *v;
      } else if (key == "scale") {
        auto v = ParseVec3(a.value());
        if (v && v->z == 0.0f && std::count(a.value(), a.value() + std::string_view(a.value()).size(), ' ') == 1) v->z = 1.0f;
        ok = v.has_value();
        if (v) object.transform.local_scale = *v;
      } else if (key == "rotation") {
        auto v = ParseFloat(a.value());
        ok = v.has_value();
        if (v) object.transform.local_rotation = *v;
      } else {
        ctx.AddError(Line(node), "unknown Transform attribute \"" + std::string(key) + "\"");
        continue;
      }
      if (!ok) ctx.AddError(Line(node), "Transform " + std::string(key) + ": bad value \"" + a.value() + "\"");
    }
  }

  void BuildComponent(const pugi::xml_node& node, GameObject& object) {
    const TypeInfo* type = types.Find(node.name());
    if (type == nullptr) {
      ctx.AddError(Line(node), "unknown component type \"" + std::string(node.name()) + "\"");
      return;
    }
    std::unique_ptr<Component> component = type->create();
    Component& c = *component;
    for (const pugi::xml_attribute& a : node.attributes()) {
      const std::string_view key = a.name();
      if (key == "enabled") {
        auto v = ParseBool(a.value());
        if (!v) ctx.AddError(Line(node), "enabled: expected bool");
        else c.SetEnabled(*v);
        continue;
      }
      const FieldSpec* field = type->FindField(key);
      if (field == nullptr) {
        ctx.AddError(Line(node), type->name + " has no field \"" + std::string(key) + "\"");
        continue;
      }
      FieldSource source;
      source.text = a.value();
      source.line = Line(node);
      Assign(*field, c, source, *type);
    }
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string_view tag = child.name();
      if (tag == "List") {
        const std::string field_name = child.attribute("name").value();
        const FieldSpec* field = type->FindField(field_name);
        if (field == nullptr || !field->is_list) {
          ctx.AddError(Line(child), type->name + " has no list field \"" + field_name + "\"");
          continue;
        }
        FieldSource source;
        source.is_list = true;
        source.line = Line(child);
        for (const pugi::xml_node& item : child.children("Item")) {
          const pugi::xml_attribute value = item.attribute("value");
          source.items.push_back(value ? value.value() : item.text().get());
        }
        Assign(*field, c, source, *type);
        continue;
      }
      const FieldSpec* field = type->FindField(tag);
      if (field == nullptr || !field->is_event) {
        ctx.AddError(Line(child), type->name + " has no event field \"" + std::string(tag) + "\"");
        continue;
      }
      FieldSource source;
      source.line = Line(child);
      // All bindings of one event field, in document order.
      for (const pugi::xml_node& call : node.children(child.name())) {
        FieldSource::Binding b;
        b.target = call.attribute("target").value();
        b.operation = call.attribute("op").value();
        b.line = Line(call);
        if (call.attribute("arg")) b.args.push_back(call.attribute("arg").value());
        if (b.target.empty() || b.operation.empty()) {
          ctx.AddError(b.line, "a call needs target and op");
          continue;
        }
        source.bindings.push_back(std::move(b));
      }
      if (child != node.child(child.name())) continue;  // handled with the first element
      Assign(*field, c, source, *type);
    }
    object.AddComponent(std::move(component));
  }

  void Assign(const FieldSpec& field, Component& c, const FieldSource& source, const TypeInfo& type) {
    std::string error;
    if (!field.assign(c, source, ctx, error)) ctx.AddError(source.line, type.name + "." + field.name + ": " + error);
  }
};

}  // namespace

std::unique_ptr<Scene> SceneLoader::LoadFromText(const std::string& scene_name, const std::string& xml,
                                                 const std::string& file, const SceneManager* outside,
                                                 std::vector<std::string>& errors) const {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  LineIndex lines(xml);
  if (!parsed) {
    errors.push_back(file + ":" + std::to_string(lines.LineOf(parsed.offset)) + ": not well-formed XML: " +
                     parsed.description());
    return nullptr;
  }
  const pugi::xml_node root = doc.child("Scene");
  if (!root) {
    errors.push_back(file + ":1: the root element must be <Scene>");
    return nullptr;
  }
  LoadContext ctx(file);
  ctx.asset_exists = asset_exists;
  auto scene = std::make_unique<Scene>(scene_name);
  Builder builder{types_, lines, ctx};
  for (const pugi::xml_node& node : root.children()) {
    if (node.type() != pugi::node_element) continue;
    if (std::string_view(node.name()) != "Object") {
      ctx.AddError(builder.Line(node), "expected <Object>, found <" + std::string(node.name()) + ">");
      continue;
    }
    scene->AddRoot(builder.BuildObject(node));
  }
  const Scene* built = scene.get();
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

SceneManager::SceneFactory MakeAssetSceneFactory(const TypeRegistry& types, const SceneManager& scenes,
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
