// The player's own product in the game scene: the design window, the released product's panels
// and the review result.

#include "scene/product/product_controller.h"

#include <string>

#include "activities/product_design.h"
#include "activities/research.h"
#include "core/game_manager.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "frontend/player_name.h"
#include "scene/game_controller.h"
#include "scene/scene_util.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

using scene::At;
using scene::SetShown;
using scene::ShowAndRestart;
using widgets::SetLabel;

namespace {
// The tab each choice leads to.
constexpr int kTabPlatform = 1;
constexpr int kTabTheme = 2;
constexpr int kTabGenre = 3;
constexpr int kTabTech = 4;
constexpr int kTabAddon = 5;
constexpr int kTabName = 6;

// The research category of each research list tab (1 platform, 3 genre, 4 technology,
// 5 add-on); the theme tab is not researched.
bool IsListTab(int tab) { return tab >= kTabPlatform && tab <= kTabAddon; }
}  // namespace

ProductController::ProductController() = default;
ProductController::~ProductController() = default;

void ProductController::Reflect(engine::TypeBuilder<ProductController>& type) {
  using T = ProductController;
  type.Field("ProjectsPanel", &T::ProjectsPanel)
      .Field("ProjectPanTabs", &T::ProjectPanTabs)
      .Field("ProjectPointsNeed", &T::ProjectPointsNeed)
      .Field("ProjectPriceNeed", &T::ProjectPriceNeed)
      .Field("LogoHolder", &T::LogoHolder)
      .Field("NameHolder", &T::NameHolder)
      .Field("AnotherProject", &T::AnotherProject)
      .Field("TabSteps", &T::TabSteps)
      .Field("stepDoneColor", &T::stepDoneColor)
      .Field("stepCurrentColor", &T::stepCurrentColor)
      .Field("stepAheadColor", &T::stepAheadColor)
      .Field("ProjectPanel", &T::ProjectPanel)
      .Field("FansPanel", &T::FansPanel)
      .Field("ProjectSubPanel", &T::ProjectSubPanel)
      .Field("FansSubPanel", &T::FansSubPanel)
      .Field("AdsSubPanel", &T::AdsSubPanel)
      .Field("ClosePSubPanel", &T::ClosePSubPanel)
      .Field("AdsCompletePanel", &T::AdsCompletePanel)
      .Field("FansCompletePanel", &T::FansCompletePanel)
      .Field("ACP_Value", &T::ACP_Value)
      .Field("FCP_Value", &T::FCP_Value)
      .Field("ReviewsPanel", &T::ReviewsPanel)
      .Field("ReviewsRate", &T::ReviewsRate)
      .Field("ReviewsCounter", &T::ReviewsCounter)
      .Op("ShowProjects", &T::ShowProjects)
      .Op("SwitchProjectTab", &T::SwitchProjectTab)
      .Op("ChooseProjectType", &T::ChooseProjectType)
      .Op("ChooseProjectPlatfom", &T::ChooseProjectPlatfom)
      .Op("ChooseProjectGenre", &T::ChooseProjectGenre)
      .Op("ChooseProjectTheme", &T::ChooseProjectTheme)
      .Op("ChooseProjectTech", &T::ChooseProjectTech)
      .Op("ChooseProjectOther", &T::ChooseProjectOther)
      .Op("SwitchLogo", &T::SwitchLogo)
      .Op("SaveProjectAndStart", &T::SaveProjectAndStart)
      .Op("ShowProjectSubPanel", &T::ShowProjectSubPanel)
      .Op("ShowFansSubPanel", &T::ShowFansSubPanel)
      .Op("ShowAdsPanel", &T::ShowAdsPanel)
      .Op("ShowCloseConfirm", &T::ShowCloseConfirm)
      .Op("AcceptAds", &T::AcceptAds)
      .Op("AcceptFans", &T::AcceptFans)
      .Op("AcceptProjectClose", &T::AcceptProjectClose);
}

GameController* ProductController::Controller() const { return gameObject()->GetComponent<GameController>(); }
GameManager& ProductController::Manager() const { return *GameManager::Instance(); }
const GameModel& ProductController::Model() const { return Manager().Model(); }

void ProductController::Start() {
  if (GameManager::Instance() == nullptr) return;  // a scene opened without the loader
  reviews_completed_ = Manager().OnReviewsCompleted.SubscribeScoped(this, &ProductController::showReviews);
}

void ProductController::OnDestroy() { reviews_completed_.Reset(); }

