/*
 * Fills a text label with a price from the game catalogue each time the component is enabled.
 * OnEnable passes its two reflected fields to PriceText, which picks the list by name and formats
 * the entry. An empty result can mean a missing manager or a missing entry, so OnEnable logs a
 * warning only when the manager exists.
 */
#include "scene/town/town_price_label.h"

#include "core/game_manager.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "scene/scene_util.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void TownPriceLabel::Reflect(engine::TypeBuilder<TownPriceLabel>& type) {
  type.Field("offers", &TownPriceLabel::offers).Field("index", &TownPriceLabel::index);
}

std::string TownPriceLabel::PriceText(const std::string& offers, int index) {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return {};
  const GameDatas& d = manager->game_database;
  // Generic over the offer type, so any entry with a price field fits; null gives an empty string.
  const auto money = [](const auto* offer) { return offer != nullptr ? "$" + FormatN0(offer->price) : std::string(); };
  if (offers == "BarOffers") return money(scene::AtValue(d.BarOffers, index));
  if (offers == "Businesses") return money(scene::AtValue(d.Businesses, index));
  if (offers == "MallItems") return money(scene::AtValue(d.MallItems, index));
  // A single offer and not a list, so index is ignored.
  if (offers == "TrendReport") return money(&d.TrendReport);
  if (offers == "Energizers") {
    const EnergizerOffer* offer = scene::AtValue(d.Energizers, index);
    return offer != nullptr ? FormatN0(offer->rockets) : std::string();
  }
  // An unknown list name ends here; names are compared exactly, including case.
  return {};
}

void TownPriceLabel::OnEnable() {
  const std::string text = PriceText(offers, index);
  if (text.empty() && GameManager::Instance() != nullptr)
    engine::Log::Warning("Цена не найдена в каталоге: " + offers + "[" + std::to_string(index) + "] (" +
                         gameObject()->Path() + ")");
  widgets::SetLabel(gameObject()->GetComponent<engine::Text>(), text);
}

}  // namespace gigsmith
