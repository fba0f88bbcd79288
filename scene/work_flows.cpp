// The game scene's side of the four kinds of timed work: a bar shown while the work runs, a
// burst and a sound at every step, a completion panel for five seconds, the skip panels, the
// research entry and the badge of new contract offers.

#include <algorithm>

#include "core/game_manager.h"
#include "core/tutorial_steps.h"
#include "engine/core/scene.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/tutorial_manager.h"
#include "scene/game_controller.h"
#include "scene/scene_util.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

using scene::At;
using scene::SetShown;
using scene::ShowAndRestart;
using widgets::Tr;

// The scene objects of one kind of work; the kinds without a title icon or an experience
// label leave those empty.
struct GameController::FlowView {
  engine::GameObject* bar;
  engine::Animator* progress;
  engine::Text* title;
  engine::Image* icon;
  engine::GameObject* burst;
  engine::GameObject* end_panel;
  engine::Text* exp_text;
  engine::GameObject* skip_panel;
  engine::Button* ads_button;
  engine::GameObject* ads_locker;
};

GameController::FlowView GameController::Flow(WorkKind kind) {
  // The brace lists fill FlowView by position, so their order must follow its fields. Swapping two
  // fields of the same type would still compile and drive the wrong object.
  switch (kind) {
    case WorkKind::Contract:
      return {WorkBar,        WorkProgress,    WorkText,       WorkIcon,      StarsBoomUI,
              ContractEndPnl, ContractExpText, SkipContractUI, SkipForAdsBtn, SkipAdsLocker};
    case WorkKind::Education:
      return {EduBar,          EduProgress,      EduText,         nullptr,        StarsBoomUI2,
              ContractEndPnl2, ContractExpText2, SkipContractUI2, SkipForAdsBtn2, SkipAdsLocker2};
    case WorkKind::Research:
      return {ResBar,          ResProgress,      ResText,         nullptr,        StarsBoomUI3,
              ContractEndPnl3, ContractExpText3, SkipContractUI3, SkipForAdsBtn3, SkipAdsLocker3};
    // Leaves the switch for the return below, which also covers any value outside the enum, so
    // every path yields a view.
    case WorkKind::Product:
      break;
  }
  return {PWorkBar,        PWorkProgress, PWorkText,       PWorkIcon,      StarsBoomUI4,
          ContractEndPnl4, nullptr,       SkipContractUI4, SkipForAdsBtn4, SkipAdsLocker4};
}

float GameController::WorkFraction(const WorkState& work) {
  // Also keeps the division below from a zero maximum. With 30 of 120 points the result is 0.25;
  // 150 of 120 is clamped to 1.
  if (!work.work_started || work.max_points <= 0) return 0.0f;
  const float f = static_cast<float>(work.current_points) / static_cast<float>(work.max_points);
  return std::clamp(f, 0.0f, 1.0f);
}

// ---- start, step and end ----

void GameController::StartFlow(WorkKind kind) {
  const FlowView view = Flow(kind);
  SetShown(view.bar, true);
  // Placed from the real progress and not from zero, so a bar opened for work already under way
  // starts at the right point.
  scene::PlaceAnimation(view.progress, WorkFraction(Model().work_info));
}

void GameController::StepFlow(WorkKind kind) {
  const FlowView view = Flow(kind);
  // A step never places the bar beyond kStepFractionCap, even once the points reach the maximum;
  // the end of the work is shown by the _end methods, which hide the bar.
  scene::PlaceAnimation(view.progress, std::min(WorkFraction(Model().work_info), kStepFractionCap));
  PlaySound(kSoundWorkStep);
  ShowAndRestart(view.burst);
}

void GameController::_startContract() {
  StartFlow(WorkKind::Contract);
  const ContractInfo& contract = Model().work_info.currentContract;
  // Without a contract type the icon and the label keep what they had, but the bar and the hint
  // still appear.
  if (const ProductionDetail* type = contract.contractType.get()) {
    scene::SetSprite(WorkIcon, type->DetailSprite);
    // The label key is built from the type's number: index 3 reads "COM_3".
    widgets::SetLabel(WorkText, Tr("COM_" + std::to_string(type->index)));
  }
  ShowAndRestart(WorkHintUI);
}

void GameController::_startEdu() {
  StartFlow(WorkKind::Education);
  widgets::SetLabel(EduText, Tr("EDUCATION"));
}

void GameController::_startResearch() {
  StartFlow(WorkKind::Research);
  widgets::SetLabel(ResText, Tr("RESEARCH_HEADLINE"));
}

