/*
 * Edits one line of UTF-8 text by decoding it to code points, changing those at the caret and
 * encoding the result back into `text`. Typing and the erasing keys arrive in Update, which
 * handles them only while the field is focused; OnSelect and OnDeselect switch that. User edits
 * end in Changed, which has Show refresh the text component, caret and placeholder before
 * onValueChanged runs. An unfinished composition is kept apart in composition_ and is merged only
 * into what is shown.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {
constexpr float kBlinkPeriod = 1.06f;

// Typed text without line breaks and control characters: a field is one line.
std::string Printable(const std::string& s) {
  std::string out;
  // Bytes of 0x80 and above are parts of multibyte UTF-8 characters and must stay; without the
  // cast a signed char would make them negative and drop them.
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
  return out;
}
}  // namespace

void InputField::Reflect(TypeBuilder<InputField>& t) {
  t.Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("text", &InputField::text)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("interactable", &InputField::interactable)
      .Field("caretColor", &InputField::caretColor)
      .Field("caretWidth", &InputField::caretWidth)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Op("SetText", &InputField::SetText);
}

std::string InputField::Limited(const std::string& value) const {
  // Cleaned before it is cut, so dropped characters do not use up the limit.
  const std::string clean = Printable(value);
  if (characterLimit <= 0) return clean;
  return TruncateCodepoints(clean, static_cast<std::size_t>(characterLimit));
}

void InputField::Awake() {
  if (textComponent == nullptr) textComponent = gameObject()->GetComponentInChildren<Text>(true);
  if (textComponent != nullptr) textComponent->richText = false;  // typed '<' is a letter
  text = Limited(text);
  caret_ = static_cast<int>(CountCodepoints(text));
  Show();
}

void InputField::OnDisable() {
  // Ends the edit first, so that disabling a focused field still runs onEndEdit.
  if (focused_) OnDeselect();
  EventSystem::Forget(this);
}

void InputField::SetText(std::string value) {
  text = Limited(value);
  caret_ = static_cast<int>(CountCodepoints(text));
  Show();
}

void InputField::SetTextAsTyped(const std::string& value) {
  const std::string limited = Limited(value);
  // Compared after cleaning and cutting: input that comes to the same text runs neither event.
  if (limited == text) return;
  text = limited;
  caret_ = static_cast<int>(CountCodepoints(text));
  Changed();
  onEndEdit.Invoke();
}

void InputField::Changed() {
  Show();
  onValueChanged.Invoke();
}

void InputField::Show() {
  if (textComponent != nullptr) {
    std::u32string shown = DecodeUtf8(text);
    const std::u32string composing = DecodeUtf8(composition_);
    const std::size_t at = std::min(static_cast<std::size_t>(std::max(caret_, 0)), shown.size());
    shown.insert(at, composing);
    textComponent->text = EncodeUtf8(shown);
    // Lit for the first half of each period, 0 to 0.53 of 1.06; setting blink_ to 0 therefore
    // shows the caret at once after a key or press.
    const bool caret_on = focused_ && std::fmod(blink_, kBlinkPeriod) < kBlinkPeriod / 2;
    if (caret_on)
      textComponent->ShowCaret(static_cast<int>(at + composing.size()), caretColor, caretWidth);
    else
      textComponent->HideCaret();
  }
  if (placeholder != nullptr) {
    const bool empty = text.empty() && composition_.empty();
    if (placeholder->activeSelf() != empty) placeholder->SetActive(empty);
  }
}

void InputField::OnSelect() {
  focused_ = true;
  blink_ = 0.0f;
  Show();
}

void InputField::OnDeselect() {
  // Keeps onEndEdit to one run per focus, however often this is called.
  if (!focused_) return;
  focused_ = false;
  composition_.clear();
  Show();
  onEndEdit.Invoke();
}

void InputField::OnPointerDown(const PointerEvent& e) {
  if (!interactable || textComponent == nullptr) return;
  // The caret goes to the character boundary nearest the press, on the pressed line.
  const TextLayoutResult* layout = textComponent->last_layout();
  if (layout == nullptr || layout->caret.empty()) return;
  const Vec2 origin = textComponent->last_origin();
  // A text of n code points has n + 1 caret places; the bound keeps the index within the text when
  // the layout also holds a composition.
  const std::size_t n = std::min(layout->caret.size(), CountCodepoints(text) + 1);
  float best = 1e30f;
  int best_index = caret_;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 c{origin.x + layout->caret[i].x,
                 origin.y + layout->caret[i].y - layout->ascent + layout->line_height / 2};
    // A press off this line costs 1e6, so a place on the pressed line wins over closer ones
    // elsewhere. With a line height of 20, a press 8 from the line's middle adds nothing and one
    // 12 away adds the penalty.
    const float dy = std::fabs(c.y - e.position.y) > layout->line_height / 2 ? 1e6f : 0.0f;
    const float d = std::fabs(c.x - e.position.x) + dy;
    if (d < best) best = d, best_index = static_cast<int>(i);
  }
  caret_ = best_index;
  blink_ = 0.0f;
}

Rect InputField::TextInputArea() const {
  const auto* rt = gameObject()->GetComponent<RectTransform>();
  return rt ? rt->screenRect() : Rect{};
}

void InputField::Insert(const std::string& typed) {
  std::u32string chars = DecodeUtf8(text);
  std::u32string add = DecodeUtf8(Printable(typed));
  if (characterLimit > 0) {
    // Cuts the new characters, not the tail of the text: with a limit of 10 and 8 present, typing
    // 5 keeps the first 2.
    const std::size_t room =
        chars.size() >= static_cast<std::size_t>(characterLimit) ? 0 : characterLimit - chars.size();
    if (add.size() > room) add.resize(room);
  }
  if (add.empty()) return;
  const std::size_t at = std::min(static_cast<std::size_t>(caret_), chars.size());
  chars.insert(at, add);
  text = EncodeUtf8(chars);
  caret_ = static_cast<int>(at + add.size());
  Changed();
}

void InputField::Update(float) {
  blink_ += Time().unscaled_delta_time;
  if (!focused_) return;
  if (!interactable) {
    if (auto* events = EventSystem::Current()) events->Select(nullptr);
    return;
  }
  Input& in = GetInput();
  if (!in.textInput().empty()) {
    Insert(in.textInput());
    blink_ = 0.0f;
  }
  // Decoded after Insert, so the keys below work on the text with this frame's typing in it.
  std::u32string chars = DecodeUtf8(text);
  caret_ = std::clamp(caret_, 0, static_cast<int>(chars.size()));
  bool edited = false;
  if (in.GetKeyDown(Key::Backspace) && caret_ > 0 && in.compositionText().empty()) {
    chars.erase(static_cast<std::size_t>(caret_ - 1), 1);
    --caret_;
    edited = true;
  }
  if (in.GetKeyDown(Key::Delete) && caret_ < static_cast<int>(chars.size()) && in.compositionText().empty()) {
    chars.erase(static_cast<std::size_t>(caret_), 1);
    edited = true;
  }
  if (in.GetKeyDown(Key::Left) && caret_ > 0) --caret_, blink_ = 0.0f;
  if (in.GetKeyDown(Key::Right) && caret_ < static_cast<int>(chars.size())) ++caret_, blink_ = 0.0f;
  if (in.GetKeyDown(Key::Home)) caret_ = 0, blink_ = 0.0f;
  if (in.GetKeyDown(Key::End)) caret_ = static_cast<int>(chars.size()), blink_ = 0.0f;
  if (edited) {
    text = EncodeUtf8(chars);
    blink_ = 0.0f;
    Changed();
  }
  composition_ = in.compositionText();
  if (in.GetKeyDown(Key::Enter) || in.GetKeyDown(Key::Escape)) {
    if (auto* events = EventSystem::Current())
      events->Select(nullptr);
    else
      OnDeselect();
    return;
  }
  // Needed on each focused frame because blinking, caret moves and composition changes do not pass
  // through Changed.
  Show();
}

}  // namespace engine
