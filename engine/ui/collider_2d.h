#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {

// A 2D hit area in the world, centred on its object's position plus offset and scaled with
// it. Only active, enabled colliders take part in point tests.
class Collider2D : public Component {
 public:
  Vec2 offset{};

  virtual bool OverlapPoint(Vec2 world) const = 0;
  Vec2 WorldCenter() const;
  // The drawing order of the object's sprite: a point test prefers the collider in front.
  int SortingOrder() const;

  // Every collider taking part, in the order they became active.
  static const std::vector<Collider2D*>& Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
 public:
  static constexpr const char* kTypeName = "BoxCollider2D";
  static void Reflect(TypeBuilder<BoxCollider2D>& t);

  Vec2 size{1.0f, 1.0f};
  bool OverlapPoint(Vec2 world) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  static constexpr const char* kTypeName = "CircleCollider2D";
  static void Reflect(TypeBuilder<CircleCollider2D>& t);

  float radius = 0.5f;
  bool OverlapPoint(Vec2 world) const override;
};

// Point tests against the active colliders.
class Physics2D {
 public:
  // The front-most collider at a world point (highest sorting order, then the latest
  // activated), or null.
  static Collider2D* OverlapPoint(Vec2 world);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 world);
};

}  // namespace engine
