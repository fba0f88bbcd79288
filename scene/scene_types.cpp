/*
 * Registers the game scene's component types in the registry passed in: the controller, its
 * panels, and the features grouped by area. The product types come in through their own function.
 */
#include "scene/scene_types.h"

#include "scene/breaks/sponsored_break.h"
#include "scene/closable_panel.h"
#include "scene/contracts_ui.h"
#include "scene/edu_item.h"
#include "scene/game_controller.h"
#include "scene/product/product_types.h"
#include "scene/quests/quests_controller.h"
#include "scene/stats/career_charts_ui.h"
#include "scene/town/business_updater.h"
#include "scene/town/energizer_controller.h"
#include "scene/town/town_controller.h"
#include "scene/town/town_price_label.h"

namespace gigsmith {

void RegisterSceneTypes(engine::TypeRegistry& types) {
  types.Add<GameController>();
  types.Add<ContractsUI>();
  types.Add<EduItem>();
  types.Add<ClosablePanel>();
  // The features on the GameController object (and their panels), one line each.
  types.Add<QuestsController>();
  // Covers ProductController, which ThemeItemUI looks up on the GameController's object, and the
  // product's panel components; a new product type belongs in that function, not here.
  RegisterProductTypes(types);
  types.Add<SponsoredBreak>();
  types.Add<TownController>();
  types.Add<EnergizerController>();
  types.Add<BusinessUpdater>();
  types.Add<TownPriceLabel>();
  types.Add<CareerChartsUI>();
}

}  // namespace gigsmith
