#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace gigsmith {

// The autosave's feedback in the office: `savingSign` (a small chip) shows for `signSeconds`
// of real time after each write of the game's file; `failedNotice` shows when a write failed
// and stays until a later write succeeds or the player closes it (HideFailure).
class SaveIndicator : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SaveIndicator";
  static void Reflect(engine::TypeBuilder<SaveIndicator>& type);

  engine::GameObject* savingSign = nullptr;
  engine::GameObject* failedNotice = nullptr;
  float signSeconds = 1.5f;

  void HideFailure();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  void Written(bool written);
  int listener_ = 0;
  float sign_left_ = 0.0f;
};

}  // namespace gigsmith
