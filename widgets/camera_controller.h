#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"

namespace engine {
class Camera;
}

namespace gigsmith {

// Moves the game scene's camera: a drag with a finger or the mouse pans the office sideways,
// a pinch or the mouse wheel zooms within fixed bounds, and the view jumps to the office the
// player is in whenever it changes. Every move is clamped to the office's range.
//
// On a desktop the zoom bounds leave no room to zoom, so there the wheel pans sideways (a
// turn away from the user moves the view left) unless the pointer is over the interface,
// whose lists scroll with it.
class CameraController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CameraController";
  static void Reflect(engine::TypeBuilder<CameraController>& type);

  static constexpr float PanSpeed = 15.0f;       // world units per full screen of drag
  static constexpr float ZoomSpeedTouch = 0.5f;  // per pixel of pinch
  static constexpr float ZoomSpeedMouse = 2.5f;  // per wheel step
  // Camera x (minimum, maximum) for offices 0 to 4.
  static constexpr std::array<float, 10> BoundsX{-1.0f,  1.0f,   48.0f,  48.0f,  105.0f,
                                                 107.0f, 171.0f, 178.0f, 252.0f, 283.0f};
  static constexpr std::array<float, 2> BoundsY{0.0f, 0.0f};
  static constexpr std::array<float, 2> ZoomBounds{5.0f, 5.0f};
  // Where the camera stands in each office.
  static constexpr std::array<float, 5> kOfficeX{0.0f, 48.0f, 106.0f, 175.0f, 268.0f};
  static constexpr float kCameraZ = -10.0f;
  // Share of a screen's width one wheel step pans, where the wheel cannot zoom.
  static constexpr float kWheelPanStep = 0.1f;

  engine::Camera* cam = nullptr;
  engine::Vec3 lastPanPosition{};
  int panFingerId = 0;
  bool wasZoomingLastFrame = false;
  std::array<engine::Vec2, 2> lastZoomPositions{};
  int latestOffice = 0;

 protected:
  void Awake() override;
  void Update(float delta_time) override;

 private:
  void HandleTouch();
  void HandleMouse();
  void UpdatePosition();
  void PanCamera(engine::Vec3 newPanPosition);
  void ZoomCamera(float offset, float speed);
  void PanByWheel(float steps);
  void ClampAndPlace(engine::Vec3 position);
};

}  // namespace gigsmith
