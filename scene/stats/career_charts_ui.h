#pragma once

#include <vector>

#include "core/career_history.h"
#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class Chart;
class Image;
class Text;
}  // namespace engine

namespace gigsmith {

// The charts page of the stats panel: the career's history as a chart of the money, the daily
// income by source, the fans or the installs, over the last 30 days, the last 90 or the whole
// career. The overview's cards hide while it shows. A career younger than two days shows a
// note instead of an empty chart.
class CareerChartsUI : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CareerChartsUI";
  static void Reflect(engine::TypeBuilder<CareerChartsUI>& type);

  enum ChartKind { kMoney = 0, kIncome = 1, kFans = 2, kInstalls = 3 };
  static constexpr int kRanges[] = {30, 90, 0};  // days; 0 is the whole career

  // The overview's cards, hidden while the charts show.
  std::vector<engine::GameObject*> Overview;
  engine::GameObject* ChartsButton = nullptr;
  engine::Chart* Chart = nullptr;
  engine::GameObject* EmptyNote = nullptr;
  engine::GameObject* Legend = nullptr;  // the sources' colours, for the income chart
  engine::Text* Summary = nullptr;       // the range's total or last figure
  // The buttons of the kinds and of the ranges, coloured to show the chosen one.
  std::vector<engine::Image*> KindTabs;
  std::vector<engine::Image*> RangeTabs;

  void ShowCharts();
  void ShowOverview();
  void ChooseChart(int kind);
  void ChooseRange(int range);
  void Refresh();

  int kind() const { return kind_; }
  int range() const { return range_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ColourTabs() const;

  int kind_ = kMoney;
  int range_ = 0;
  EventSubscription day_subscription_;
  EventSubscription locale_subscription_;
};

}  // namespace gigsmith
