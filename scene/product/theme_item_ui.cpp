/*
 * Shows one theme's translated name and passes a press on it to the ProductController found on the
 * GameController's object. UpdateItem runs on enabling, on a language change and as a reflected
 * operation, and reads the product type from the design being composed. It can only hide the item,
 * so whoever shows the tab must activate the object again, which brings the check back through
 * OnEnable.
 */
#include "scene/product/theme_item_ui.h"

#include <string>

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/ui/text.h"
#include "scene/game_controller.h"
#include "scene/panels/panel_util.h"
#include "scene/panels/research_item.h"
#include "scene/product/product_controller.h"
#include "widgets/widget_util.h"

namespace gigsmith {
namespace {

ProductController* DesignOf(const GameController* controller) {
  return controller != nullptr ? controller->gameObject()->GetComponent<ProductController>() : nullptr;
}

}  // namespace

void ThemeItemUI::Reflect(engine::TypeBuilder<ThemeItemUI>& type) {
  type.Field("item", &ThemeItemUI::item)
      .Field("Headline", &ThemeItemUI::Headline)
      .Field("GI_Instance", &ThemeItemUI::GI_Instance)
      .Op("UpdateItem", &ThemeItemUI::UpdateItem)
      .Op("Choose", &ThemeItemUI::Choose);
}

void ThemeItemUI::Awake() {
  // Keeps the subscription in a member so that OnDestroy can end it; without a localization
  // manager the name is still written on enabling.
  if (LocalizationManager* locale = LocalizationManager::Instance())
    locale_changed_ = locale->OnLocaleChanged.SubscribeScoped(this, &ThemeItemUI::UpdateItem);
}

void ThemeItemUI::OnEnable() { UpdateItem(); }

void ThemeItemUI::OnDestroy() { locale_changed_.Reset(); }

void ThemeItemUI::UpdateItem() {
  const GameManager* manager = panels::Manager();
  if (manager == nullptr) return;
  const ThemeDetail* theme = panels::AtIndex(manager->game_database.Themes, item);
  if (theme == nullptr) {
    panels::SetShown(gameObject(), false);
    return;
  }
  widgets::SetLabel(Headline, widgets::Tr("THEMES_PRJ" + std::to_string(item)));
  const ProductController* design = DesignOf(GI_Instance);
  // Without a design the type is -1, which matches neither games (0) nor apps (1), so the theme
  // counts as suitable and stays visible.
  const int product_type = design != nullptr ? design->_project_type : -1;
  const bool suits = product_type == 0 ? theme->for_games : product_type == 1 ? theme->for_apps : true;
  if (!suits) panels::SetShown(gameObject(), false);
}

void ThemeItemUI::Choose() {
  if (ProductController* design = DesignOf(GI_Instance)) design->ChooseProjectTheme(item);
}

}  // namespace gigsmith