void ProductController::Update(float) {
  if (GameManager::Instance() == nullptr) return;
  // The product's panel while it is on the market; the fans panel from the fans' level.
  const bool released = Model().project.is_released;
  SetShown(ProjectPanel, released);
  SetShown(FansPanel, Model().player_info.level >= kFansLevel);
  if (!released) {
    // The market closed the product while its windows were open: they show a product that is
    // gone, and their buttons could only be refused. The fans outlive it.
    SetShown(ProjectSubPanel, false);
    SetShown(AdsSubPanel, false);
    SetShown(ClosePSubPanel, false);
  }
}

// ---- the design window ----

void ProductController::ShowProjects() {
  if (GameManager::Instance() == nullptr) return;
  // The same answers the start of a product gets, before anything is composed.
  if (Model().work_info.work_started) {
    ShowRefusal(Refusal::WorkRunning);
    return;
  }
  if (Model().project.is_released) {
    ShowRefusal(Refusal::AlreadyOwned);
    return;
  }
  SetShown(ProjectsPanel, true);
  _project_price = 0.0;
  _project_points = 0;
  SwitchProjectTab(0);
}

void ProductController::SwitchProjectTab(int tab) {
  _current_tab = tab;
  for (int i = 0; i < static_cast<int>(ProjectPanTabs.size()); ++i) SetShown(At(ProjectPanTabs, i), i == tab);
  if (IsListTab(tab)) {
    // Every entry becomes active again and decides anew whether it suits the design: an entry
    // that hid itself for the last type may suit this one.
    if (engine::GameObject* tab_object = At(ProjectPanTabs, tab))
      if (engine::GameObject* content = tab_object->Find("Tab0/Viewport/Content"))
        for (const auto& child : content->children()) child->SetActive(true);
  }
  SetLabel(ProjectPointsNeed, FormatN0(_project_points));
  SetLabel(ProjectPriceNeed, "$" + FormatN0(_project_price));
  UpdateSteps();
}

void ProductController::AddCost(int points, double price) {
  _project_points += points;
  _project_price += price;
}

void ProductController::ChooseProjectType(int type) {
  _project_type = type;
  const DesignCost cost = ProductTypeCost(type);
  AddCost(cost.points, cost.price);
  SwitchProjectTab(kTabPlatform);
}

void ProductController::ChooseProjectTheme(int theme) {
  _current_theme = theme;
  const DesignCost cost = ProductThemeCost();
  AddCost(cost.points, cost.price);
  SwitchProjectTab(kTabGenre);
}

// The entry's points are the catalogue's: the item panels pass them, and a script may pass
// anything, but a design costs what its parts cost.
void ProductController::ChooseProjectPlatfom(int platform, int) { ChooseResearched(0, platform, kTabTheme); }
void ProductController::ChooseProjectGenre(int genre, int) { ChooseResearched(1, genre, kTabTech); }
void ProductController::ChooseProjectTech(int tech, int) { ChooseResearched(2, tech, kTabAddon); }
void ProductController::ChooseProjectOther(int other, int) { ChooseResearched(3, other, kTabName); }

void ProductController::ChooseResearched(int category, int item, int next_tab) {
  if (GameManager::Instance() == nullptr) return;
  const ResearchDetail* detail = FindResearchItem(Manager().game_database, category, item);
  if (detail == nullptr) {
    engine::Log::Warning("ProductController: no research item " + std::to_string(item) + " in category " +
                         std::to_string(category) + " to choose");
    return;
  }
  switch (category) {
    case 0:
      _current_platform = item;
      break;
    case 1:
      _current_genre = item;
      break;
    case 2:
      _current_tech = item;
      break;
    default:
      _current_other = item;
      // The logo choice starts again from the first logo, and the preview shows it.
      _current_logo = 0;
      ShowLogo();
      break;
  }
  const DesignCost cost = ResearchChoiceCost(category, detail->PointsNeed);
  AddCost(cost.points, cost.price);
  SwitchProjectTab(next_tab);
}

void ProductController::SwitchLogo(bool is_next) {
  const GameController* controller = Controller();
  const int count = controller != nullptr ? static_cast<int>(controller->CompanyLogos.size()) : 0;
  if (count == 0) return;
  if (is_next)
    _current_logo = _current_logo + 1 >= count ? 0 : _current_logo + 1;
  else
    _current_logo = _current_logo - 1 < 0 ? count - 1 : _current_logo - 1;
  ShowLogo();
}

void ProductController::ShowLogo() {
  const GameController* controller = Controller();
  if (controller == nullptr) return;
  if (const engine::SpriteRef* logo = scene::AtValue(controller->CompanyLogos, _current_logo))
    scene::SetSprite(LogoHolder, *logo);
}

