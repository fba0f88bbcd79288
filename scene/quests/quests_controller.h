#pragma once

#include "engine/core/type_registry.h"
#include "scene/controller_feature.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gigsmith {

// The quest buttons and the quest window, a feature on the GameController object: the running
// quest's progress on its button, the complete button once the target is reached, the window
// with the title, the count and the awards, and the completed notice. The chain's rules are the
// manager's (CompleteCurrentQuest).
class QuestsController : public ControllerFeature {
 public:
  static constexpr const char* kTypeName = "QuestsController";
  static void Reflect(engine::TypeBuilder<QuestsController>& type);

  engine::GameObject* ActiveQuestBtn = nullptr;  // with a child "Progress" whose image fills
  engine::GameObject* CompleteQuestBtn = nullptr;
  engine::GameObject* QuestPanelUI = nullptr;
  engine::Text* CQHead = nullptr;
  engine::Text* CQValue = nullptr;
  engine::Image* CQBar = nullptr;
  engine::GameObject* AwardMoneyObj = nullptr;
  engine::GameObject* AwardExpObj = nullptr;
  engine::GameObject* AwardRocketObj = nullptr;
  engine::GameObject* CompleteQuestUI = nullptr;

  void ShowQuestsPanel();
  void CompleteQuest();

 protected:
  void Update(float delta_time) override;

 private:
  void CheckQuestsStatus();
};

}  // namespace gigsmith
