/*
 * Runs onTap and counts taps while the component is interactable and active.
 */
#include "engine/ui/tappable.h"

#include "engine/ui/event_system.h"

namespace engine {

void Tappable::Reflect(TypeBuilder<Tappable>& t) {
  t.Field("interactable", &Tappable::interactable).Field("onTap", &Tappable::onTap).Op("Tap", &Tappable::Tap);
}

void Tappable::Tap() {
  if (!interactable || !isActiveAndEnabled()) return;
  // Counted before the handlers run, so they see this tap.
  ++taps_;
  onTap.Invoke();
}

void Tappable::OnDisable() { EventSystem::Forget(this); }

}  // namespace engine
