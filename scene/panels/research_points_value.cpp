/*
 * Rewrites its label from the model in each Update, so a change of points needs no event; without
 * a manager the label keeps its last text.
 */
#include "scene/panels/research_points_value.h"

#include "core/game_manager.h"
#include "engine/ui/text.h"
#include "scene/panels/panel_util.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void ResearchPointsValue::Reflect(engine::TypeBuilder<ResearchPointsValue>&) {}

void ResearchPointsValue::Awake() { _txt = gameObject()->GetComponent<engine::Text>(); }

void ResearchPointsValue::Update(float) {
  if (const GameManager* manager = panels::Manager())
    widgets::SetLabel(_txt, FormatN0(manager->Model().research.points));
}

}  // namespace gigsmith
