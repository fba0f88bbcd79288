#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace gigsmith {

// The loader scene's script: once the manager is ready it moves on to the menu.
class LoaderLogic : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LoaderLogic";
  static void Reflect(engine::TypeBuilder<LoaderLogic>& type);

 protected:
  void Start() override;
};

}  // namespace gigsmith
