/*
 * Turns key presses into button clicks in dialogs and into window, map and office commands in the
 * game scene. Enabled dialogs enter a shared list with a rising number, and on each update only
 * the one that Topmost picks reads the keys. The scene's shortcuts handle Escape first and leave
 * the other keys alone while a closable window or an answering dialog is open. Both stay silent
 * while a text field has the keyboard or the options page is capturing a key. Bindings are looked
 * up at each press, so a rebinding works at once.
 */
#include "frontend/desktop/desktop_keys.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "frontend/desktop/desktop_options.h"
#include "frontend/desktop/options_page.h"
#include "scene/closable_panel.h"

namespace gigsmith {
namespace {

// Holds plain pointers that it does not own, so a dialog must leave the list before it is gone.
std::vector<DialogKeys*>& OpenDialogs() {
  static std::vector<DialogKeys*> dialogs;
  return dialogs;
}
// Shared by all dialogs and only ever raised, so a larger number means opened later.
long next_dialog = 0;

// Without a store the default bindings apply.
DesktopOptions Options() {
  const DesktopOptionsStore* store = DesktopOptionsStore::Current();
  return store ? store->options() : DesktopOptions();
}

// An action with no key bound is never pressed.
bool Pressed(const engine::Input& input, KeyAction action) {
  const auto key = Options().KeyOf(action);
  return key && input.GetKeyDown(*key);
}

bool IsSelfOrAncestor(const engine::GameObject* maybe_ancestor, const engine::GameObject* object) {
  for (const engine::GameObject* o = object; o != nullptr; o = o->parent())
    if (o == maybe_ancestor) return true;
  return false;
}

// Calls a bound operation of an object by name; false when it is not there.
bool CallOperation(engine::GameObject* object, const std::string& name, const std::vector<std::string>& args) {
  if (object == nullptr) return false;
  std::string error;
  const engine::FoundOperation found = engine::FindOperation(*object, name, error);
  // A missing operation is passed over without a log line; only one that was found and then failed
  // is logged, and that still returns true.
  if (found.operation == nullptr) return false;
  if (!found.operation->invoke(*found.component, args, error))
    engine::Log::Warning("The shortcut's " + name + " failed: " + error);
  return true;
}

}  // namespace

bool TextFieldFocused() {
  const engine::EventSystem* events = engine::EventSystem::Current();
  // The selected object may be of another type; the cast then gives null, which counts as no text
  // field.
  const auto* handler = events ? dynamic_cast<const engine::PointerHandler*>(events->selected()) : nullptr;
  return handler != nullptr && handler->WantsTextInput();
}

void DialogKeys::Reflect(engine::TypeBuilder<DialogKeys>& type) {
  type.Field("confirmButton", &DialogKeys::confirmButton)
      .Field("mainButton", &DialogKeys::mainButton)
      .Field("previousButton", &DialogKeys::previousButton)
      .Field("nextButton", &DialogKeys::nextButton)
      .Field("choices", &DialogKeys::choices);
}

// Covers a dialog destroyed without being disabled first; erasing one that has already left the
// list does nothing.
DialogKeys::~DialogKeys() { std::erase(OpenDialogs(), this); }

void DialogKeys::OnEnable() {
  opened_at_ = ++next_dialog;
  // Erasing before adding keeps one entry per dialog, however often it is enabled.
  std::erase(OpenDialogs(), this);
  OpenDialogs().push_back(this);
  // Reset before ShowFocus, which with -1 turns off every ring left from the last time.
  focused_ = -1;
  ShowFocus();
}

void DialogKeys::OnDisable() { std::erase(OpenDialogs(), this); }

DialogKeys* DialogKeys::Topmost() {
  DialogKeys* top = nullptr;
  for (DialogKeys* d : OpenDialogs())
    if (d->isActiveAndEnabled() && (top == nullptr || d->opened_at_ > top->opened_at_)) top = d;
  if (top == nullptr) return nullptr;
  // A closable window over the dialog (the options, a shop) takes the keys.
  if (const ClosablePanel* panel = ClosablePanel::Topmost();
      panel != nullptr && !IsSelfOrAncestor(panel->gameObject(), top->gameObject()))
    return nullptr;
  return top;
}

void DialogKeys::Update(float) {
  if (Topmost() != this || OptionsPage::CapturingKey() || TextFieldFocused()) return;
  const engine::Input& input = engine::GetInput();
  // Alt+Enter is fullscreen, never a confirmation.
  if (input.GetKey(engine::Key::LeftAlt) || input.GetKey(engine::Key::RightAlt)) return;
  engine::Button* pressed = nullptr;
  // With choices present the four buttons are not used, and confirm does nothing until an arrow
  // has ringed a choice.
  if (!choices.empty()) {
    if (input.GetKeyDown(engine::Key::Left))
      MoveFocus(-1);
    else if (input.GetKeyDown(engine::Key::Right))
      MoveFocus(1);
    else if (focused_ >= 0 && (Pressed(input, KeyAction::Confirm) || Pressed(input, KeyAction::MainAction)))
      pressed = choices[static_cast<std::size_t>(focused_)];
  } else if (Pressed(input, KeyAction::Confirm))
    pressed = confirmButton;
  else if (Pressed(input, KeyAction::MainAction))
    pressed = mainButton;
  else if (input.GetKeyDown(engine::Key::Left))
    pressed = previousButton;
  else if (input.GetKeyDown(engine::Key::Right))
    pressed = nextButton;
  // Any of the buttons may be unset, hidden or disabled; the key then does nothing.
  if (pressed != nullptr && pressed->isActiveAndEnabled() && pressed->IsInteractable()) pressed->Click();
}

void DialogKeys::MoveFocus(int step) {
  // Needs at least one choice, which Update has checked. With three choices, a first Left rings 2;
  // Right from 2 gives (2 + 1 + 3) % 3 = 0, and Left from 0 gives (0 - 1 + 3) % 3 = 2. Adding
  // count keeps the remainder from going negative.
  const int count = static_cast<int>(choices.size());
  // The first arrow rings the choice at that end; later ones walk round.
  focused_ = focused_ < 0 ? (step > 0 ? 0 : count - 1) : (focused_ + step + count) % count;
  ShowFocus();
}

void DialogKeys::ShowFocus() {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i] == nullptr) continue;
    if (engine::GameObject* ring = choices[i]->gameObject()->Child("Focus"))
      ring->SetActive(static_cast<int>(i) == focused_);
  }
}

