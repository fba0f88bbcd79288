#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {

class StateHash;

// An orthographic camera looking down the z axis at the world (y up). orthographicSize is
// half the height of the view in world units; the width follows the screen's aspect. The
// first enabled camera is the main camera.
class Camera : public Component {
 public:
  static constexpr const char* kTypeName = "Camera";
  static void Reflect(TypeBuilder<Camera>& t);

  float orthographicSize = 5.0f;
  Color backgroundColor{0.557f, 0.831f, 0.949f, 1.0f};

  static Camera* main();

  // The screen is the engine's screen size (window or offscreen frame) in pixels.
  float pixelWidth() const;
  float pixelHeight() const;
  // Screen pixels per world unit.
  float PixelsPerUnit() const;
  Vec2 position() const;

  // Screen pixels have their origin at the top left, world y grows upwards.
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec2 WorldToScreenPoint(Vec2 world) const;

  // Adds what the view onto the world is made from (its place, its size, its background).
  void AddViewState(StateHash& h) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::vector<Camera*>& Enabled();
};

}  // namespace engine
