/*
 * Turns the laid-out canvases and the world's sprites into one list of draw commands, and hashes
 * the state such a list is drawn from. Both jobs take the sprites from the same cached gathering,
 * so they work on the same set. The order of the commands is the paint order: what is emitted
 * later covers what came before.
 */
#include "engine/ui/draw_list_builder.h"

#include <algorithm>

#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/state_hash.h"

namespace engine {
namespace {

void CollectSprites(GameObject& object, std::vector<const SpriteRenderer*>& out) {
  // Returning here leaves out the whole subtree, so a child of an inactive or dying object is not
  // visited at all.
  if (!object.activeSelf() || object.pending_destroy()) return;
  object.ForEachComponent<const SpriteRenderer>([&out](const SpriteRenderer& s) {
    if (s.enabled()) out.push_back(&s);
  });
  for (const auto& child : object.children()) CollectSprites(*child, out);
}

// The world's enabled sprites in scene order, gathered again when the trees change.
const std::vector<const SpriteRenderer*>& WorldSprites(SceneManager& scenes) {
  static std::vector<const SpriteRenderer*> sprites;
  static std::uint64_t revision = 0;
  static const SceneManager* owner = nullptr;
  // The cache keeps raw pointers between calls, so it relies on TreeRevision() moving whenever a
  // sprite is added, removed, enabled or disabled.
  if (revision != TreeRevision() || owner != &scenes) {
    sprites.clear();
    scenes.ForEachRoot([](GameObject& root) { CollectSprites(root, sprites); });
    revision = TreeRevision();
    owner = &scenes;
  }
  return sprites;
}

void EmitCanvas(const UiCanvas& canvas, UiDrawContext& ctx) {
  for (const UiGraphic& ug : canvas.graphics) {
    Graphic& g = *ug.graphic;
    // A graphic with minQuality 2 is skipped at quality 1 and drawn at quality 2.
    if (g.enabled() && ctx.quality >= g.minQuality) g.Emit(ctx, canvas.nodes[static_cast<std::size_t>(ug.node)]);
  }
}

}  // namespace

void BuildDrawList(SceneManager& scenes, const UiFrame& frame, const DrawListOptions& options, DrawList& out) {
  out.commands.clear();
  // A reused list must lose its old stamp, because two lists with the same non-zero stamp compare
  // equal without a look at their commands.
  out.stamp = 0;
  out.screen = frame.screen;
  UiDrawContext ctx{out, options.shaper, options.quality};

  const Camera* camera = Camera::main();
  if (camera != nullptr) {
    out.clear_color = camera->backgroundColor;
    // This is a copy: sorting the cache itself would destroy the scene order that settles ties in
    // the stable sort.
    std::vector<const SpriteRenderer*> sprites = WorldSprites(scenes);
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
      return a->sortingOrder < b->sortingOrder;
    });
    // World canvases are drawn among the sprites by their sorting order.
    std::vector<const UiCanvas*> world;
    for (const UiCanvas& c : frame.canvases)
      if (c.world) world.push_back(&c);
    // Merges two runs that both ascend by order, a sprite going before a canvas of equal order.
    // Sprites 0 and 5 with canvases 0, 3 and 5 come out as sprite 0, canvas 0, canvas 3, sprite 5,
    // canvas 5.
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

std::uint64_t DrawState(SceneManager& scenes, const UiFrame& frame, const DrawListOptions& options) {
  StateHash h;
  h.Add(TreeRevision());
  h.Add(frame.layout_state());
  h.Add(frame.screen);
  h.Add(static_cast<const void*>(options.shaper));
  h.Add(options.quality);
  h.Add(SpriteLibrary::Instance().generation());
  const Camera* camera = Camera::main();
  h.Add(static_cast<const void*>(camera));
  // Without a camera BuildDrawList draws no sprites, so they stay out of the hash too.
  if (camera != nullptr) {
    camera->AddViewState(h);
    for (const SpriteRenderer* s : WorldSprites(scenes)) s->AddDrawState(h);
  }
  for (const UiCanvas& c : frame.canvases)
    for (const UiGraphic& ug : c.graphics) ug.graphic->AddDrawState(h);
  return h.value();
}

}  // namespace engine
