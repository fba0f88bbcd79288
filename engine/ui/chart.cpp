/*
 * Draws a line or stacked bar chart as boxes and glyph runs in screen pixels. SetData stores the
 * figures and fixes the value axis; Emit maps them through PlotArea, XOf and YOf and adds grid,
 * labels, data and the selection marker to the draw commands. Emit also keeps the rectangle and
 * scale it drew with, which PositionAt uses to turn a pointer position into an index. Select takes
 * such an index, and AddDrawState reports the changes that affect the picture.
 */
#include "engine/ui/chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/ui/event_system.h"
#include "engine/ui/state_hash.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

// The margins of the plot inside the chart's rectangle, in reference pixels.
constexpr float kLeftMargin = 92.0f;
constexpr float kBottomMargin = 34.0f;
constexpr float kTopMargin = 12.0f;
constexpr float kRightMargin = 16.0f;
constexpr int kMaxXLabels = 6;
constexpr float kBarShare = 0.7f;  // of each position's width

// Carries the node's fade and clip rectangle into the command, so the chart follows the groups and
// masks above it.
SpriteDraw Box(const Rect& dest, Color color, const UiNode& node) {
  SpriteDraw d;
  d.dest = dest;
  d.color = WithAlpha(color, node.alpha * color.a);
  d.clipped = node.clipped;
  d.clip = node.clip;
  return d;
}

// Fallback for a chart without a formatter. %g keeps six significant digits, so 1234567 becomes
// 1.23457e+06.
std::string PlainNumber(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

}  // namespace

void Chart::Reflect(TypeBuilder<Chart>& type) {
  ReflectGraphic(type);
  type.Field("gridColor", &Chart::gridColor)
      .Field("labelColor", &Chart::labelColor)
      .Field("markerColor", &Chart::markerColor)
      .Field("fontSize", &Chart::fontSize)
      .Field("maxTicks", &Chart::maxTicks)
      .Field("lineWidth", &Chart::lineWidth)
      .Op("Select", &Chart::Select);
}

void Chart::SetData(Kind kind, std::vector<ChartSeries> series, std::vector<std::string> labels,
                    std::function<std::string(double)> format_value, std::function<std::string(int)> describe) {
  kind_ = kind;
  series_ = std::move(series);
  labels_ = std::move(labels);
  // Each series gets exactly one value per label, padded with zeros or cut. The loops here and in
  // Emit index by label without further checks.
  for (ChartSeries& s : series_) s.values.resize(labels_.size(), 0.0);
  format_value_ = std::move(format_value);
  describe_ = std::move(describe);
  double low = 0.0;
  double high = 0.0;
  bool any = false;
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    if (kind_ == Kind::StackedBars) {
      double stack = 0.0;
      // Negative parts count as zero, as they do when Emit draws the bars, so the axis reaches
      // exactly as high as the tallest stack.
      for (const ChartSeries& s : series_) stack += std::max(0.0, s.values[i]);
      high = any ? std::max(high, stack) : stack;
      low = 0.0;
      any = true;
      continue;
    }
    for (const ChartSeries& s : series_) {
      const double v = s.values[i];
      // One NaN or infinity would otherwise spoil the range for the whole axis.
      if (!std::isfinite(v)) continue;
      low = any ? std::min(low, v) : v;
      high = any ? std::max(high, v) : v;
      any = true;
    }
  }
  // Lines of figures that never go below zero start their axis at zero, as money does.
  if (low > 0.0) low = 0.0;
  // The axis runs between the ticks' min and max, not the data's. A later change of maxTicks shows
  // only after the next SetData.
  ticks_ = NiceTicks(low, high, maxTicks);
  // An old index might not exist in the new data, or might mean something else.
  selected_ = -1;
  ++revision_;
}

void Chart::OnDisable() { EventSystem::Forget(this); }
void Chart::OnDestroy() { EventSystem::Forget(this); }

// With no labels Emit returns before drawing anything.
void Chart::Clear() { SetData(Kind::Lines, {}, {}, {}, {}); }

// An index out of range clears the selection, so selected_ is either -1 or a valid index into
// labels_; Emit relies on that.
void Chart::Select(int position) {
  selected_ = position >= 0 && position < static_cast<int>(labels_.size()) ? position : -1;
}

// A 600 x 300 rectangle at scale 1 leaves a plot of 492 x 254. A small rectangle can give a
// negative size, which Emit checks for.
Rect Chart::PlotArea(const Rect& r, float scale) const {
  return {r.x + kLeftMargin * scale, r.y + kTopMargin * scale, r.w - (kLeftMargin + kRightMargin) * scale,
          r.h - (kTopMargin + kBottomMargin) * scale};
}

