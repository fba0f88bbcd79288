/*
 * Shows, hides and queries objects, with null counting as not shown.
 */
#include "engine/ui/visibility.h"

#include "engine/ui/animator.h"

namespace engine {

void SetShown(GameObject* object, bool shown) {
  // Compares the object's own flag, so an object under an inactive parent can still be switched.
  if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

bool IsShown(const GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

void ShowAndRestart(GameObject* object) {
  if (object == nullptr) return;
  SetShown(object, true);
  if (auto* animator = object->GetComponent<Animator>()) animator->Restart();
}

}  // namespace engine
