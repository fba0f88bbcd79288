/*
 * Finds the first component of an object that implements ControllerView, by a runtime cast; a null
 * object gives null.
 */
#include "scene/panels/controller_view.h"

#include "engine/core/component.h"

namespace gigsmith {

const ControllerView* ControllerView::On(const engine::GameObject* object) {
  if (object == nullptr) return nullptr;
  for (const auto& component : object->components())
    if (const auto* view = dynamic_cast<const ControllerView*>(component.get())) return view;
  return nullptr;
}

}  // namespace gigsmith
