/*
 * Keeps a process-wide list of enabled colliders and answers which of them contain a world point.
 * OnEnable and OnDisable maintain the list, and Physics2D walks it, asking each collider's own
 * OverlapPoint for the geometry. List order is activation order, which also settles ties between
 * equal sorting orders.
 */
#include "engine/ui/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/sprite_renderer.h"

namespace engine {
namespace {
// The list holds plain pointers, so OnDisable must remove a collider before it is destroyed.
std::vector<Collider2D*>& Registry() {
  static std::vector<Collider2D*> colliders;
  return colliders;
}
}  // namespace

const std::vector<Collider2D*>& Collider2D::Active() { return Registry(); }
void Collider2D::OnEnable() { Registry().push_back(this); }
void Collider2D::OnDisable() { std::erase(Registry(), this); }

Vec2 Collider2D::WorldCenter() const {
  const Vec3 p = gameObject()->WorldPosition();
  const Vec3 s = gameObject()->WorldScale();
  return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}

int Collider2D::SortingOrder() const {
  const auto* sprite = gameObject()->GetComponent<SpriteRenderer>();
  return sprite ? sprite->sortingOrder : 0;
}

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) {
  // offset is inherited, so its member pointer has the base class's type; Vec2 is spelled out for
  // that reason.
  t.template Field<Vec2>("offset", &BoxCollider2D::offset).Field("size", &BoxCollider2D::size);
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  const Vec2 c = WorldCenter();
  const Vec3 s = gameObject()->WorldScale();
  // fabs keeps mirrored objects hittable: size 2 at scale -3 gives a half width of 3, not -3. The
  // box stays axis-aligned.
  const float hw = std::fabs(size.x * s.x) * 0.5f, hh = std::fabs(size.y * s.y) * 0.5f;
  return std::fabs(world.x - c.x) <= hw && std::fabs(world.y - c.y) <= hh;
}

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) {
  t.template Field<Vec2>("offset", &CircleCollider2D::offset).Field("radius", &CircleCollider2D::radius);
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
  const Vec2 c = WorldCenter();
  const Vec3 s = gameObject()->WorldScale();
  // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5 at scale (2,
  // 4) becomes 2.
  const float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
  const float dx = world.x - c.x, dy = world.y - c.y;
  return dx * dx + dy * dy <= r * r;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world) {
  std::vector<Collider2D*> hits;
  for (Collider2D* c : Registry())
    if (c->isActiveAndEnabled() && c->OverlapPoint(world)) hits.push_back(c);
  return hits;
}

Collider2D* Physics2D::OverlapPoint(Vec2 world) {
  Collider2D* best = nullptr;
  for (Collider2D* c : Registry()) {
    if (!c->isActiveAndEnabled() || !c->OverlapPoint(world)) continue;
    // With >= a later collider wins a tie, so the latest activated one is returned.
    if (best == nullptr || c->SortingOrder() >= best->SortingOrder()) best = c;
  }
  return best;
}

}  // namespace engine
