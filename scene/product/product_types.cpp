/*
 * Adds the five component types of the player's product to the registry it is given, as one group
 * that the scene's own registration pulls in.
 */
#include "scene/product/product_types.h"

#include "scene/product/campaign_offer_ui.h"
#include "scene/product/product_controller.h"
#include "scene/product/project_updator.h"
#include "scene/product/theme_item_ui.h"

namespace gigsmith {

void RegisterProductTypes(engine::TypeRegistry& types) {
  types.Add<ProductController>();
  types.Add<ThemeItemUI>();
  types.Add<ProjectUpdator>();
  types.Add<FansUpdatorUI>();
  types.Add<CampaignOfferUI>();
}

}  // namespace gigsmith
