/*
 * Turns the canvases of the open scenes into flat lists of placed elements, and repeats the work
 * only when its inputs change. Update compares the tree revision and a hash of layout values with
 * those of the last pass, and calls Build on a difference. Build finds the outermost enabled
 * canvases, gives each a reference rectangle and a map to the screen, and has a builder walk its
 * objects. Layout groups hand rectangles to their children through the RectTransforms, stamped
 * with the pass number, so that number must rise before each walk.
 */
#include "engine/ui/ui_frame.h"

#include <algorithm>

#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/state_hash.h"

namespace engine {

UiFrame& UiFrame::Current() {
  static UiFrame frame;
  return frame;
}

// Walks one canvas, placing each element in its parent's rectangle; a layout group places
// its children before they are visited.
class UiFrameBuilder {
 public:
  UiFrameBuilder(UiCanvas& canvas, long pass) : canvas_(canvas), pass_(pass) {}

  // Depth first: a node is appended before its children are visited, so they can read its final
  // values through its index. An index of -1 marks the canvas object, which takes the given
  // rectangle unchanged.
  void Visit(GameObject& object, int parent_index, const Rect& parent_rect, const UiXform& parent_xform,
             bool parent_scaled) {
    UiNode node;
    node.object = &object;
    node.parent = parent_index;
    node.rect_transform = object.GetComponent<RectTransform>();
    node.group = object.GetComponent<LayoutGroup>();
    node.element = object.GetComponent<LayoutElement>();
    node.canvas_group = object.GetComponent<CanvasGroup>();
    node.mask = object.GetComponent<RectMask>();
    RectTransform* rt = node.rect_transform;
    LayoutGroup* group = node.group;
    if (group != nullptr && !group->enabled()) group = nullptr;

    if (parent_index < 0) {
      node.rect = parent_rect;  // the canvas's own rectangle
    } else if (rt != nullptr && rt->driven_pass_ == pass_) {
      // The stamp shows that the parent's group placed this element in the current pass; a
      // rectangle from an earlier pass fails the test, so nothing needs resetting. Fit is skipped
      // because Preferred has already counted the content size.
      node.rect = rt->driven_rect_;
    } else if (rt != nullptr) {
      node.rect = rt->PlaceIn(parent_rect);
      if (group != nullptr && (group->fitWidth || group->fitHeight)) node.rect = Fit(*group, object, *rt, node.rect);
    } else {
      node.rect = parent_rect;
    }

    // Scale turns about the pivot and nests: reference -> parent map -> screen.
    const Vec2 scale{object.transform.local_scale.x, object.transform.local_scale.y};
    node.xform = parent_xform;
    node.scaled = parent_scaled;
    // The canvas object's own scale is already in the map it starts from.
    if (parent_index >= 0 && (scale.x != 1.0f || scale.y != 1.0f)) {
      const Vec2 pv = rt ? rt->pivot : Vec2{0.5f, 0.5f};
      const Vec2 p{node.rect.x + node.rect.w * pv.x, node.rect.y + node.rect.h * pv.y};
      // Chosen so that the pivot lands where the parent's map alone would put it. With an identity
      // parent map, x 100, width 200, pivot 0.5 and scale 2, p.x is 200 and the offset is 200 * (1
      // - 2) = -200: the pivot stays at 200 while the edges go to 0 and 400.
      node.xform.offset = {parent_xform.offset.x + parent_xform.scale.x * p.x * (1.0f - scale.x),
                           parent_xform.offset.y + parent_xform.scale.y * p.y * (1.0f - scale.y)};
      node.xform.scale = {parent_xform.scale.x * scale.x, parent_xform.scale.y * scale.y};
      node.scaled = true;
    }
    node.screen = node.xform.Apply(node.rect);

    if (parent_index >= 0) {
      const UiNode& parent = canvas_.nodes[static_cast<std::size_t>(parent_index)];
      node.clipped = parent.clipped;
      node.clip = parent.clip;
      node.alpha = parent.alpha;
      node.interactable = parent.interactable;
      node.blocks_raycasts = parent.blocks_raycasts;
    }
    if (auto* cg = node.canvas_group; cg != nullptr && cg->enabled()) {
      node.alpha *= std::clamp(cg->alpha, 0.0f, 1.0f);
      node.interactable = node.interactable && cg->interactable;
      node.blocks_raycasts = node.blocks_raycasts && cg->blocksRaycasts;
    }
    if (auto* mask = node.mask; mask != nullptr && mask->enabled()) {
      // The mask clips its own node as well as those below. The first mask on a path takes its
      // rectangle as it is, since intersecting with the default empty clip would leave no area.
      node.clip = node.clipped ? node.clip.Intersect(node.screen) : node.screen;
      node.clipped = true;
    }
    if (rt != nullptr) {
      rt->rect_ = node.rect;
      rt->xform_ = node.xform;
      rt->screen_rect_ = node.screen;
      rt->laid_out_pass_ = pass_;
    }

    const int index = static_cast<int>(canvas_.nodes.size());
    // Children get references to these locals and not to the stored node, because a nested
    // push_back may reallocate the list.
    const Rect rect = node.rect;
    const UiXform xform = node.xform;
    const bool scaled = node.scaled;
    canvas_.nodes.push_back(node);
    object.ForEachComponent<Graphic>([&](Graphic& g) { canvas_.graphics.push_back({index, &g}); });

    // Must come before the loop, since Visit reads the stamps. Arrange is done with the shared
    // scratch lists when it returns, so nested groups can reuse them.
    if (group != nullptr) Arrange(*group, object, rect);
    for (const auto& child : object.children()) {
      if (!child->activeSelf() || child->pending_destroy()) continue;
      Visit(*child, index, rect, xform, scaled);
    }
  }