// Bars sit in the middle of equal slots: four in a plot 400 wide are centred at 50, 150, 250 and
// 350. Lines run from edge to edge: five points fall at 0, 100, 200, 300 and 400. A single point
// is centred, which also avoids dividing by n - 1 = 0.
float Chart::XOf(int position, const Rect& plot) const {
  const auto n = static_cast<float>(labels_.size());
  if (kind_ == Kind::StackedBars || n <= 1.0f)
    return plot.x + plot.w * (static_cast<float>(position) + 0.5f) / std::max(n, 1.0f);
  return plot.x + plot.w * static_cast<float>(position) / (n - 1.0f);
}

float Chart::YOf(double value, const Rect& plot) const {
  const double span = ticks_.max - ticks_.min;
  const double share = span > 0.0 ? (value - ticks_.min) / span : 0.0;
  // Screen y grows downwards, hence 1 - share: on an axis from 0 to 100 in a plot 200 high, 25
  // lies 150 below the top. Values outside the axis stick to the edge.
  return plot.y + plot.h * static_cast<float>(1.0 - std::clamp(share, 0.0, 1.0));
}

int Chart::PositionAt(Vec2 p) const {
  if (labels_.empty()) return -1;
  const Rect plot = PlotArea(last_screen_, last_scale_);
  // Across, only the plot counts, with a pixel of slack; in height the whole chart does, so
  // pointing at the labels below also finds a position.
  if (p.x < plot.x - 1.0f || p.x > plot.x + plot.w + 1.0f || p.y < last_screen_.y ||
      p.y > last_screen_.y + last_screen_.h)
    return -1;
  int best = 0;
  float best_distance = std::abs(p.x - XOf(0, plot));
  for (int i = 1; i < static_cast<int>(labels_.size()); ++i) {
    const float d = std::abs(p.x - XOf(i, plot));
    // Of two equally near positions the lower index wins.
    if (d < best_distance) best = i, best_distance = d;
  }
  return best;
}

void Chart::EmitText(UiDrawContext& ctx, const UiNode& node, const std::string& text, Rect where, Alignment alignment,
                     Color color) const {
  if (ctx.shaper == nullptr || text.empty()) return;
  TextLayoutParams params;
  // The scale goes into the font size itself, because the box passed in is already in screen
  // pixels. Below 8 pixels the text shrinks no further.
  params.pixel_size = std::max(8, static_cast<int>(std::lround(static_cast<float>(fontSize) * node.xform.scale.y)));
  params.width = where.w;
  params.height = where.h;
  params.wrap = false;
  params.alignment = alignment;
  const TextLayoutResult layout = LayoutText(ParseMarkup(text, false), params, *ctx.shaper);
  for (const auto& run : layout.runs) {
    TextDraw d;
    d.bold = run.bold;
    d.pixel_size = layout.pixel_size;
    d.color = WithAlpha(color, node.alpha * color.a);
    d.clipped = node.clipped;
    d.clip = node.clip;
    // The layout places glyphs relative to the box, so its corner is added here.
    for (const GlyphDraw& g : run.glyphs) d.glyphs.push_back({g.codepoint, where.x + g.x, where.y + g.y});
    ctx.out.commands.emplace_back(std::move(d));
  }
}