void ProductController::SaveProjectAndStart() {
  if (GameManager::Instance() == nullptr) return;
  // The name field holds at most the product name's length; text set around it is cut there
  // too, between characters.
  _current_prj_name =
      PlayerNameForSave(NameHolder != nullptr ? NameHolder->GetText() : std::string(), kProductNameMaxUnits);

  ProjectInfo project;
  project.steps_to_review = 1;
  project.is_released = false;
  project.project_genre = _current_genre;
  project.project_platform = _current_platform;
  project.project_theme = _current_theme;
  project.project_tech = _current_tech;
  project.project_other = _current_other;
  project.project_logo = _current_logo;
  project.project_name = ProductNameOrDefault(_current_prj_name);
  project.project_points = _project_points;
  project.project_price = _project_price;
  project.project_type = _project_type;

  const Refusal refusal = Manager().StartProject(std::move(project));
  if (refusal != Refusal::None) {
    if (!ShowRefusal(refusal))
      engine::Log::Warning(std::string("ProductController: the product was not started: ") + RefusalName(refusal));
    return;
  }
  SetShown(ProjectsPanel, false);
}

void ProductController::UpdateSteps() {
  for (int i = 0; i < static_cast<int>(TabSteps.size()); ++i) {
    engine::Image* step = At(TabSteps, i);
    if (step == nullptr) continue;
    step->color = i < _current_tab ? stepDoneColor : i == _current_tab ? stepCurrentColor : stepAheadColor;
  }
}

// ---- the released product ----

void ProductController::ShowProjectSubPanel() { SetShown(ProjectSubPanel, true); }
void ProductController::ShowFansSubPanel() { SetShown(FansSubPanel, true); }
void ProductController::ShowAdsPanel() { SetShown(AdsSubPanel, true); }
void ProductController::ShowCloseConfirm() { SetShown(ClosePSubPanel, true); }

void ProductController::AcceptAds(int ads) {
  if (GameManager::Instance() == nullptr) return;
  double gained = 0.0;
  const Refusal refusal = Manager().PromoteProject(ads, gained);
  if (refusal != Refusal::None) {
    if (!ShowRefusal(refusal))
      engine::Log::Warning(std::string("ProductController: no advertising campaign: ") + RefusalName(refusal));
    return;
  }
  SetShown(AdsSubPanel, false);
  PlayPurchaseSound();
  ShowAndRestart(AdsCompletePanel);
  SetLabel(ACP_Value, "+ " + FormatN0(gained));
}

void ProductController::AcceptFans(int ads) {
  if (GameManager::Instance() == nullptr) return;
  double gained = 0.0;
  const Refusal refusal = Manager().PromoteFans(ads, gained);
  if (refusal != Refusal::None) {
    if (!ShowRefusal(refusal))
      engine::Log::Warning(std::string("ProductController: no fan campaign: ") + RefusalName(refusal));
    return;
  }
  SetShown(FansSubPanel, false);
  PlayPurchaseSound();
  ShowAndRestart(FansCompletePanel);
  SetLabel(FCP_Value, "+ " + FormatN0(gained));
}

void ProductController::AcceptProjectClose() {
  if (GameManager::Instance() == nullptr) return;
  const Refusal refusal = Manager().CloseProject();
  SetShown(ClosePSubPanel, false);
  if (refusal != Refusal::None) return;
  // The product's windows show a product that is gone: they close with it.
  SetShown(ProjectSubPanel, false);
  SetShown(AdsSubPanel, false);
}

void ProductController::showReviews() {
  const ProjectInfo& project = Model().project;
  SetShown(ReviewsPanel, true);
  SetLabel(ReviewsRate, std::to_string(project.project_score) + " / 100");
  SetLabel(ReviewsCounter, std::to_string(project.project_reviews));
}

// ---- refusals and sounds ----

bool ProductController::ShowRefusal(Refusal refusal) {
  GameController* controller = Controller();
  switch (refusal) {
    case Refusal::NotEnoughMoney:
      if (controller != nullptr) SetShown(controller->BankUI, true);
      return true;
    case Refusal::WorkRunning: {
      // The busy rule of the office's menu: the skip panel of each kind of work that runs.
      if (controller == nullptr) return true;
      const WorkState& work = Model().work_info;
      if (work.is_contract) controller->SkipContract();
      if (work.is_education) controller->SkipEducation();
      if (work.is_project) controller->SkipProject();
      if (work.is_research) controller->SkipResearch();
      return true;
    }
    case Refusal::AlreadyOwned:
      ShowAndRestart(AnotherProject);
      return true;
    default:
      return false;
  }
}

void ProductController::PlayPurchaseSound() {
  if (const GameController* controller = Controller())
    scene::Play(At(controller->sounds, GameController::kSoundPurchase));
}

}  // namespace gigsmith
