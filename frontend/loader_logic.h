#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace gigsmith {

// The loader scene's script: it waits until the splash screen has played (the splash hides
// its own object), then removes it and asks the manager for the menu, once.
class LoaderLogic : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LoaderLogic";
  static void Reflect(engine::TypeBuilder<LoaderLogic>& type);

  engine::GameObject* SplashObj = nullptr;
  engine::GameObject* LoaderObj = nullptr;  // the loading indicator; the scene animates it

  bool is_started() const { return _is_started; }

 protected:
  void Update(float delta_time) override;

 private:
  bool _is_started = false;
};

}  // namespace gigsmith
