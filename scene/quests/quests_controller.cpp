// The quest buttons and the quest window.

#include "scene/quests/quests_controller.h"

#include "core/game_manager.h"
#include "core/tutorial_steps.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene/scene_util.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

using scene::SetShown;

void QuestsController::Reflect(engine::TypeBuilder<QuestsController>& t) {
  t.Field("ActiveQuestBtn", &QuestsController::ActiveQuestBtn)
      .Field("CompleteQuestBtn", &QuestsController::CompleteQuestBtn)
      .Field("QuestPanelUI", &QuestsController::QuestPanelUI)
      .Field("CQHead", &QuestsController::CQHead)
      .Field("CQValue", &QuestsController::CQValue)
      .Field("CQBar", &QuestsController::CQBar)
      .Field("AwardMoneyObj", &QuestsController::AwardMoneyObj)
      .Field("AwardExpObj", &QuestsController::AwardExpObj)
      .Field("AwardRocketObj", &QuestsController::AwardRocketObj)
      .Field("CompleteQuestUI", &QuestsController::CompleteQuestUI)
      .Op("ShowQuestsPanel", &QuestsController::ShowQuestsPanel)
      .Op("CompleteQuest", &QuestsController::CompleteQuest);
}

namespace {
// The current quest of the chain, or null before the chain starts, at its end (the last entry
// is never offered) and for an index a save file holds outside the catalogue.
const QuestItem* CurrentQuest(const GameManager& manager) {
  const int current = manager.Model().quest_state.current_quest;
  const auto& quests = manager.game_database.QuestsDB;
  if (current < 0 || current >= static_cast<int>(quests.size()) - 1) return nullptr;
  return &quests[static_cast<std::size_t>(current)];
}

float QuestFraction(int count, int target) {
  return target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1.0f;
}

// An award line: shown with its text when the award is positive, hidden otherwise.
void ShowAward(engine::GameObject* award, double amount, const std::string& suffix) {
  SetShown(award, amount > 0.0);
  if (award == nullptr || amount <= 0.0) return;
  widgets::SetLabel(award->GetComponentInChildren<engine::Text>(true), "+" + FormatN0(amount) + suffix);
}
}  // namespace

void QuestsController::Update(float) {
  if (Manager() != nullptr) CheckQuestsStatus();
}

void QuestsController::CheckQuestsStatus() {
  const GameModel& model = Manager()->Model();
  const BasePlayer& player = model.player_info;
  if (TutorialBefore(player, TutorialStep::StudyPage)) return;  // the quests page was not confirmed yet
  const QuestItem* quest = CurrentQuest(*Manager());
  if (quest == nullptr) {
    // At the chain's end nothing is left to run or to collect: the buttons go, as they are when
    // the scene opens there, rather than a reward button that pays nothing staying on.
    const int current = model.quest_state.current_quest;
    if (current > 0 && current >= static_cast<int>(Manager()->game_database.QuestsDB.size()) - 1) {
      SetShown(ActiveQuestBtn, false);
      SetShown(CompleteQuestBtn, false);
    }
    return;
  }
  const int count = model.quest_state.cuest_counter;
  if (count >= quest->counter_max) {
    SetShown(ActiveQuestBtn, false);
    SetShown(CompleteQuestBtn, true);
    return;
  }
  SetShown(ActiveQuestBtn, true);
  SetShown(CompleteQuestBtn, false);
  if (ActiveQuestBtn == nullptr) return;
  if (engine::GameObject* progress = ActiveQuestBtn->Child("Progress"))
    scene::SetFill(progress->GetComponent<engine::Image>(), QuestFraction(count, quest->counter_max));
}

void QuestsController::ShowQuestsPanel() {
  GameManager* manager = Manager();
  const QuestItem* quest = manager != nullptr ? CurrentQuest(*manager) : nullptr;
  if (quest == nullptr) return;
  SetShown(QuestPanelUI, true);
  ShowAward(AwardMoneyObj, quest->add_money, "$");
  ShowAward(AwardExpObj, quest->add_exp, "XP");
  ShowAward(AwardRocketObj, quest->add_rockets, "");
  widgets::SetLabel(CQHead, widgets::Tr("QUESTI_" + quest->type));
  const int count = manager->Model().quest_state.cuest_counter;
  widgets::SetLabel(CQValue, FormatN0(count) + " / " + FormatN0(quest->counter_max));
  scene::SetFill(CQBar, QuestFraction(count, quest->counter_max));
}

void QuestsController::CompleteQuest() {
  GameManager* manager = Manager();
  const QuestItem* quest = manager != nullptr ? CurrentQuest(*manager) : nullptr;
  // Pressed twice, or after the chain's end: nothing is paid twice.
  if (quest == nullptr || manager->Model().quest_state.cuest_counter < quest->counter_max) return;
  SetShown(CompleteQuestUI, true);
  manager->CompleteCurrentQuest();
}

}  // namespace gigsmith