void Chart::Emit(UiDrawContext& ctx, const UiNode& node) {
  const float scale = node.xform.scale.y;
  // Stored before the early returns, so PositionAt measures against the latest rectangle even when
  // nothing is drawn.
  last_screen_ = node.screen;
  last_scale_ = scale;
  if (labels_.empty()) return;
  const Rect plot = PlotArea(node.screen, scale);
  if (plot.w <= 0.0f || plot.h <= 0.0f) return;
  // Grid lines are a whole number of pixels thick and at least one, so they do not vanish at small
  // scales.
  const float px = std::max(1.0f, std::round(scale));
  const auto format = [&](double v) { return format_value_ ? format_value_(v) : PlainNumber(v); };

  // The grid and the value axis's labels.
  for (const double tick : ticks_.values) {
    const float y = std::round(YOf(tick, plot));
    // The zero line takes the label colour to stand out from the rest of the grid.
    ctx.out.commands.emplace_back(Box({plot.x, y, plot.w, px}, tick == 0.0 ? labelColor : gridColor, node));
    EmitText(ctx, node, format(tick), {node.screen.x, y - 12.0f * scale, (kLeftMargin - 10.0f) * scale, 24.0f * scale},
             Alignment::MiddleRight, labelColor);
  }
  // A few labels of the positions, evenly spread, the last one always shown.
  const int n = static_cast<int>(labels_.size());
  // Rounds n / 6 up: 30 positions give a step of 5 and labels at 29, 24, 19, 14, 9 and 4. Counting
  // down from the end is what guarantees the last one.
  const int every = std::max(1, (n + kMaxXLabels - 1) / kMaxXLabels);
  for (int i = n - 1; i >= 0; i -= every) {
    const float x = XOf(i, plot);
    EmitText(ctx, node, labels_[static_cast<std::size_t>(i)],
             {x - 60.0f * scale, plot.y + plot.h + 6.0f * scale, 120.0f * scale, 24.0f * scale}, Alignment::UpperCenter,
             labelColor);
  }

  if (kind_ == Kind::StackedBars) {
    const float width = std::max(px, plot.w / static_cast<float>(n) * kBarShare);
    for (int i = 0; i < n; ++i) {
      // The running total of the stack: parts of 3 and 5 are drawn from 0 to 3 and from 3 to 8.
      // Both edges go through YOf, so neighbouring parts meet without a gap.
      double base = 0.0;
      for (const ChartSeries& s : series_) {
        const double v = std::max(0.0, s.values[static_cast<std::size_t>(i)]);
        if (v <= 0.0) continue;
        const float top = YOf(base + v, plot);
        const float bottom = YOf(base, plot);
        Color c = s.color;
        // With a selection, the other bars fade to 55 % of their opacity.
        if (selected_ >= 0 && selected_ != i) c.a *= 0.55f;
        ctx.out.commands.emplace_back(Box({XOf(i, plot) - width / 2.0f, top, width, bottom - top}, c, node));
        base += v;
      }
    }
  } else {
    const float thickness = std::max(px, lineWidth * scale);
    for (const ChartSeries& s : series_) {
      for (int i = 0; i + 1 < n; ++i) {
        const Vec2 a{XOf(i, plot), YOf(s.values[static_cast<std::size_t>(i)], plot)};
        const Vec2 b{XOf(i + 1, plot), YOf(s.values[static_cast<std::size_t>(i) + 1], plot)};
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // Laid out flat from a, then turned about a by the pivot at the middle of its left edge.
        // The extra half thickness runs past b and fills the notch where two segments meet at an
        // angle.
        SpriteDraw seg = Box({a.x, a.y - thickness / 2.0f, length + thickness / 2.0f, thickness}, s.color, node);
        seg.pivot = {0.0f, 0.5f};
        seg.rotation = static_cast<float>(std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi);
        ctx.out.commands.emplace_back(std::move(seg));
      }
      // The points themselves, while there is room to see them.
      if (plot.w / static_cast<float>(n) >= 4.0f * thickness || n == 1) {
        // At thickness 2 dots need 8 pixels per position, so a plot 492 wide shows them for up to
        // 61. A single point has no segment, so its dot is drawn regardless.
        const float dot = thickness * 2.2f;
        for (int i = 0; i < n; ++i) {
          const Vec2 p{XOf(i, plot), YOf(s.values[static_cast<std::size_t>(i)], plot)};
          ctx.out.commands.emplace_back(Box({p.x - dot / 2.0f, p.y - dot / 2.0f, dot, dot}, s.color, node));
        }
      }
    }
  }

  // The selected position: a marker and its description in a box beside it.
  if (selected_ >= 0) {
    const float x = std::round(XOf(selected_, plot));
    // Comes after the data, so the marker lies on top of it.
    ctx.out.commands.emplace_back(Box({x - px, plot.y, 2.0f * px, plot.h}, markerColor, node));
    const std::string text = describe_ ? describe_(selected_) : labels_[static_cast<std::size_t>(selected_)];
    const float box_w = 300.0f * scale;
    const float box_h = 30.0f * scale;
    // Goes to the right of the marker if it fits, else to the left. At scale 1 with the plot
    // ending at 584, a marker at 200 puts the box at 208; at 400 it would end at 708, so it starts
    // at 92 instead.
    const float box_x = x + box_w + 8.0f * scale <= plot.x + plot.w ? x + 8.0f * scale : x - box_w - 8.0f * scale;
    const Rect box{box_x, plot.y + 4.0f * scale, box_w, box_h};
    ctx.out.commands.emplace_back(Box(box, markerColor, node));
    EmitText(ctx, node, text, {box.x + 8.0f * scale, box.y, box.w - 16.0f * scale, box.h}, Alignment::MiddleCenter,
             Color{1.0f, 1.0f, 1.0f, 1.0f});
  }
}

void Chart::AddDrawState(StateHash& h) const {
  Graphic::AddDrawState(h);
  h.Add(gridColor), h.Add(labelColor), h.Add(markerColor), h.Add(fontSize), h.Add(maxTicks), h.Add(lineWidth);
  // revision_ stands in for the series, labels and callbacks, which are not hashed themselves.
  // Code that changes them outside SetData must raise it too.
  h.Add(revision_), h.Add(selected_);
}

}  // namespace engine
