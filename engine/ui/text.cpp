/*
 * Lays out a label's shown string and emits it as draw commands. Emit asks Layout for glyph
 * positions relative to the rectangle, then shifts them to the screen; Layout redoes the work only
 * when its key changes. AddDrawState feeds the same inputs, plus the caret, to the frame's
 * fingerprint.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/state_hash.h"

namespace engine {

void Text::Reflect(TypeBuilder<Text>& t) {
  ReflectGraphic(t);
  t.Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("minFontSize", &Text::minFontSize)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("richText", &Text::richText)
      .Field("lineSpacing", &Text::lineSpacing)
      .Op("SetText", &Text::SetText);
}

// The returned reference is to the single cached result, which the next call with a different key
// overwrites.
const TextLayoutResult& Text::Layout(TextShaper& shaper, float width_px, float height_px, float scale) {
  CacheKey key;
  key.text = ShownText();
  key.font = font.path;
  // Rounded to whole pixels: 28 at scale 1.3 is 36.4, so 36. Tiny scales still give 1.
  key.px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
  // Zero must stay zero here, as LayoutText takes it to mean no shrinking.
  key.min_px = minFontSize > 0.0f ? std::max(1, static_cast<int>(std::lround(minFontSize * scale))) : 0;
  key.w = width_px;
  key.h = height_px;
  key.spacing = lineSpacing;
  key.alignment = alignment;
  key.wrap = wrap;
  key.rich = richText;
  key.shaper = &shaper;
  if (cache_key_ && *cache_key_ == key) return cache_;
  TextLayoutParams p;
  p.font = key.font;
  p.pixel_size = key.px;
  p.min_pixel_size = key.min_px;
  p.width = width_px;
  p.height = height_px;
  p.wrap = wrap;
  p.alignment = alignment;
  p.line_spacing = lineSpacing;
  cache_ = LayoutText(ParseMarkup(key.text, richText), p, shaper);
  // Moved only now, because the parsing above still reads key.text.
  cache_key_ = std::move(key);
  return cache_;
}

void Text::AddDrawState(StateHash& h) const {
  Graphic::AddDrawState(h);
  // The caret is hashed here but is not in the cache key: moving it redraws the label without a
  // new layout.
  h.Add(ShownText()), h.Add(font.path), h.Add(fontSize), h.Add(minFontSize), h.Add(alignment), h.Add(wrap);
  h.Add(richText), h.Add(lineSpacing), h.Add(caret_index_), h.Add(caret_color_), h.Add(caret_width_);
}

void Text::Emit(UiDrawContext& ctx, const UiNode& node) {
  if (ctx.shaper == nullptr) return;
  const Color c = DrawColor(node);
  if (c.a <= 0.0f) return;
  const Rect& r = node.screen;
  const TextLayoutResult& layout = Layout(*ctx.shaper, r.w, r.h, node.xform.scale.y);
  last_origin_ = {r.x, r.y};
  if (caret_index_ >= 0 && !layout.caret.empty()) {
    // There is one caret place per character after markup is removed, plus one for the end; a
    // larger index lands on the end.
    const Vec2 at = layout.caret[std::min(static_cast<std::size_t>(caret_index_), layout.caret.size() - 1)];
    SpriteDraw bar;
    const float w = std::max(1.0f, std::round(caret_width_ * node.xform.scale.x));
    // The caret's y is the baseline, so subtracting the ascent gives the top of the line.
    bar.dest = {std::round(r.x + at.x), std::round(r.y + at.y - layout.ascent), w, std::round(layout.line_height)};
    bar.color = WithAlpha(caret_color_, node.alpha);
    bar.clipped = node.clipped;
    bar.clip = node.clip;
    ctx.out.commands.emplace_back(std::move(bar));
  }
  for (const auto& run : layout.runs) {
    TextDraw d;
    d.font = font.path;
    d.bold = run.bold;
    // Taken from the layout, since shrinking may have made it smaller than the size asked for.
    d.pixel_size = layout.pixel_size;
    d.color = c;
    d.clipped = node.clipped;
    d.clip = node.clip;
    d.glyphs.reserve(run.glyphs.size());
    for (const GlyphDraw& g : run.glyphs) d.glyphs.push_back({g.codepoint, r.x + g.x, r.y + g.y, g.picture});
    ctx.out.commands.emplace_back(std::move(d));
  }
}

}  // namespace engine
