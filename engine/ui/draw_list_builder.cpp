#include "engine/ui/draw_list_builder.h"

#include <algorithm>

#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_renderer.h"

namespace engine {
namespace {

void CollectSprites(GameObject& object, std::vector<const SpriteRenderer*>& out) {
  if (!object.activeSelf() || object.pending_destroy()) return;
  for (const auto& c : object.components())
    if (const auto* s = dynamic_cast<const SpriteRenderer*>(c.get()); s != nullptr && s->enabled()) out.push_back(s);
  for (const auto& child : object.children()) CollectSprites(*child, out);
}

void EmitCanvas(const UiCanvas& canvas, UiDrawContext& ctx) {
  for (const UiNode& node : canvas.nodes) {
    for (const auto& c : node.object->components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (g == nullptr || !g->enabled() || ctx.quality < g->minQuality) continue;
      g->Emit(ctx, node);
    }
  }
}

}  // namespace

void BuildDrawList(SceneManager& scenes, const UiFrame& frame, const DrawListOptions& options, DrawList& out) {
  out.commands.clear();
  out.screen = frame.screen;
  UiDrawContext ctx{out, options.shaper, options.quality};

  const Camera* camera = Camera::main();
  if (camera != nullptr) {
    out.clear_color = camera->backgroundColor;
    std::vector<const SpriteRenderer*> sprites;
    for (const auto& root : scenes.persistent().roots()) CollectSprites(*root, sprites);
    for (const auto& scene : scenes.openScenes())
      for (const auto& root : scene->roots()) CollectSprites(*root, sprites);
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
    // World canvases are drawn among the sprites by their sorting order.
    std::vector<const UiCanvas*> world;
    for (const UiCanvas& c : frame.canvases)
      if (c.world) world.push_back(&c);
    std::size_t w = 0;
    for (const SpriteRenderer* s : sprites) {
      while (w < world.size() && world[w]->sorting_order < s->sortingOrder) EmitCanvas(*world[w++], ctx);
      s->Emit(out, *camera, options.quality);
    }
    while (w < world.size()) EmitCanvas(*world[w++], ctx);
  }
  for (const UiCanvas& c : frame.canvases)
    if (!c.world) EmitCanvas(c, ctx);
}

}  // namespace engine
