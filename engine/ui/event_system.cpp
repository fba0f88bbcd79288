/*
 * Process takes a frame's press, movement, release and wheel in that order, and each looks up its
 * target through HitAt and FindHandler. A press notes one component to click and one to drag;
 * movement past the threshold gives up the click for the drag, and the release ends whichever is
 * left. These components are held as raw pointers from frame to frame, so Forget must be called
 * before one goes away.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/camera.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// The handler interfaces are not bases of Component, so this casts sideways at run time and gives
// null for a component that does not implement H.
template <class H>
H* As(Component* c) {
  return c ? dynamic_cast<H*>(c) : nullptr;
}
}  // namespace

EventSystem::EventSystem() { Systems().push_back(this); }
EventSystem::~EventSystem() { std::erase(Systems(), this); }

EventSystem* EventSystem::Current() { return Systems().empty() ? nullptr : Systems().front(); }

void EventSystem::Forget(const Component* c) {
  // The references are dropped silently: no exit, deselect or end of drag is sent to the
  // component.
  for (EventSystem* s : Systems()) {
    if (s->hovered_ == c) s->hovered_ = nullptr;
    if (s->pressed_ == c) s->pressed_ = nullptr;
    if (s->drag_ == c) s->drag_ = nullptr, s->dragging_ = false;
    if (s->selected_ == c) s->selected_ = nullptr;
  }
}

GameObject* EventSystem::RaycastUI(const UiFrame& frame, Vec2 point) {
  // Overlay canvases from the top, then world canvases from the top; within a canvas the
  // last drawn node is in front.
  for (int pass = 0; pass < 2; ++pass) {
    for (auto c = frame.canvases.rbegin(); c != frame.canvases.rend(); ++c) {
      if (c->world != (pass == 1)) continue;
      for (auto n = c->nodes.rbegin(); n != c->nodes.rend(); ++n) {
        if (!n->blocks_raycasts || !n->screen.Contains(point)) continue;
        if (n->clipped && !n->clip.Contains(point)) continue;
        bool target = false;
        n->object->ForEachComponent<const Graphic>(
            [&target](const Graphic& g) { target = target || (g.enabled() && g.raycastTarget); });
        if (target) return n->object;
      }
    }
  }
  return nullptr;
}

template <class H>
Component* EventSystem::FindHandler(GameObject* object) {
  // Climbs from the object that was hit to its parents, so a press on a label inside a button
  // reaches the button. A disabled handler is passed over and the search goes on above it.
  for (GameObject* o = object; o != nullptr; o = o->parent()) {
    Component* found = nullptr;
    o->ForEachComponent<H>([&found](H& handler) {
      auto* c = dynamic_cast<Component*>(&handler);
      if (found == nullptr && c != nullptr && c->isActiveAndEnabled()) found = c;
    });
    if (found != nullptr) return found;
  }
  return nullptr;
}

GameObject* EventSystem::HitAt(Vec2 point, bool& over_ui) const {
  over_ui = false;
  if (frame_ != nullptr) {
    if (GameObject* ui = RaycastUI(*frame_, point)) {
      // Set even when nothing on the object handles the pointer, so a plain panel still blocks the
      // world behind it.
      over_ui = true;
      return ui;
    }
  }
  const Camera* camera = Camera::main();
  if (camera == nullptr) return nullptr;
  Collider2D* hit = Physics2D::OverlapPoint(camera->ScreenToWorldPoint(point));
  return hit ? hit->gameObject() : nullptr;
}

void EventSystem::Select(Component* component) {
  if (component == selected_) return;
  if (auto* old = As<PointerHandler>(selected_)) old->OnDeselect();
  // The selection stays empty unless the new component accepts it, so a press on nothing, which
  // passes null, also deselects.
  selected_ = nullptr;
  auto* h = As<PointerHandler>(component);
  if (h != nullptr && h->Selectable()) {
    selected_ = component;
    h->OnSelect();
  }
}

void EventSystem::Move(Vec2 at, bool held) {
  bool over_ui = false;
  GameObject* hit = HitAt(at, over_ui);
  over_ui_ = over_ui;
  Component* handler = FindHandler<PointerHandler>(hit);
  if (handler != hovered_) {
    PointerEvent e{at, press_position_, {}};
    if (auto* old = As<PointerHandler>(hovered_)) old->OnPointerExit(e);
    hovered_ = handler;
    if (auto* now = As<PointerHandler>(hovered_)) now->OnPointerEnter(e);
  }
  // Hovering is updated above without any press; what follows needs a press that Press has seen.
  if (!held || !press_active_) return;
  if (!dragging_ && drag_ != nullptr) {
    // Measured from where the press began, not from the last frame, so slow movement adds up: 6
    // across and 8 down make 10, which reaches the default threshold.
    const float dx = at.x - press_position_.x, dy = at.y - press_position_.y;
    if (std::sqrt(dx * dx + dy * dy) >= drag_threshold) {
      dragging_ = true;
      // The press turns into a drag: it will not click.
      if (auto* p = As<PointerHandler>(pressed_)) p->OnPointerUp({at, press_position_, {}});
      pressed_ = nullptr;
      if (auto* d = As<DragHandler>(drag_))
        d->OnBeginDrag({at, press_position_, {at.x - press_position_.x, at.y - press_position_.y}});
      // OnBeginDrag already carried the whole offset, so this keeps the check below from sending
      // the same movement again as OnDrag.
      last_position_ = at;
    }
  }
  if (dragging_ && drag_ != nullptr && !(at == last_position_)) {
    if (auto* d = As<DragHandler>(drag_))
      d->OnDrag({at, press_position_, {at.x - last_position_.x, at.y - last_position_.y}});
  }
  last_position_ = at;
}

void EventSystem::Press(Vec2 at) {
  bool over_ui = false;
  GameObject* hit = HitAt(at, over_ui);
  over_ui_ = over_ui;
  press_active_ = true;
  press_position_ = last_position_ = at;
  dragging_ = false;
  pressed_ = FindHandler<PointerHandler>(hit);
  // This may be another component than pressed_, such as a scrolling area around a button; that is
  // how one press can either click or scroll.
  drag_ = FindHandler<DragHandler>(hit);
  Select(pressed_);
  // Reads pressed_ afresh, since a handler run by Select may have led Forget to clear it.
  if (auto* p = As<PointerHandler>(pressed_)) p->OnPointerDown({at, at, {}});
}

void EventSystem::Release(Vec2 at) {
  // A release with no press before it, or a second one, does nothing.
  if (!press_active_) return;
  press_active_ = false;
  const PointerEvent e{at, press_position_, {at.x - last_position_.x, at.y - last_position_.y}};
  if (dragging_) {
    dragging_ = false;
    if (auto* d = As<DragHandler>(drag_)) d->OnEndDrag(e);
    drag_ = nullptr;
    return;
  }
  drag_ = nullptr;
  Component* pressed = pressed_;
  pressed_ = nullptr;
  auto* p = As<PointerHandler>(pressed);
  if (p == nullptr) return;
  p->OnPointerUp(e);
  bool over_ui = false;
  // Only a release over the pressed element clicks it.
  if (pressed == FindHandler<PointerHandler>(HitAt(at, over_ui))) p->OnPointerClick(e);
}

void EventSystem::Process(Input& input, const UiFrame& frame) {
  frame_ = &frame;
  const Vec2 at = input.mousePosition();
  // Pressing before moving and releasing last lets a press and release within the same frame still
  // make a click.
  if (input.GetMouseButtonDown(0)) Press(at);
  Move(at, input.GetMouseButton(0));
  if (input.GetMouseButtonUp(0)) Release(at);
  if (const float wheel = input.mouseScrollDelta(); wheel != 0.0f) {
    bool over_ui = false;
    if (auto* s = As<ScrollHandler>(FindHandler<ScrollHandler>(HitAt(at, over_ui)))) s->OnScroll({at, at, {}}, wheel);
  }
}

}  // namespace engine
