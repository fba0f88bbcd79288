/*
 * Computes where a group's children go from their sizes and the group's rectangle. ContentSize
 * measures the block they form without padding; Arrange takes the padding off, uses that measure
 * to find the spare room and writes one rectangle for each size, in the same order. childAlignment
 * decides where spare room falls. The AddLayoutState methods feed the settings behind this to a
 * hash, the derived groups adding theirs to the base's.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/state_hash.h"

namespace engine {

void LayoutElement::AddLayoutState(StateHash& h) const {
  h.Add(preferredWidth), h.Add(preferredHeight), h.Add(ignoreLayout);
}

void LayoutGroup::AddLayoutState(StateHash& h) const {
  h.Add(padding), h.Add(childAlignment), h.Add(fitWidth), h.Add(fitHeight);
}

void LinearLayoutGroup::AddLayoutState(StateHash& h) const {
  LayoutGroup::AddLayoutState(h);
  h.Add(spacing), h.Add(controlChildWidth), h.Add(controlChildHeight), h.Add(expandChildren), h.Add(vertical_);
}

void GridLayoutGroup::AddLayoutState(StateHash& h) const {
  LayoutGroup::AddLayoutState(h);
  h.Add(cellSize), h.Add(spacing), h.Add(columns);
}

void LayoutElement::Reflect(TypeBuilder<LayoutElement>& t) {
  t.Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

Vec2 LinearLayoutGroup::ContentSize(const std::vector<Vec2>& sizes, float) const {
  float along = 0.0f, across = 0.0f;
  for (const Vec2& s : sizes) {
    along += vertical_ ? s.y : s.x;
    across = std::max(across, vertical_ ? s.x : s.y);
  }
  if (sizes.size() > 1) along += spacing * static_cast<float>(sizes.size() - 1);
  return vertical_ ? Vec2{across, along} : Vec2{along, across};
}

void LinearLayoutGroup::Arrange(const Rect& rect, const std::vector<Vec2>& sizes, std::vector<Rect>& out) const {
  out.clear();
  const Rect inner = Inner(rect);
  const Vec2 content = ContentSize(sizes, inner.w);
  const Vec2 align = AlignmentFactors(childAlignment);
  const float inner_along = vertical_ ? inner.h : inner.w;
  const float content_along = vertical_ ? content.y : content.x;
  // Negative when the children overflow. Alignment then shifts the row back by its factor of the
  // excess, while expandChildren has no effect.
  const float spare = inner_along - content_along;
  // Three children of 50 with spacing 10 take 170; in 230 the spare 60 gives each 20 more, so they
  // start at 0, 80 and 160 and end at 230.
  const float share =
      (expandChildren && spare > 0.0f && !sizes.empty()) ? spare / static_cast<float>(sizes.size()) : 0.0f;
  float cursor = (share > 0.0f) ? 0.0f : spare * (vertical_ ? align.y : align.x);
  for (const Vec2& s : sizes) {
    Rect r;
    if (vertical_) {
      r.h = s.y + share;
      r.w = controlChildWidth ? inner.w : s.x;
      r.x = inner.x + (inner.w - r.w) * align.x;
      r.y = inner.y + cursor;
      cursor += r.h + spacing;
    } else {
      r.w = s.x + share;
      r.h = controlChildHeight ? inner.h : s.y;
      r.y = inner.y + (inner.h - r.h) * align.y;
      r.x = inner.x + cursor;
      cursor += r.w + spacing;
    }
    out.push_back(r);
  }
}

void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& t) {
  ReflectCommon(t);
  t.Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("columns", &GridLayoutGroup::columns);
}

int GridLayoutGroup::ColumnsFor(float inner_width) const {
  if (columns > 0) return columns;
  const float step = cellSize.x + spacing.x;
  if (step <= 0.0f) return 1;
  // n columns need n cells but n - 1 gaps, hence the one spacing added: cells of 100 with gaps of
  // 10 in 320 give 330 / 110 = 3. The small term keeps a quotient rounded just below a whole
  // number from losing a column.
  return std::max(1, static_cast<int>(std::floor((inner_width + spacing.x) / step + 1e-4f)));
}

Vec2 GridLayoutGroup::ContentSize(const std::vector<Vec2>& sizes, float inner_width) const {
  if (sizes.empty()) return {};
  const int n = static_cast<int>(sizes.size());
  // Fewer children than columns measure only the cells they use, so alignment places the block
  // that is really there. The empty case has returned already, which keeps cols from being 0.
  const int cols = std::min(ColumnsFor(inner_width), n);
  // Rounds up: 7 children in 3 columns take 3 rows.
  const int rows = (n + cols - 1) / cols;
  return {cols * cellSize.x + static_cast<float>(cols - 1) * spacing.x,
          rows * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
}

void GridLayoutGroup::Arrange(const Rect& rect, const std::vector<Vec2>& sizes, std::vector<Rect>& out) const {
  out.clear();
  const Rect inner = Inner(rect);
  const int cols = ColumnsFor(inner.w);
  const Vec2 content = ContentSize(sizes, inner.w);
  const Vec2 align = AlignmentFactors(childAlignment);
  const float x0 = inner.x + (inner.w - content.x) * align.x;
  const float y0 = inner.y + (inner.h - content.y) * align.y;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    // The children's own sizes are not used, only their number.
    out.push_back({x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y});
  }
}

}  // namespace engine
