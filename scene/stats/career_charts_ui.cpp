/*
 * Draws the charts page of the stats panel from the career history that GameManager holds. Opening
 * the page, choosing a tab, a new day and a change of language all end in Refresh, which rebuilds
 * the tab colours, series, labels and summary from scratch. The choosers only validate and store
 * kind_ and range_, so those two fields are the whole state that a redraw depends on. The chart is
 * handed finished data with two callbacks, one that formats values and one that describes a point.
 */
#include "scene/stats/career_charts_ui.h"

#include <iterator>

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/ui/chart.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {
namespace {

constexpr engine::Color kTabOn{0.2823514f, 0.3209708f, 0.4433962f, 1.0f};
constexpr engine::Color kTabOff{0.5518868f, 0.5967556f, 0.735849f, 1.0f};

// The income sources in the order they stack, with their colours (the legend's too).
struct Source {
  // A pointer to member, so one loop can read any source from a record as r.income.*source.field.
  double IncomeBySource::*field;
  engine::Color color;
};
// The bars are built from this table while the summary adds up Total(), so a field that Total()
// counts but this table lacks would be in the summary and missing from the bars.
constexpr Source kSources[] = {
    {&IncomeBySource::contracts, {0.184f, 0.620f, 0.561f, 1.0f}},
    {&IncomeBySource::product, {0.894f, 0.467f, 0.310f, 1.0f}},
    {&IncomeBySource::businesses, {0.941f, 0.706f, 0.235f, 1.0f}},
    {&IncomeBySource::shares, {0.424f, 0.498f, 0.820f, 1.0f}},
    {&IncomeBySource::offline, {0.608f, 0.420f, 0.784f, 1.0f}},
    {&IncomeBySource::events, {0.851f, 0.373f, 0.549f, 1.0f}},
    {&IncomeBySource::other, {0.604f, 0.639f, 0.678f, 1.0f}},
};
constexpr engine::Color kMoneyColor{0.184f, 0.620f, 0.561f, 1.0f};
constexpr engine::Color kFansColor{0.851f, 0.373f, 0.549f, 1.0f};
constexpr engine::Color kInstallsColor{0.424f, 0.498f, 0.820f, 1.0f};

// A record that spans several days is marked with a plus: day 120 with span 7 gives the translated
// word and "120+", with span 1 just "120".
std::string DayLabel(const HistoryRecord& r) {
  const std::string first = widgets::Tr("UI_CHART_DAY") + " " + std::to_string(r.day);
  return r.span > 1 ? first + "+" : first;
}

// The sign goes before the dollar, so the absolute value is what gets formatted: -2500 reads
// "-$2,500".
std::string Money(double value) { return (value < 0.0 ? "-$" : "$") + FormatN0(std::abs(value)); }

}  // namespace

void CareerChartsUI::Reflect(engine::TypeBuilder<CareerChartsUI>& type) {
  type.Field("Overview", &CareerChartsUI::Overview)
      .Field("ChartsButton", &CareerChartsUI::ChartsButton)
      .Field("Chart", &CareerChartsUI::Chart)
      .Field("EmptyNote", &CareerChartsUI::EmptyNote)
      .Field("Legend", &CareerChartsUI::Legend)
      .Field("Summary", &CareerChartsUI::Summary)
      .Field("KindTabs", &CareerChartsUI::KindTabs)
      .Field("RangeTabs", &CareerChartsUI::RangeTabs)
      .Op("ShowCharts", &CareerChartsUI::ShowCharts)
      .Op("ShowOverview", &CareerChartsUI::ShowOverview)
      .Op("ChooseChart", &CareerChartsUI::ChooseChart)
      .Op("ChooseRange", &CareerChartsUI::ChooseRange)
      .Op("Refresh", &CareerChartsUI::Refresh);
}

void CareerChartsUI::OnEnable() {
  if (GameManager* manager = GameManager::Instance())
    day_subscription_ = manager->OnDayChanged.SubscribeScoped(this, &CareerChartsUI::Refresh);
  if (LocalizationManager* locale = LocalizationManager::Instance())
    locale_subscription_ = locale->OnLocaleChanged.SubscribeScoped(this, &CareerChartsUI::Refresh);
  // Days and language changes that passed while the subscriptions were off are caught up here.
  Refresh();
}

void CareerChartsUI::OnDisable() {
  day_subscription_.Reset();
  locale_subscription_.Reset();
}

void CareerChartsUI::ShowCharts() {
  for (engine::GameObject* card : Overview) widgets::SetShown(card, false);
  widgets::SetShown(ChartsButton, false);
  widgets::SetShown(gameObject(), true);
  // An explicit redraw, so the page is current even if it was already showing and SetShown changed
  // nothing.
  Refresh();
}

void CareerChartsUI::ShowOverview() {
  widgets::SetShown(gameObject(), false);
  for (engine::GameObject* card : Overview) widgets::SetShown(card, true);
  widgets::SetShown(ChartsButton, true);
}

void CareerChartsUI::ChooseChart(int kind) {
  // A kind outside 0 to 3 is ignored and the current chart stays.
  if (kind < kMoney || kind > kInstalls) return;
  kind_ = kind;
  Refresh();
}

void CareerChartsUI::ChooseRange(int range) {
  // Refresh indexes kRanges with range_ and checks nothing itself, so this test is what keeps the
  // index valid: 0, 1 and 2 pass, 3 is dropped.
  if (range < 0 || range >= static_cast<int>(std::size(kRanges))) return;
  range_ = range;
  Refresh();
}

void CareerChartsUI::ColourTabs() const {
  // Tabs match by position: KindTabs[1] lights up for kIncome. The lists must therefore follow the
  // order of ChartKind and kRanges; an empty slot is skipped but still counts as a position.
  for (std::size_t i = 0; i < KindTabs.size(); ++i)
    if (KindTabs[i] != nullptr) KindTabs[i]->color = static_cast<int>(i) == kind_ ? kTabOn : kTabOff;
  for (std::size_t i = 0; i < RangeTabs.size(); ++i)
    if (RangeTabs[i] != nullptr) RangeTabs[i]->color = static_cast<int>(i) == range_ ? kTabOn : kTabOff;
}

void CareerChartsUI::Refresh() {
  // The tabs and the legend come before the early return, so they follow the choice even when
  // there is no chart or manager.
  ColourTabs();
  widgets::SetShown(Legend, kind_ == kIncome);
  const GameManager* manager = GameManager::Instance();
  if (Chart == nullptr || manager == nullptr) return;
  const std::vector<HistoryRecord> records = LastDays(manager->History(), kRanges[range_]);
  // Judged on the whole history and not on the chosen range, by number of records. The
  // records.back() calls below need at least one record in the range.
  const bool empty = manager->History().size() < 2;
  widgets::SetShown(EmptyNote, empty);
  widgets::SetShown(Chart->gameObject(), !empty);
  // The old points and summary are cleared too, so no earlier figures stay beside the note.
  if (empty) {
    Chart->Clear();
    widgets::SetLabel(Summary, "");
    return;
  }

  std::vector<std::string> labels;
  for (const HistoryRecord& r : records) labels.push_back(DayLabel(r));
  std::vector<engine::ChartSeries> series;
  engine::Chart::Kind chart_kind = engine::Chart::Kind::Lines;
  std::function<std::string(double)> format = [](double v) { return FormatN0(v); };
  std::string summary;
  switch (kind_) {
    case kMoney: {
      engine::ChartSeries money{kMoneyColor, {}};
      for (const HistoryRecord& r : records) money.values.push_back(r.money);
      series.push_back(std::move(money));
      format = Money;
      summary = widgets::Tr("UI_CHART_MONEY_NOW") + " " + Money(records.back().money);
      break;
    }
    case kIncome: {
      chart_kind = engine::Chart::Kind::StackedBars;
      double total = 0.0;
      // One series per source with one value per record, so each series is as long as the labels
      // and index i means the same record in all of them.
      for (const Source& source : kSources) {
        engine::ChartSeries s{source.color, {}};
        for (const HistoryRecord& r : records) s.values.push_back(r.income.*source.field);
        series.push_back(std::move(s));
      }
      // This summary adds up the range, while the other kinds show the last record: daily totals
      // of 100, 250 and 50 read "$400".
      for (const HistoryRecord& r : records) total += r.income.Total();
      format = Money;
      summary = widgets::Tr("UI_CHART_INCOME_TOTAL") + " " + Money(total);
      break;
    }
    case kFans: {
      engine::ChartSeries fans{kFansColor, {}};
      for (const HistoryRecord& r : records) fans.values.push_back(r.fans);
      series.push_back(std::move(fans));
      summary = widgets::Tr("UI_CHART_FANS_NOW") + " " + FormatN0(records.back().fans);
      break;
    }
    default: {
      engine::ChartSeries installs{kInstallsColor, {}};
      for (const HistoryRecord& r : records) installs.values.push_back(r.installs);
      series.push_back(std::move(installs));
      summary = widgets::Tr("UI_CHART_INSTALLS_NOW") + " " + FormatN0(records.back().installs);
      break;
    }
  }
  // The closure owns copies of the records and the kind, because the chart may call it after
  // Refresh has returned. It then describes the data that was drawn, even if kind_ has changed
  // since.
  const int kind = kind_;
  auto describe = [records, kind](int i) {
    const HistoryRecord& r = records[static_cast<std::size_t>(i)];
    switch (kind) {
      case kMoney:
        return DayLabel(r) + ": " + Money(r.money);
      case kIncome:
        return DayLabel(r) + ": " + Money(r.income.Total());
      case kFans:
        return DayLabel(r) + ": " + FormatN0(r.fans);
      default:
        return DayLabel(r) + ": " + FormatN0(r.installs);
    }
  };
  Chart->SetData(chart_kind, std::move(series), std::move(labels), format, describe);
  widgets::SetLabel(Summary, summary);
}

}  // namespace gigsmith
