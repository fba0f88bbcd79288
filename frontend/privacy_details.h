#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class Text;
}

namespace gigsmith {

// The privacy window's facts of this computer: the folders where the game keeps the player's
// files, and the switch of the play log (the local analytics file), which the player may turn
// off at any time (turning it off deletes the log).
class PrivacyDetails : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PrivacyDetails";
  static void Reflect(engine::TypeBuilder<PrivacyDetails>& type);

  engine::Text* Folders = nullptr;      // "Data folder: ..." and "Cloud folder: ..."
  engine::GameObject* LogOn = nullptr;  // the switch's looks, one shown
  engine::GameObject* LogOff = nullptr;

  void ToggleAnalytics();
  void Refresh();

 protected:
  void OnEnable() override;
};

}  // namespace gigsmith
