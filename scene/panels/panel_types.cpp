/*
 * Adds eight panel component types to the registry the caller passes in; a further panel type
 * needs its header included here and an Add line of its own beside the others.
 */
#include "scene/panels/panel_types.h"

#include "scene/panels/employer_place_ui.h"
#include "scene/panels/invest_profile_item.h"
#include "scene/panels/list_empty_notice.h"
#include "scene/panels/research_item.h"
#include "scene/panels/research_points_value.h"
#include "scene/panels/research_ui_modal.h"
#include "scene/panels/team_hire_ui.h"
#include "scene/panels/team_member_controller.h"

namespace gigsmith {

void RegisterPanelTypes(engine::TypeRegistry& types) {
  types.Add<ResearchItem>();
  types.Add<ResearchUIModal>();
  types.Add<ResearchPointsValue>();
  types.Add<ListEmptyNotice>();
  types.Add<TeamHireUI>();
  types.Add<EmployerPlaceUI>();
  types.Add<TeamMemberController>();
  types.Add<InvestProfileItem>();
}

}  // namespace gigsmith
