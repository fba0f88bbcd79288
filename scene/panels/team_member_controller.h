#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace gigsmith {

// The employee's figure at an office desk: of the children "Worker0" to "Worker3" (one per
// appearance), the one of the employee's appearance is shown and told whether the employee
// is away on holiday ("not_in_office") and whether they are working now ("is_work").
class TeamMemberController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "TeamMemberController";
  static void Reflect(engine::TypeBuilder<TeamMemberController>& type);

  static constexpr const char* kAwayParameter = "not_in_office";
  static constexpr const char* kWorkParameter = "is_work";
  static constexpr int kAppearances = 4;

  int place_id = 0;  // the desk: an index into the team's seats

 protected:
  void Update(float delta_time) override;
};

}  // namespace gigsmith
