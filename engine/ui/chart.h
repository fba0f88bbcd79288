#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/chart_axis.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

// One row of figures of a chart, by position along the x axis.
struct ChartSeries {
  Color color;
  std::vector<double> values;
};

// A chart in an interface rectangle, drawn through the draw list like any graphic: lines (each
// series a polyline with its points) or stacked bars (each position one bar, the series piled
// up in their order). The value axis has round ticks with a grid; the x axis shows a few of the
// positions' labels. A press or a drag on the chart selects the position under the finger and
// shows its description beside a marker. The panel that owns it sets the data in code.
class Chart : public Graphic, public PointerHandler, public DragHandler {
 public:
  static constexpr const char* kTypeName = "Chart";
  static void Reflect(TypeBuilder<Chart>& type);

  enum class Kind { Lines, StackedBars };

  Color gridColor{0.0f, 0.0f, 0.0f, 0.12f};
  Color labelColor{0.24f, 0.17f, 0.24f, 1.0f};
  Color markerColor{0.18f, 0.25f, 0.4f, 1.0f};
  int fontSize = 16;
  int maxTicks = 5;
  float lineWidth = 3.0f;

  // Replaces the data: the kind, the series, the label of each position (all series have that
  // many values), how a value is written on the axis, and how a selected position is described.
  void SetData(Kind kind, std::vector<ChartSeries> series, std::vector<std::string> labels,
               std::function<std::string(double)> format_value, std::function<std::string(int)> describe);
  void Clear();
  bool empty() const { return labels_.empty(); }

  // The position under a point of the screen, or -1 outside the plot.
  int PositionAt(Vec2 screen_point) const;
  void Select(int position);
  int selected() const { return selected_; }
  const AxisTicks& ticks() const { return ticks_; }

  void Emit(UiDrawContext& ctx, const UiNode& node) override;
  void AddDrawState(StateHash& h) const override;

  void OnPointerDown(const PointerEvent& e) override { Select(PositionAt(e.position)); }
  void OnDrag(const PointerEvent& e) override { Select(PositionAt(e.position)); }

 protected:
  // The event system must not hold a chart that is gone or hidden.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Rect PlotArea(const Rect& r, float scale) const;
  float XOf(int position, const Rect& plot) const;
  float YOf(double value, const Rect& plot) const;
  void EmitText(UiDrawContext& ctx, const UiNode& node, const std::string& text, Rect where, Alignment alignment,
                Color color) const;

  Kind kind_ = Kind::Lines;
  std::vector<ChartSeries> series_;
  std::vector<std::string> labels_;
  std::function<std::string(double)> format_value_;
  std::function<std::string(int)> describe_;
  AxisTicks ticks_;
  int selected_ = -1;
  int revision_ = 0;
  Rect last_screen_;
  float last_scale_ = 1.0f;
};

}  // namespace engine
