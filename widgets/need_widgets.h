#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/type_registry.h"
#include "widgets/model_label.h"

namespace engine {
class AudioSource;
}

namespace gigsmith {

// One need's value ("happy", "eat", "sleep", "heal" or "communication"), coloured by band:
// red at 40 or less, orange up to 79, green from 80.
class StateValue : public ModelLabel {
 public:
  static constexpr const char* kTypeName = "StateValue";
  static void Reflect(engine::TypeBuilder<StateValue>& type);

  static constexpr engine::Color kPoor{0.6509804f, 0.1113625f, 0.08235295f, 1.0f};
  static constexpr engine::Color kMiddling{1.0f, 0.5267918f, 0.0f, 1.0f};
  static constexpr engine::Color kGood{0.08290317f, 0.6509434f, 0.3685223f, 1.0f};
  static engine::Color BandColor(int value);

  std::string state = "happy";

  void UpdateStateIndicators() { Redraw(); }
  void Redraw() override;

 protected:
  void Listen(GameManager& manager) override;
};

// The general state at a glance: one of three indicators (0 poor, 1 middling, 2 good) on a
// button that opens and closes the needs panel.
class StateButton : public engine::Component {
 public:
  static constexpr const char* kTypeName = "StateButton";
  static void Reflect(engine::TypeBuilder<StateButton>& type);

  std::vector<engine::GameObject*> StateIndicators;
  engine::GameObject* StatePanel = nullptr;
  engine::AudioSource* TapSound = nullptr;

  void UpdateStateIndicators();
  void toggleStatePanel();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  EventSubscription subscription_;
};

}  // namespace gigsmith