 private:
  static bool TakesPart(const GameObject& child) {
    if (!child.activeSelf() || child.pending_destroy() || child.GetComponent<RectTransform>() == nullptr) return false;
    const auto* le = child.GetComponent<LayoutElement>();
    return le == nullptr || !le->ignoreLayout;
  }

  // Later sources win: sizeDelta, then the fitted content, then LayoutElement, where a negative
  // value means unset. A sizeDelta of 100 x 30 with fitHeight and content 80 high gives 100 x 80;
  // a preferredHeight of 50 then makes it 100 x 50.
  static Vec2 Preferred(const GameObject& child, const RectTransform& rt) {
    Vec2 size = rt.sizeDelta;
    if (const auto* g = child.GetComponent<LayoutGroup>();
        g != nullptr && g->enabled() && (g->fitWidth || g->fitHeight)) {
      const Vec2 content = Content(*g, child, size.x);
      if (g->fitWidth) size.x = content.x;
      if (g->fitHeight) size.y = content.y;
    }
    if (const auto* le = child.GetComponent<LayoutElement>(); le != nullptr && le->enabled()) {
      if (le->preferredWidth >= 0.0f) size.x = le->preferredWidth;
      if (le->preferredHeight >= 0.0f) size.y = le->preferredHeight;
    }
    return size;
  }

  static void ChildSizes(const GameObject& object, std::vector<Vec2>& sizes, std::vector<RectTransform*>* rts) {
    for (const auto& child : object.children()) {
      if (!TakesPart(*child)) continue;
      auto* rt = child->GetComponent<RectTransform>();
      sizes.push_back(Preferred(*child, *rt));
      if (rts) rts->push_back(rt);
    }
  }

  // The group's size including padding, fitted to its children.
  static Vec2 Content(const LayoutGroup& group, const GameObject& object, float width) {
    // A local list, as Preferred calls back into Content for nested fitted groups and a shared one
    // would be overwritten halfway.
    std::vector<Vec2> sizes;
    ChildSizes(object, sizes, nullptr);
    const float pad_x = group.padding.left + group.padding.right;
    const float pad_y = group.padding.top + group.padding.bottom;
    const Vec2 c = group.ContentSize(sizes, width - pad_x);
    return {c.x + pad_x, c.y + pad_y};
  }

  static Rect Fit(const LayoutGroup& group, const GameObject& object, const RectTransform& rt, Rect rect) {
    const Vec2 content = Content(group, object, rect.w);
    // The pivot stays where the anchors put it; the rectangle grows around it.
    const float px = rect.x + rect.w * rt.pivot.x, py = rect.y + rect.h * rt.pivot.y;
    // With x 100, width 200 and pivot 1, px is 300; content 120 wide moves x to 180 and the right
    // edge stays at 300. An axis without its fit flag is left alone.
    if (group.fitWidth) {
      rect.w = content.x;
      rect.x = px - rect.w * rt.pivot.x;
    }
    if (group.fitHeight) {
      rect.h = content.y;
      rect.y = py - rect.h * rt.pivot.y;
    }
    return rect;
  }

  void Arrange(const LayoutGroup& group, const GameObject& object, const Rect& rect) {
    sizes_.clear();
    rts_.clear();
    ChildSizes(object, sizes_, &rts_);
    group.Arrange(rect, sizes_, rects_);
    for (std::size_t i = 0; i < rts_.size() && i < rects_.size(); ++i) {
      rts_[i]->driven_rect_ = rects_[i];
      rts_[i]->driven_pass_ = pass_;
    }
  }