void DesktopShortcuts::Reflect(engine::TypeBuilder<DesktopShortcuts>& type) {
  type.Field("optionsWindow", &DesktopShortcuts::optionsWindow);
}

void DesktopShortcuts::Update(float) {
  if (OptionsPage::CapturingKey() || TextFieldFocused()) return;
  const engine::Input& input = engine::GetInput();
  // Escape comes before the check for open windows, since closing one is its first job. It takes
  // one step per press: a window, else the town, else the options.
  if (input.GetKeyDown(engine::Key::Escape)) {
    const GameManager* manager = GameManager::Instance();
    if (ClosablePanel* panel = ClosablePanel::Topmost())
      panel->Close();
    else if (manager != nullptr && manager->Model().player_info.is_on_map)
      CallOperation(gameObject(), "CloseTopmostPanel", {});  // in the town: one step back towards the office
    else if (optionsWindow != nullptr)
      optionsWindow->Open();
    return;
  }
  if (ClosablePanel::Topmost() != nullptr || DialogKeys::Topmost() != nullptr) return;
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const GameState& state = manager->Model().game_state;
  if (Pressed(input, KeyAction::Map)) {
    CallOperation(gameObject(), manager->Model().player_info.is_on_map ? "HideMap" : "ShowMap", {});
    return;
  }
  // The office switcher's rooms: the home room, then each office that is owned; only in the
  // office itself (in the town the room behind the map would move unseen).
  if (manager->Model().player_info.is_on_map) return;
  // Indexed by room, one ahead of the state's numbering: room 2 is office_1. With office_1 alone
  // owned, the keys for rooms 0 and 2 answer.
  const bool owned[] = {true, state.office_0, state.office_1, state.office_2, state.office_3};
  if (!(state.office_0 || state.office_1 || state.office_2 || state.office_3)) return;
  const KeyAction keys[] = {KeyAction::Office1, KeyAction::Office2, KeyAction::Office3, KeyAction::Office4,
                            KeyAction::Office5};
  for (int room = 0; room < 5; ++room) {
    if (!Pressed(input, keys[room]) || !owned[room]) continue;
    CallOperation(gameObject(), "SwitchToOffice", {std::to_string(room)});
    return;
  }
}

}  // namespace gigsmith