void GameController::_startProject() {
  StartFlow(WorkKind::Product);
  const ProjectInfo& project = Model().project;
  // The project's own name, shown as it is with no language lookup.
  widgets::SetLabel(PWorkText, project.project_name);
  // A logo number outside the list leaves the current icon in place.
  if (const engine::SpriteRef* logo = scene::AtValue(CompanyLogos, project.project_logo))
    scene::SetSprite(PWorkIcon, *logo);
  ShowAndRestart(WorkHintUI);
}

void GameController::_updateContract() { StepFlow(WorkKind::Contract); }
void GameController::_updateEdu() { StepFlow(WorkKind::Education); }
void GameController::_updateResearch() { StepFlow(WorkKind::Research); }
void GameController::_updatePtoject() { StepFlow(WorkKind::Product); }

void GameController::_endContract() {
  // The bar goes at once, while the routine keeps the completion panel up for its own time.
  SetShown(WorkBar, false);
  StartRoutine(CTEND());
}
void GameController::_endEdu() {
  SetShown(EduBar, false);
  StartRoutine(CTEND2());
}
void GameController::_endResearch() {
  SetShown(ResBar, false);
  StartRoutine(CTEND3());
}
void GameController::_endProject() {
  SetShown(PWorkBar, false);
  StartRoutine(CTEND4());
}

namespace {
std::string ExperienceGain(double exp) { return "+ " + FormatN0(exp) + " XP"; }
}  // namespace

engine::Routine GameController::CTEND() {
  // Everything taken from this reference is read before the wait below, because all kinds of work
  // share work_info and another one may start while the panel is up.
  const WorkState& work = Model().work_info;
  SetShown(ContractEndPnl, true);
  widgets::SetLabel(ContractExpText, ExperienceGain(work.latest_exp));
  // Icon 0 and text CONTRACT_END_0 belong to a deadline that was met, 1 to one that was missed;
  // the two must stay paired.
  const int icon = work.deadline_complete ? 0 : 1;
  if (const engine::SpriteRef* sprite = scene::AtValue(ContractEndIcons, icon))
    scene::SetSprite(ContractEndImage, *sprite);
  widgets::SetLabel(ContractDescText, Tr(work.deadline_complete ? "CONTRACT_END_0" : "CONTRACT_END_1"));
  // The plus appears only when the deadline was met: 1200 reads "+ 1,200$". Otherwise the amount
  // stands as FormatN0 writes it.
  widgets::SetLabel(ContractMoneyText, (work.deadline_complete ? "+ " : "") + FormatN0(work.latest_money) + "$");
  PlaySound(kSoundPurchase);
  co_await engine::WaitForSeconds(kEndPanelSeconds);
  SetShown(ContractEndPnl, false);
  const BasePlayer& player = Model().player_info;
  // Tested after the wait, so the tutorial moves on only once the panel has closed, and only if it
  // is at this step by then.
  if (TutorialAt(player, TutorialStep::FinishContract)) {
    if (TutorialManager* tutorial = FindTutorial()) tutorial->GoToNextTutorial();
    Manager().GetContractsState();
  }
}

engine::Routine GameController::CTEND2() {
  SetShown(ContractEndPnl2, true);
  widgets::SetLabel(ContractExpText2, ExperienceGain(Model().work_info.latest_exp));
  PlaySound(kSoundPurchase);
  co_await engine::WaitForSeconds(kEndPanelSeconds);
  SetShown(ContractEndPnl2, false);
}

engine::Routine GameController::CTEND3() {
  SetShown(ContractEndPnl3, true);
  widgets::SetLabel(ContractExpText3, ExperienceGain(Model().work_info.latest_exp));
  PlaySound(kSoundPurchase);
  co_await engine::WaitForSeconds(kEndPanelSeconds);
  SetShown(ContractEndPnl3, false);
}

// Product work has no experience label, which is why Flow gives null for it.
engine::Routine GameController::CTEND4() {
  SetShown(ContractEndPnl4, true);
  PlaySound(kSoundPurchase);
  co_await engine::WaitForSeconds(kEndPanelSeconds);
  SetShown(ContractEndPnl4, false);
}

// These four show a completion panel without touching the work bar, unlike the _end methods.
void GameController::ContractEndedPnl() { StartRoutine(CTEND()); }
void GameController::EduEndedPnl() { StartRoutine(CTEND2()); }
void GameController::ResEndedPnl() { StartRoutine(CTEND3()); }
void GameController::ContractEndedPnl4() { StartRoutine(CTEND4()); }

// ---- skipping ----

void GameController::OpenSkipPanelOfRunningWork() {
  const WorkState& work = Model().work_info;
  // The flags are tested separately, so with no work running no panel opens.
  if (work.is_contract) SkipContract();
  if (work.is_education) SkipEducation();
  if (work.is_project) SkipProject();
  if (work.is_research) SkipResearch();
}

