#include "core/game_manager.h"

namespace gigsmith {

// The career operations that buttons and scenario scripts call. StartProject takes a whole
// product record and is called by the design screen directly.
void GameManager::ReflectCareerOps(engine::TypeBuilder<GameManager>& type) {
  type.Op("GetContractsState", &GameManager::GetContractsState)
      .Op("TakeContract", &GameManager::TakeContract)
      .Op("ProcessContract", &GameManager::ProcessContract)
      .Op("BuyCourse", &GameManager::BuyCourse)
      .Op("StartEducation", &GameManager::StartEducation)
      .Op("ProcessEducation", &GameManager::ProcessEducation)
      .Op("AddResearchPoints", &GameManager::AddResearchPoints)
      .Op("BuyResearch", &GameManager::BuyResearch)
      .Op("StartResearch", &GameManager::StartResearch)
      .Op("ProcessResearch", &GameManager::ProcessResearch)
      .Op("ProcessProject", &GameManager::ProcessProject)
      .Op("CloseProject", &GameManager::CloseProject);
}

}  // namespace gigsmith
