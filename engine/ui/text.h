#pragma once

#include <optional>

#include "engine/core/script_hooks.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

// A label. fontSize is in reference pixels; the text wraps at the rectangle's width when
// `wrap` is on; with richText, <b>...</b> is bold. minFontSize above 0 shrinks a text that
// does not fit down to that size (long translations). A label does not catch the pointer
// unless raycastTarget is set.
class Text : public Graphic, public TextDisplay {
 public:
  static constexpr const char* kTypeName = "Text";
  static void Reflect(TypeBuilder<Text>& t);

  Text() { raycastTarget = false; }

  std::string text;
  FontRef font;
  float fontSize = 28.0f;
  float minFontSize = 0.0f;
  Alignment alignment = Alignment::UpperLeft;
  bool wrap = true;
  bool richText = true;
  float lineSpacing = 1.0f;

  void SetText(std::string value) { text = std::move(value); }
  std::string DisplayedText() const override { return text; }
  std::string DebugText() const override { return {}; }

  // The layout at the size last drawn (or for these pixel metrics), cached while nothing
  // that shapes it changes.
  const TextLayoutResult& Layout(TextShaper& shaper, float width_px, float height_px, float scale);
  // The layout of the last drawn frame, if any (an input field places its caret by it).
  const TextLayoutResult* last_layout() const { return cache_key_ ? &cache_ : nullptr; }
  Vec2 last_origin() const { return last_origin_; }

  // A caret before the character at `index` (an input field's), drawn as a bar.
  void ShowCaret(int index, Color color, float width) {
    caret_index_ = index;
    caret_color_ = color;
    caret_width_ = width;
  }
  void HideCaret() { caret_index_ = -1; }

  void Emit(UiDrawContext& ctx, const UiNode& node) override;
  void AddDrawState(StateHash& h) const override;

 protected:
  // What is shown; an input field shows its composition and caret through this.
  virtual const std::string& ShownText() const { return text; }

 private:
  struct CacheKey {
    std::string text;
    std::string font;
    int px = 0, min_px = 0;
    float w = 0, h = 0, spacing = 0;
    Alignment alignment{};
    bool wrap = false, rich = false;
    const TextShaper* shaper = nullptr;
    friend bool operator==(const CacheKey&, const CacheKey&) = default;
  };
  std::optional<CacheKey> cache_key_;
  TextLayoutResult cache_;
  Vec2 last_origin_{};
  int caret_index_ = -1;
  Color caret_color_;
  float caret_width_ = 2.0f;
};

}  // namespace engine
