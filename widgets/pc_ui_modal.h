#pragma once

#include <vector>

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "widgets/scene_services.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace gigsmith {

// The computer window: tabs of cases, monitors and tuning. The tuning tab shows the next
// level, its chance and its price, and needs a whole computer: while a case or a monitor is
// missing, the notice of panel 3 stands in its place. A tuning attempt hands its result to the
// game scene's controller (`GCInstance`) and closes the window.
class PCUIModal : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PCUIModal";
  static void Reflect(engine::TypeBuilder<PCUIModal>& type);

  static constexpr int kTuningTab = 2;
  static constexpr int kIncompleteNotice = 3;
  static constexpr engine::Color kSelectedTab{0.2823514f, 0.3209708f, 0.4433962f, 1.0f};
  static constexpr engine::Color kOtherTab{0.5518868f, 0.5967556f, 0.735849f, 1.0f};

  std::vector<engine::Button*> TabSwitchers;
  std::vector<engine::GameObject*> TabControls;
  engine::Text* TuneLevel = nullptr;
  engine::Text* TuneChance = nullptr;
  engine::Text* TunePrice = nullptr;
  engine::GameObject* BankUI = nullptr;
  ComputerWindows* GCInstance = nullptr;
  int _current_tab = 0;

  void SwitchTab(int tab);
  void UpdateTabs();
  void UpdateTune();
  void TunePC();

  // The chance as the tuning tab shows it: "0%" below zero, else the number and "%".
  static std::string ChanceText(int tune);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool ComputerComplete() const;
  EventSubscription tune_subscription_;
};

}  // namespace gigsmith