  UiCanvas& canvas_;
  long pass_;
  std::vector<Vec2> sizes_;
  std::vector<RectTransform*> rts_;
  std::vector<Rect> rects_;
};

namespace {

// A template because UiFrame's CanvasRoot is private: this free function can't name the type, but
// can deduce it from the list.
template <class CanvasRoot>
void FindCanvases(GameObject& object, std::vector<CanvasRoot>& out) {
  if (!object.activeSelf() || object.pending_destroy()) return;
  if (auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->enabled()) {
    out.push_back({&object, canvas});
    return;  // a canvas inside a canvas is part of it
  }
  for (const auto& child : object.children()) FindCanvases(*child, out);
}

}  // namespace

void UiFrame::Build(SceneManager& scenes, Vec2 screen_size, const Camera* camera) {
  ++pass;
  screen = screen_size;
  if (roots_revision_ != TreeRevision() || roots_scenes_ != &scenes) {
    roots_.clear();
    scenes.ForEachRoot([this](GameObject& root) { FindCanvases(root, roots_); });
    roots_revision_ = TreeRevision();
    roots_scenes_ = &scenes;
  }

  // The canvases of the last pass are filled again, keeping their node lists' memory.
  std::size_t used = 0;
  int order = 0;
  for (const CanvasRoot& r : roots_) {
    if (used == canvases.size()) canvases.emplace_back();
    UiCanvas& c = canvases[used];
    c.nodes.clear();
    c.graphics.clear();
    c.canvas = r.canvas;
    c.world = r.canvas->renderMode == CanvasRenderMode::World;
    c.sorting_order = r.canvas->sortingOrder;
    c.tree_order = order++;
    c.scale = 1.0f;
    Rect rect;
    UiXform xform;
    if (!c.world) {
      c.scale = r.canvas->ScaleFor(screen_size);
      rect = {0.0f, 0.0f, screen_size.x / c.scale, screen_size.y / c.scale};
      xform.scale = {c.scale, c.scale};
    } else {
      // `used` doesn't advance on this path, so the next canvas refills the same slot, or the
      // resize below drops it.
      if (camera == nullptr) continue;  // nothing sees a world canvas without a camera
      const Vec2 size = r.canvas->referenceResolution;
      const Vec3 p = r.object->WorldPosition();
      const Vec3 s = r.object->WorldScale();
      const float ppu = r.canvas->pixelsPerUnit > 0.0f ? r.canvas->pixelsPerUnit : 100.0f;
      const float k = camera->PixelsPerUnit() / ppu;
      const Vec2 centre = camera->WorldToScreenPoint({p.x, p.y});
      xform.scale = {s.x * k, s.y * k};
      // Centres the canvas on its object. With a camera at 50 pixels per unit, ppu 100 and world
      // scale 1, k is 0.5, so a canvas 800 wide covers 400 pixels and starts 200 left of the
      // centre.
      xform.offset = {centre.x - size.x * 0.5f * xform.scale.x, centre.y - size.y * 0.5f * xform.scale.y};
      rect = {0.0f, 0.0f, size.x, size.y};
      c.scale = xform.scale.y;
    }
    r.canvas->size_ = {rect.w, rect.h};
    r.canvas->scale_ = c.scale;
    UiFrameBuilder builder(c, pass);
    builder.Visit(*r.object, -1, rect, xform, false);
    ++used;
  }
  canvases.resize(used);
  std::stable_sort(canvases.begin(), canvases.end(), [](const UiCanvas& a, const UiCanvas& b) {
    if (a.world != b.world) return a.world;  // world canvases are drawn with the world, first
    return a.sorting_order < b.sorting_order;
  });
  built_scenes_ = &scenes;
  built_revision_ = TreeRevision();
  // Hashed after the walk and the sort, because LayoutState reads the new node lists in their
  // final order.
  built_state_ = LayoutState(screen_size, camera);
}

bool UiFrame::Update(SceneManager& scenes, Vec2 screen_size, const Camera* camera) {
  // LayoutState follows the object pointers in the last pass's nodes, so the revision has to match
  // before it is called. Until the first pass built_scenes_ is null, which forces a build.
  if (built_scenes_ == &scenes && built_revision_ == TreeRevision() && LayoutState(screen_size, camera) == built_state_)
    return false;
  Build(scenes, screen_size, camera);
  return true;
}

std::uint64_t UiFrame::LayoutState(Vec2 screen_size, const Camera* camera) const {
  StateHash h;
  h.Add(screen_size);
  h.Add(Canvas::ui_scale());
  h.Add(Canvas::player_scale_stamp());
  h.Add(static_cast<const void*>(camera));
  if (camera != nullptr) camera->AddViewState(h);
  // The trees hold still (the caller checks), so the last pass's nodes are the elements to
  // lay out; their values are what may have changed. Enabling or disabling a component
  // changes the trees' revision, so the flags are not added.
  for (const UiCanvas& c : canvases) {
    c.canvas->AddLayoutState(h);
    if (c.world && !c.nodes.empty()) {
      // Objects above the canvas have no node here, yet moving or scaling them moves a world
      // canvas; the world values catch that.
      h.Add(c.nodes.front().object->WorldPosition());
      h.Add(c.nodes.front().object->WorldScale());
    }
    for (const UiNode& n : c.nodes) {
      const Transform& t = n.object->transform;
      h.Add(t.local_position), h.Add(t.local_scale), h.Add(t.local_rotation);
      if (n.rect_transform != nullptr) n.rect_transform->AddLayoutState(h);
      if (n.group != nullptr) n.group->AddLayoutState(h);
      if (n.element != nullptr) n.element->AddLayoutState(h);
      if (n.canvas_group != nullptr) n.canvas_group->AddLayoutState(h);
    }
  }
  return h.value();
}

}  // namespace engine
