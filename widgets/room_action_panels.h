#pragma once

#include "widgets/action_panel_controller.h"

namespace gigsmith {

// The action panels of the fridge, the sofa, the lava lamp and the music box.

// Both the fridge and the sofa stay closed while the tutorial has not reached step 10, so a
// new player is not led away from the computer and the first contract.
bool TutorialKeepsRoomClosed();

// The fridge: one button that opens the food shop.
class FridgeUIController : public ActionPanelController {
 public:
  static constexpr const char* kTypeName = "FridgeUIController";
  static void Reflect(engine::TypeBuilder<FridgeUIController>& type);

  engine::GameObject* EnableBTN = nullptr;
  engine::GameObject* FridgeUI = nullptr;  // the food shop

  void DoAction(bool enable);  // the argument is not used

 protected:
  bool MayOpen() const override { return !TutorialKeepsRoomClosed(); }
  void AfterOpen() override;
};

// The sofa: go to sleep, or wake up.
class SofaUIController : public ActionPanelController {
 public:
  static constexpr const char* kTypeName = "SofaUIController";
  static void Reflect(engine::TypeBuilder<SofaUIController>& type);

  engine::GameObject* EnableBTN = nullptr;   // go to sleep
  engine::GameObject* DisableBTN = nullptr;  // wake up

  void DoAction(bool enable);  // the argument is not used: the sleep flag decides

 protected:
  bool MayOpen() const override { return !TutorialKeepsRoomClosed(); }
  void AfterOpen() override;
};

// A switch panel: on or off, whichever the object is not.
class SwitchUIController : public ActionPanelController {
 public:
  engine::GameObject* EnableBTN = nullptr;
  engine::GameObject* DisableBTN = nullptr;

  // Switches the object (not saved by itself: the next save keeps it) and closes the panel.
  void DoAction(bool enable);

 protected:
  template <class T>
  static void ReflectSwitch(engine::TypeBuilder<T>& type) {
    ReflectPanel(type);
    type.template Field<engine::GameObject*>("EnableBTN", &T::EnableBTN)
        .template Field<engine::GameObject*>("DisableBTN", &T::DisableBTN)
        .Op("DoAction", static_cast<void (T::*)(bool)>(&T::DoAction));
  }
  void AfterOpen() override;
  virtual bool IsOn() const = 0;
  virtual void Switch(bool enable) = 0;
};

class LampUIController : public SwitchUIController {
 public:
  static constexpr const char* kTypeName = "LampUIController";
  static void Reflect(engine::TypeBuilder<LampUIController>& type) { ReflectSwitch(type); }

 protected:
  bool IsOn() const override;
  void Switch(bool enable) override;
};

class BoomBoxUIController : public SwitchUIController {
 public:
  static constexpr const char* kTypeName = "BoomBoxUIController";
  static void Reflect(engine::TypeBuilder<BoomBoxUIController>& type) { ReflectSwitch(type); }

 protected:
  bool IsOn() const override;
  void Switch(bool enable) override;
};

}  // namespace gigsmith
