#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace gigsmith {

// Shows a notice while a list has no shown entry: a research tab whose items are all
// researched, a design tab with nothing that suits the product.
class ListEmptyNotice : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ListEmptyNotice";
  static void Reflect(engine::TypeBuilder<ListEmptyNotice>& type);

  engine::GameObject* list = nullptr;    // its children are the entries
  engine::GameObject* notice = nullptr;  // shown exactly while none of them is

  static bool HasShownEntry(const engine::GameObject& list);

 protected:
  void Update(float delta_time) override;
};

}  // namespace gigsmith
