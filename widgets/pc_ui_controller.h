#pragma once

#include "widgets/action_panel_controller.h"
#include "widgets/scene_services.h"

namespace gigsmith {

// The computer's action panel: the store, chat, games and study, or only the repair while the
// computer is broken. Chat, games and study need both a case and a monitor. The buttons lead
// to the game scene's computer windows.
class PCUIController : public ActionPanelController {
 public:
  static constexpr const char* kTypeName = "PCUIController";
  static void Reflect(engine::TypeBuilder<PCUIController>& type);

  ComputerWindows* Controller = nullptr;
  engine::GameObject* UpgradePC = nullptr;
  engine::GameObject* ChatPC = nullptr;
  engine::GameObject* GamesPC = nullptr;
  engine::GameObject* EduPC = nullptr;
  engine::GameObject* FixPC = nullptr;

  // 0 repair, 1 store, 2 chat, 3 games, 4 study; any other value only closes the panel.
  void DoAction(int index);

 protected:
  void AfterOpen() override;
};

}  // namespace gigsmith
