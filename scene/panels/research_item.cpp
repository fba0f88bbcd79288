/*
 * Fills one research entry from the catalogue and passes its button press on. UpdateItem runs when
 * the object is enabled and when the language changes: it writes the labels, then hides the object
 * if IsOffered says no. It only hides; showing the entry again is left to whoever activates the
 * object, which leads back here through OnEnable. BuyResearch hands category and item to the game
 * scene's controller, while ChooseResearch hands the item to the design screen, which does the
 * costing.
 */
#include "scene/panels/research_item.h"

#include <string>

#include "activities/research.h"
#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene/game_controller.h"
#include "scene/panels/panel_util.h"
#include "scene/product/product_controller.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void ResearchItem::Reflect(engine::TypeBuilder<ResearchItem>& type) {
  type.Field("category", &ResearchItem::category)
      .Field("item", &ResearchItem::item)
      .Field("choosable", &ResearchItem::choosable)
      .Field("Icon", &ResearchItem::Icon)
      .Field("Headline", &ResearchItem::Headline)
      .Field("Desc", &ResearchItem::Desc)
      .Field("PointsUI", &ResearchItem::PointsUI)
      .Field("PriceUI", &ResearchItem::PriceUI)
      .Field("OpenButton", &ResearchItem::OpenButton)
      .Field("GI_Instance", &ResearchItem::GI_Instance)
      .Field("Design", &ResearchItem::Design)
      .Op("UpdateItem", &ResearchItem::UpdateItem)
      .Op("BuyResearch", &ResearchItem::BuyResearch)
      .Op("ChooseResearch", &ResearchItem::ChooseResearch);
}

// An entry with neither flag set gets the same key as one for games only.
const char* ResearchItem::SuitsKey(const ResearchDetail& detail) {
  if (detail.for_games && detail.for_apps) return "RES_DESC_ITEM0";
  if (detail.for_apps) return "RES_DESC_ITEM1";
  return "RES_DESC_ITEM2";
}

// For example, a researched item with only for_apps set is refused for product type 0 and offered
// for type 1. Types other than 0 and 1 skip the match, so there any researched item passes. When
// choosable is false the product type plays no part.
bool ResearchItem::IsOffered(const ResearchDetail& detail, bool researched, bool choosable, int product_type) {
  if (!choosable) return !researched;
  if (!researched) return false;
  if (product_type == 0) return detail.for_games;
  if (product_type == 1) return detail.for_apps;
  return true;
}

void ResearchItem::Awake() {
  // The description and some names are translated text, so a language change has to fill the
  // labels again.
  if (LocalizationManager* locale = LocalizationManager::Instance())
    locale_changed_ = locale->OnLocaleChanged.SubscribeScoped(this, &ResearchItem::UpdateItem);
}

void ResearchItem::OnEnable() { UpdateItem(); }

void ResearchItem::OnDestroy() { locale_changed_.Reset(); }

void ResearchItem::UpdateItem() {
  GameManager* manager = panels::Manager();
  if (manager == nullptr) return;
  const ResearchDetail* d = FindResearchItem(manager->game_database, category, item);
  if (d == nullptr) {
    // An item the catalogue does not hold has nothing to offer.
    panels::SetShown(gameObject(), false);
    return;
  }
  if (Icon != nullptr) Icon->SetSprite(d->Icon);
  // Name holds either a locale key or the finished text, and NameFromLocale says which.
  widgets::SetLabel(Headline, d->NameFromLocale ? widgets::Tr(d->Name) : d->Name);
  widgets::SetLabel(Desc, widgets::Tr(SuitsKey(*d)));
  widgets::SetLabel(PointsUI, FormatN0(d->PointsNeed));
  widgets::SetLabel(PriceUI, FormatN0(d->MoneyNeed));

  const bool researched = IsResearched(manager->Model().research, category, item);
  const int product_type = Design != nullptr ? Design->_project_type : -1;
  if (!IsOffered(*d, researched, choosable, product_type)) panels::SetShown(gameObject(), false);
}

void ResearchItem::BuyResearch() {
  if (GI_Instance == nullptr) {
    engine::Log::Error(gameObject()->Path() + ": no game scene controller to buy the research");
    return;
  }
  GI_Instance->BuyResearch(category, item);
}

void ResearchItem::ChooseResearch() {
  GameManager* manager = panels::Manager();
  if (manager == nullptr) return;
  const ResearchDetail* d = FindResearchItem(manager->game_database, category, item);
  if (d == nullptr) return;
  if (Design == nullptr) {
    engine::Log::Error(gameObject()->Path() + ": no design screen to take the choice");
    return;
  }
  // The design screen's choices hold the rule: they store the index, add twice the points and
  // the budget of the category, and move on to the next tab.
  switch (category) {
    case 0:
      Design->ChooseProjectPlatfom(item, d->PointsNeed);
      break;
    case 1:
      Design->ChooseProjectGenre(item, d->PointsNeed);
      break;
    case 2:
      Design->ChooseProjectTech(item, d->PointsNeed);
      break;
    case 3:
      Design->ChooseProjectOther(item, d->PointsNeed);
      break;
    default:
      break;
  }
}

}  // namespace gigsmith