void GameController::OpenSkip(WorkKind kind) {
  const FlowView view = Flow(kind);
  SetShown(view.skip_panel, true);
  // One video skip a game day, and only while a video is loaded.
  // The video's own reasons only: a work runs while its panel is open.
  const bool video = Manager().CanSkipWork(true, 0.0) == Refusal::None;
  // The locker and the button take opposite values of the same answer, asked afresh at each
  // opening.
  SetShown(view.ads_locker, !video);
  if (view.ads_button != nullptr) view.ads_button->SetInteractable(video);
}

// The manager's skip of a work kind.
Refusal GameController::RequestSkip(WorkKind kind, bool for_ads) {
  switch (kind) {
    case WorkKind::Contract:
      return Manager().SkipContract(for_ads);
    case WorkKind::Education:
      return Manager().SkipEducation(for_ads);
    case WorkKind::Research:
      return Manager().SkipResearch(for_ads);
    case WorkKind::Product:
      return Manager().SkipProject(for_ads);
  }
  // Reached only by a value outside the four kinds. With no default in the switch, a compiler can
  // warn when a new kind is not handled.
  return Refusal::UnknownItem;
}

void GameController::SkipWorkForRockets(WorkKind kind) {
  const FlowView view = Flow(kind);
  switch (RequestSkip(kind, false)) {
    case Refusal::None:
      SetShown(view.skip_panel, false);
      PlaySound(kSoundPurchase);
      return;
    // The skip panel stays open, so the player can try again after visiting the bank.
    case Refusal::NotEnoughRockets:
      SetShown(BankUI, true);
      return;
    default:  // a panel left open past the end of its work: nothing to finish, nothing to pay
      SetShown(view.skip_panel, false);
      return;
  }
}

void GameController::SkipWorkByVideo(WorkKind kind) {
  // The answer is not read: the panel closes whether the manager accepts or refuses.
  RequestSkip(kind, true);
  SetShown(Flow(kind).skip_panel, false);
}

void GameController::SkipContract() { OpenSkip(WorkKind::Contract); }
void GameController::SkipEducation() { OpenSkip(WorkKind::Education); }
void GameController::SkipResearch() { OpenSkip(WorkKind::Research); }
void GameController::SkipProject() { OpenSkip(WorkKind::Product); }
void GameController::SkipForRockets() { SkipWorkForRockets(WorkKind::Contract); }
void GameController::SkipEduForRockets() { SkipWorkForRockets(WorkKind::Education); }
void GameController::SkipResearchForRockets() { SkipWorkForRockets(WorkKind::Research); }
void GameController::SkipProjectForRockets() { SkipWorkForRockets(WorkKind::Product); }
void GameController::SkipForAds() { SkipWorkByVideo(WorkKind::Contract); }
void GameController::SkipEduAds() { SkipWorkByVideo(WorkKind::Education); }
void GameController::SkipResearchAds() { SkipWorkByVideo(WorkKind::Research); }
void GameController::SkipProjectAds() { SkipWorkByVideo(WorkKind::Product); }

// ---- research ----

void GameController::ShowResearchUI() {
  // Only one work runs at a time, so the research list opens only when none is running; otherwise
  // the entry leads to the skip panel of the current work.
  if (!Model().work_info.work_started) {
    SetShown(ResearchUI, true);
    return;
  }
  OpenSkipPanelOfRunningWork();
}

void GameController::BuyResearch(int category, int item) {
  switch (Manager().BuyResearch(category, item)) {
    case Refusal::None:
      PlayPurchaseSound();
      SetShown(ResearchUI, false);
      return;
    // For both shortages the research list stays open, and the player sees what is lacking.
    case Refusal::NotEnoughMoney:
      SetShown(BankUI, true);
      return;
    case Refusal::NotEnoughResearchPoints:
      SetShown(NoResPoints, true);
      return;
    default:  // unknown, researched already or a work running: nothing is paid
      return;
  }
}

// ---- new offers ----

void GameController::_newContractsGenerated() {
  // During the tutorial the offers are not marked as seen, so the badge can still appear on a
  // later call.
  if (!Model().work_info.has_new_contracts || Model().player_info.tutorial_launched) return;
  // A list without a second entry gives null and shows no badge, but the offers are marked as seen
  // all the same.
  ShowAndRestart(At(NewLabels, 1));
  Manager().MarkNewContractsSeen();
}

// Searches every root of the scene, since the tutorial need not sit under this object. The first
// match wins; null means no scene or no tutorial, and callers must check for it.
TutorialManager* GameController::FindTutorial() const {
  const engine::Scene* scene = gameObject()->scene();
  if (scene == nullptr) return nullptr;
  for (const auto& root : scene->roots())
    if (TutorialManager* tutorial = root->GetComponentInChildren<TutorialManager>(true)) return tutorial;
  return nullptr;
}

}  // namespace gigsmith
