/*
 * Turns pointer input into camera movement once a frame and keeps the result inside the limits of
 * the current office. Update picks touch or mouse handling, where drags and pinches are measured
 * from positions stored on earlier frames. Dragging and wheel panning both end in ClampAndPlace,
 * which uses latestOffice to choose the x range. UpdatePosition changes that index when the
 * model's room changes and places the camera afresh.
 */
#include "widgets/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/platform.h"
#include "engine/ui/camera.h"
#include "engine/ui/event_system.h"

namespace gigsmith {
namespace {

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool IsWebBuild() { return engine::Platform::Name() == "WebGL"; }

}  // namespace

// The tuning values are the same for every camera: nothing is configured in the scene.
void CameraController::Reflect(engine::TypeBuilder<CameraController>&) {}

void CameraController::Awake() { cam = gameObject()->GetComponent<engine::Camera>(); }

void CameraController::Update(float) {
  const engine::Input& input = engine::GetInput();
  // A web build takes the mouse path even where touch is supported.
  if (input.touchSupported() && !IsWebBuild())
    HandleTouch();
  else
    HandleMouse();
  // Runs after the input so that, on the frame the room changes, the new office's position
  // replaces a pan just made under the old office's limits.
  UpdatePosition();
}

void CameraController::HandleTouch() {
  const engine::Input& input = engine::GetInput();
  const auto& touches = input.touches();
  if (touches.size() == 2) {
    const engine::Vec2 a = touches[0].position, b = touches[1].position;
    if (wasZoomingLastFrame) {
      ZoomCamera(Distance(a, b) - Distance(lastZoomPositions[0], lastZoomPositions[1]), ZoomSpeedTouch);
    } else {
      // The first frame with two fingers only records their positions, as there is no earlier
      // distance to compare with.
      wasZoomingLastFrame = true;
    }
    lastZoomPositions = {a, b};
    return;
  }
  wasZoomingLastFrame = false;
  if (touches.size() != 1) return;
  const engine::Touch& touch = touches[0];
  const engine::Vec3 position{touch.position.x, touch.position.y, 0.0f};
  if (touch.phase == engine::Touch::Phase::Began) {
    lastPanPosition = position;
    panFingerId = static_cast<int>(touch.finger_id);
  } else if (touch.finger_id == panFingerId && touch.phase == engine::Touch::Phase::Moved) {
    PanCamera(position);
  }
}

void CameraController::HandleMouse() {
  const engine::Input& input = engine::GetInput();
  const engine::Vec2 mouse = input.mousePosition();
  if (input.GetMouseButtonDown(0)) {
    lastPanPosition = {mouse.x, mouse.y, 0.0f};
  } else if (input.GetMouseButton(0)) {
    PanCamera({mouse.x, mouse.y, 0.0f});
  }
  const float wheel = input.mouseScrollDelta();
  if (wheel == 0.0f) return;
  // With both bounds at 5 this test fails, so the wheel pans.
  if (ZoomBounds[0] < ZoomBounds[1]) {
    ZoomCamera(wheel, ZoomSpeedMouse);
  } else {
    const engine::EventSystem* events = engine::EventSystem::Current();
    if (events == nullptr || !events->IsPointerOverUI()) PanByWheel(wheel);
  }
}

void CameraController::UpdatePosition() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const int room = manager->Model().game_state.current_room;
  // Placing the camera only on a change leaves the player's panning alone; doing it every frame
  // would pull the view back to kOfficeX.
  if (room == latestOffice) return;
  latestOffice = room;
  if (room < 0 || room >= static_cast<int>(kOfficeX.size())) return;
  transform().local_position = {kOfficeX[static_cast<std::size_t>(room)], 0.0f, kCameraZ};
}

void CameraController::PanCamera(engine::Vec3 newPanPosition) {
  if (cam == nullptr) return;
  const float width = cam->pixelWidth(), height = cam->pixelHeight();
  if (width <= 0.0f || height <= 0.0f) return;
  // Screen pixels run downwards here, world units upwards: the y difference is turned round
  // so that the view follows the finger on both axes.
  const float dx = (lastPanPosition.x - newPanPosition.x) / width;
  const float dy = (newPanPosition.y - lastPanPosition.y) / height;
  const engine::Vec3 p = transform().local_position;
  // Dragging 100 pixels left on a view 1000 pixels wide gives dx 0.1, a move of 1.5 units to the
  // right; from x 0 in office 0 the clamp stops it at 1.
  ClampAndPlace({p.x + dx * PanSpeed, p.y + dy * PanSpeed, p.z});
  // Moves on even when the clamp held the camera back, so a drag the other way takes effect at
  // once.
  lastPanPosition = newPanPosition;
}

void CameraController::PanByWheel(float steps) {
  const engine::Vec3 p = transform().local_position;
  ClampAndPlace({p.x - steps * kWheelPanStep * PanSpeed, p.y, p.z});
}

void CameraController::ClampAndPlace(engine::Vec3 position) {
  if (latestOffice >= 0 && latestOffice < static_cast<int>(kOfficeX.size())) {
    const auto r = static_cast<std::size_t>(latestOffice);
    // Office 3 reads entries 6 and 7, 171 and 178. The lower bound must come first in each pair,
    // as std::clamp requires.
    position.x = std::clamp(position.x, BoundsX[2 * r], BoundsX[2 * r + 1]);
  }
  position.y = std::clamp(position.y, BoundsY[0], BoundsY[1]);
  transform().local_position = position;
}

void CameraController::ZoomCamera(float offset, float speed) {
  if (cam == nullptr || offset == 0.0f) return;
  // A positive offset lowers the orthographic size, so fingers moving apart bring the view closer.
  cam->orthographicSize = std::clamp(cam->orthographicSize - offset * speed, ZoomBounds[0], ZoomBounds[1]);
}

}  // namespace gigsmith
