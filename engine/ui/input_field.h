#pragma once

#include "engine/core/script_hooks.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"

namespace engine {

// A one-field text editor. A press on it takes the keyboard (the backend turns the system's
// text input and input method on, so Cyrillic and composed text arrive); a press elsewhere,
// Enter or Escape give it back and run onEndEdit. Typed text goes in at the caret, Backspace
// and Delete remove code points, Left/Right/Home/End move the caret. characterLimit (code
// points, 0 for none) cuts what does not fit. While an input method composes, the composition
// shows at the caret. textComponent shows the text, placeholder (shown while it is empty)
// the hint.
class InputField : public Component, public TextEditable, public PointerHandler {
 public:
  static constexpr const char* kTypeName = "InputField";
  static void Reflect(TypeBuilder<InputField>& t);

  Text* textComponent = nullptr;
  GameObject* placeholder = nullptr;
  std::string text;
  int characterLimit = 0;
  bool interactable = true;
  Color caretColor{0.239f, 0.169f, 0.239f, 1.0f};
  float caretWidth = 2.0f;
  EventBinding onValueChanged;
  EventBinding onEndEdit;

  // TextEditable: the runner's `type`.
  void SetTextAsTyped(const std::string& value) override;
  // Sets the text without the events (code restoring a saved name).
  void SetText(std::string value);
  const std::string& GetText() const { return text; }
  bool focused() const { return focused_; }
  int caret() const { return caret_; }

  bool Selectable() const override { return interactable; }
  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerDown(const PointerEvent& e) override;
  bool WantsTextInput() const override { return focused_; }
  Rect TextInputArea() const override;

  std::string DebugText() const override { return focused_ ? "focused" : ""; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  std::string Limited(const std::string& value) const;
  void Insert(const std::string& typed);
  void Changed();
  void Show();

  bool focused_ = false;
  int caret_ = 0;  // in code points
  float blink_ = 0.0f;
  std::string composition_;
};

}  // namespace engine
