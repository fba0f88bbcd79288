/*
 * Copies the released product's figures and the fan count from the game model into labels. Both
 * components only read: they fetch the manager on each refresh, skip the refresh when there is
 * none, and keep nothing but a frame countdown and, for the fans, the label found in Awake.
 * ProjectUpdator runs the same UpdateProject when it is enabled, when its countdown ends and when
 * its reflected operation is called.
 */
#include "scene/product/project_updator.h"

#include <string>

#include "activities/research.h"
#include "core/game_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene/game_controller.h"
#include "scene/panels/panel_util.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {
namespace {

// The countdown drops by one per Update and the refresh waits for zero, so the period is one frame
// longer than the constant: 3 gives three skipped frames and a refresh on the fourth, 2 gives a
// refresh on every third.
constexpr float kProjectRefreshFrames = 3.0f;
constexpr float kFansRefreshFrames = 2.0f;

// A part's name as the research panels write it; nothing for an index outside the catalogue.
std::string PartName(const GameDatas& datas, int category, int item) {
  const ResearchDetail* d = FindResearchItem(datas, category, item);
  if (d == nullptr) return {};
  // Depending on the flag, the entry's Name is either a translation key or the text to show as it
  // stands.
  return d->NameFromLocale ? widgets::Tr(d->Name) : d->Name;
}

}  // namespace

void ProjectUpdator::Reflect(engine::TypeBuilder<ProjectUpdator>& type) {
  type.Field("ProjectLogo", &ProjectUpdator::ProjectLogo)
      .Field("ProjectName", &ProjectUpdator::ProjectName)
      .Field("ProjectPrice", &ProjectUpdator::ProjectPrice)
      .Field("ProjectRevenue", &ProjectUpdator::ProjectRevenue)
      .Field("ProjectInstalls", &ProjectUpdator::ProjectInstalls)
      .Field("ProjectScore", &ProjectUpdator::ProjectScore)
      .Field("ProjectParts", &ProjectUpdator::ProjectParts)
      .Field("GI_Instance", &ProjectUpdator::GI_Instance)
      .Op("UpdateProject", &ProjectUpdator::UpdateProject);
}

// Fills the panel at once, without waiting for the countdown.
void ProjectUpdator::OnEnable() { UpdateProject(); }

void ProjectUpdator::Update(float) {
  if (_timeToUpdate > 0.0f) {
    _timeToUpdate -= 1.0f;
    return;
  }
  _timeToUpdate = kProjectRefreshFrames;
  UpdateProject();
}

void ProjectUpdator::UpdateProject() {
  const GameManager* manager = panels::Manager();
  if (manager == nullptr) return;
  const ProjectInfo& project = manager->Model().project;
  // An index with no logo leaves the previous sprite in place.
  if (GI_Instance != nullptr && ProjectLogo != nullptr)
    if (const engine::SpriteRef* logo = panels::AtIndex(GI_Instance->CompanyLogos, project.project_logo))
      ProjectLogo->SetSprite(*logo);
  widgets::SetLabel(ProjectName, project.project_name);
  widgets::SetLabel(ProjectPrice, "$" + FormatN0(project.project_price));
  widgets::SetLabel(ProjectInstalls, FormatN0(project.project_installs));
  widgets::SetLabel(ProjectRevenue, "$" + FormatN0(project.project_revenue));
  // A steps_to_review of -1 means the score can be shown; with any other value, zero included, the
  // label says the review is still awaited.
  widgets::SetLabel(ProjectScore, project.steps_to_review == -1 ? std::to_string(project.project_score) + " / 100"
                                                                : widgets::Tr("UI_PRODUCT_AWAITING_REVIEW"));
  if (ProjectParts != nullptr) {
    const GameDatas& datas = manager->game_database;
    std::string parts = PartName(datas, 0, project.project_platform);
    // Empty parts are skipped and the separator goes only between two names, so a missing platform
    // leaves no leading dot.
    const auto add = [&parts](const std::string& part) {
      if (!part.empty()) parts += (parts.empty() ? "" : " · ") + part;
    };
    // Themes are named by a key built from the index rather than by a catalogue entry's Name, so
    // the index is checked first; otherwise an unknown theme would add a part for a key without a
    // theme behind it.
    if (panels::AtIndex(datas.Themes, project.project_theme) != nullptr)
      add(widgets::Tr("THEMES_PRJ" + std::to_string(project.project_theme)));
    add(PartName(datas, 1, project.project_genre));
    add(PartName(datas, 2, project.project_tech));
    add(PartName(datas, 3, project.project_other));
    widgets::SetLabel(ProjectParts, parts);
  }
}

void FansUpdatorUI::Reflect(engine::TypeBuilder<FansUpdatorUI>&) {}

void FansUpdatorUI::Awake() { _text = gameObject()->GetComponent<engine::Text>(); }

void FansUpdatorUI::Update(float) {
  if (_timeToUpdate > 0.0f) {
    _timeToUpdate -= 1.0f;
    return;
  }
  _timeToUpdate = kFansRefreshFrames;
  if (const GameManager* manager = panels::Manager())
    widgets::SetLabel(_text, FormatN0(manager->Model().game_state.current_fans));
}

}  // namespace gigsmith
