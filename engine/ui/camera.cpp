/*
 * Converts between screen pixels and world units for an orthographic view centred on the camera's
 * object, and keeps the list of enabled cameras that main() picks from. Both conversions use
 * PixelsPerUnit and position(), so they stay inverses of each other.
 */
#include "engine/ui/camera.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/state_hash.h"

namespace engine {

void Camera::Reflect(TypeBuilder<Camera>& t) {
  t.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
}

std::vector<Camera*>& Camera::Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}

// The camera enabled longest ago wins; disabling and enabling it again moves it to the back.
Camera* Camera::main() { return Enabled().empty() ? nullptr : Enabled().front(); }

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

void Camera::AddViewState(StateHash& h) const {
  h.Add(gameObject()->WorldPosition()), h.Add(orthographicSize), h.Add(backgroundColor);
}

float Camera::pixelWidth() const { return Engine::Current().screen_size().x; }
float Camera::pixelHeight() const { return Engine::Current().screen_size().y; }

// orthographicSize is half the visible height: 1080 pixels at size 5 give 108 pixels per unit. The
// lower bound prevents division by zero.
float Camera::PixelsPerUnit() const {
  const float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
  return pixelHeight() / (2.0f * size);
}

Vec2 Camera::position() const {
  const Vec3 p = gameObject()->WorldPosition();
  return {p.x, p.y};
}

// Screen y grows downwards and world y upwards, hence the minus. On a 1920x1080 screen at 108
// pixels per unit with the camera at the origin, (1068, 432) gives (1, 1).
Vec2 Camera::ScreenToWorldPoint(Vec2 s) const {
  const float k = PixelsPerUnit();
  const Vec2 c = position();
  return {c.x + (s.x - pixelWidth() * 0.5f) / k, c.y - (s.y - pixelHeight() * 0.5f) / k};
}

// z passes through unchanged.
Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  const Vec2 w = ScreenToWorldPoint(Vec2{s.x, s.y});
  return {w.x, w.y, s.z};
}

Vec2 Camera::WorldToScreenPoint(Vec2 w) const {
  const float k = PixelsPerUnit();
  const Vec2 c = position();
  return {pixelWidth() * 0.5f + (w.x - c.x) * k, pixelHeight() * 0.5f - (w.y - c.y) * k};
}

}  // namespace engine
