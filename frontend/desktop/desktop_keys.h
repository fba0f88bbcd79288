#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class Button;
}

namespace gigsmith {

class ClosablePanel;

// Keys for a dialog, on its root: the confirm key (Enter unless rebound) presses
// `confirmButton`, the main-action key (Space) presses `mainButton`, and the Left and Right
// arrows press `previousButton` and `nextButton` (a dialog that browses offers or candidates),
// each only while it can be pressed. A page of `choices` where one press decides (the paths of
// a new character) moves a ring over them with the arrows instead (each choice's child "Focus"
// shows it; none shows before the first arrow, so the page looks as drawn to a mouse player),
// and the confirm and main-action keys press the ringed choice. Only the dialog opened last
// answers, and not while a window opened over it (a closable window that is not this dialog),
// a text field or the key list has the keyboard.
class DialogKeys : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DialogKeys";
  static void Reflect(engine::TypeBuilder<DialogKeys>& type);

  ~DialogKeys() override;

  engine::Button* confirmButton = nullptr;
  engine::Button* mainButton = nullptr;
  engine::Button* previousButton = nullptr;
  engine::Button* nextButton = nullptr;
  std::vector<engine::Button*> choices;

  // The dialog that answers the keys now, or null.
  static DialogKeys* Topmost();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  void MoveFocus(int step);
  void ShowFocus();

  long opened_at_ = 0;
  int focused_ = -1;  // the ringed choice, or -1 before the first arrow
};

// The office's shortcuts, on the game scene's controller object: Escape closes the window
// opened last or, with none open, opens the options; the map key opens the town map and, in
// the town (on the map or in a place), goes back to the office; the office keys 1 to 5 switch
// rooms in the office once an office is owned (1 the home room, 2 to 5 the offices, each once
// owned). The map and the offices answer only with no window open; they call the
// controller's operations by name (ShowMap, HideMap, SwitchToOffice), so they work as soon as
// those exist.
class DesktopShortcuts : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DesktopShortcuts";
  static void Reflect(engine::TypeBuilder<DesktopShortcuts>& type);

  ClosablePanel* optionsWindow = nullptr;

 protected:
  void Update(float dt) override;
};

// Whether a text field has the keyboard now (typed letters are not shortcuts then).
bool TextFieldFocused();

}  // namespace gigsmith
