#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class Text;
}

namespace gigsmith {

// A label that always shows the player's research points.
class ResearchPointsValue : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ResearchPointsValue";
  static void Reflect(engine::TypeBuilder<ResearchPointsValue>& type);

 protected:
  void Awake() override;
  void Update(float delta_time) override;

 private:
  engine::Text* _txt = nullptr;
};

}  // namespace gigsmith
