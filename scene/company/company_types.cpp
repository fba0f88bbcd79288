/*
 * Adds the offices, office offer, team and investment components to the type registry in one call,
 * so callers need none of their headers.
 */
#include "scene/company/company_types.h"

#include "scene/company/investment_controller.h"
#include "scene/company/office_item_ui.h"
#include "scene/company/offices_controller.h"
#include "scene/company/team_controller.h"

namespace gigsmith {

void RegisterCompanyTypes(engine::TypeRegistry& types) {
  types.Add<OfficesController>();
  types.Add<OfficeItemUI>();
  types.Add<TeamController>();
  types.Add<InvestmentController>();
}

}  // namespace gigsmith
