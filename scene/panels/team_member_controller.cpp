#include "scene/panels/team_member_controller.h"

#include <string>

#include "core/game_manager.h"
#include "engine/ui/animator.h"
#include "scene/panels/panel_util.h"

namespace gigsmith {

void TeamMemberController::Reflect(engine::TypeBuilder<TeamMemberController>& type) {
  type.Field("place_id", &TeamMemberController::place_id);
}

void TeamMemberController::Update(float) {
  const GameManager* manager = panels::Manager();
  if (manager == nullptr) return;
  const TeamMemeber* member = panels::AtIndex(manager->Model().team.members, place_id);
  if (member == nullptr) return;
  // Only the figure of the employee's appearance is shown (the controller's chair update
  // agrees); a free desk, or an appearance without a figure from an old or edited file,
  // shows none.
  const int shown = member->has_employer ? member->skin : -1;
  engine::GameObject* figure = nullptr;
  for (int skin = 0; skin < kAppearances; ++skin) {
    engine::GameObject* child = gameObject()->Child("Worker" + std::to_string(skin));
    panels::SetShown(child, skin == shown);
    if (skin == shown) figure = child;
  }
  auto* animator = figure != nullptr ? figure->GetComponent<engine::Animator>() : nullptr;
  if (animator == nullptr) return;
  animator->SetBool(kAwayParameter, member->in_otpusk);
  animator->SetBool(kWorkParameter, !member->in_otpusk && manager->Model().work_info.work_started);
}

}  // namespace gigsmith
