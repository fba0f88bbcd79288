// The player operations that buttons and scripts may call.
#include "core/game_manager.h"

namespace gigsmith {

// Registers GameManager's player operations with the engine's type builder, each under a string
// name, so that buttons and scripts can call them by that name. Needs, currencies, skills, the
// computer, purchases and achievements all go through this one chain.
void GameManager::ReflectPlayerOps(engine::TypeBuilder<GameManager>& type) {
  using M = GameManager;
  // The string is what callers hold and the pointer is what runs: after renaming a method, change
  // the pointer and keep the string, or calls by the old name no longer find it. A pointer must
  // name a single function, so overloading a listed method makes its entry ambiguous without a
  // cast. Checks such as CanBuyFood are not listed; BuyFood makes its own check and returns the
  // refusal.
  type.Op("GetPlayerState", &M::GetPlayerState)
      .Op("AddPlayerState", &M::AddPlayerState)
      .Op("GetGeneralPlayerState", &M::GetGeneralPlayerState)
      .Op("GoToSleep", &M::GoToSleep)
      .Op("SetOnMap", &M::SetOnMap)
      .Op("WakeUp", &M::WakeUp)
      .Op("GoToChat", &M::GoToChat)
      .Op("StopChat", &M::StopChat)
      .Op("GoToPlay", &M::GoToPlay)
      .Op("StopPlay", &M::StopPlay)
      .Op("AddMoney", &M::AddMoney)
      .Op("AddDiamonds", &M::AddDiamonds)
      .Op("AddExp", &M::AddExp)
      .Op("GetMoney", &M::GetMoney)
      .Op("GetDiamonds", &M::GetDiamonds)
      .Op("GetLevel", &M::GetLevel)
      .Op("GetPlayerPerk", &M::GetPlayerPerk)
      .Op("AddPlayerPerk", &M::AddPlayerPerk)
      .Op("GetPCState", &M::GetPCState)
      .Op("GetPCDamageState", &M::GetPCDamageState)
      .Op("SetPCDamageState", &M::SetPCDamageState)
      .Op("BuyPCDetail", &M::BuyPCDetail)
      .Op("BuyPCPart", &M::BuyPCPart)
      .Op("TuneComputer", &M::TuneComputer)
      .Op("RepairComputer", &M::RepairComputer)
      .Op("BuyFood", &M::BuyFood)
      .Op("CreateCharacter", &M::CreateCharacter)
      .Op("CompleteTutorialStep", &M::CompleteTutorialStep)
      .Op("TunePC", &M::TunePC)
      .Op("FixPC", &M::FixPC)
      .Op("AddRoomObject", &M::AddRoomObject)
      .Op("GetBoomBox", &M::GetBoomBox)
      .Op("SetBoomBox", &M::SetBoomBox)
      .Op("GetLamp", &M::GetLamp)
      .Op("SetLampBox", &M::SetLampBox)
      .Op("CompleteCurrentQuest", &M::CompleteCurrentQuest)
      .Op("UnlockFirstRunAchievement", &M::UnlockFirstRunAchievement)
      .Op("UnlockBusinessmanAchievement", &M::UnlockBusinessmanAchievement)
      .Op("UnlockTraderAchievement", &M::UnlockTraderAchievement)
      .Op("UnlockGrowthAchievement", &M::UnlockGrowthAchievement)
      .Op("SetPlayerGlobalStats", &M::SetPlayerGlobalStats);
}

}  // namespace gigsmith
