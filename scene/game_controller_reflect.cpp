// The scene fields and the button operations of every section of GameController.

#include "engine/ui/animator.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene/game_controller.h"

namespace gigsmith {

namespace {
using T = GameController;

// Each entry pairs the name the scene uses with a member pointer, and nothing ties the two
// together: swapping the pointers of two members of the same type, such as cat_object and
// vinyl_objects, still compiles and puts one prop in the other's place. The helper is a free
// function outside the class, so it can name public members only; a field or operation has to stay
// public to be listed here.
void ReflectFrame(engine::TypeBuilder<T>& t) {
  // current_music and _music_checking are public as well but have no entry: they are run-time
  // state that starts from the initialisers in the class, not something the scene sets.
  t.Field("musicSource", &T::musicSource)
      .Field("musicClips", &T::musicClips)
      .Field("sounds", &T::sounds)
      .Field("player_controllers", &T::player_controllers)
      .Field("AvatarContainer", &T::AvatarContainer)
      .Field("Avatars", &T::Avatars)
      .Field("boombox_objects", &T::boombox_objects)
      .Field("lamp_objects", &T::lamp_objects)
      .Field("posters_objects", &T::posters_objects)
      .Field("cat_object", &T::cat_object)
      .Field("stickers_objects", &T::stickers_objects)
      .Field("vinyl_objects", &T::vinyl_objects)
      .Field("Chairs", &T::Chairs)
      .Field("PCRepairNoty", &T::PCRepairNoty)
      .Field("StatsPanel", &T::StatsPanel)
      .Field("ActionButton", &T::ActionButton)
      .Field("ActionLayer", &T::ActionLayer)
      .Field("States", &T::States)
      .Field("StatesIndicators", &T::StatesIndicators)
      .Field("IdeaIcon", &T::IdeaIcon)
      .Field("NewLevelPanel", &T::NewLevelPanel)
      .Field("NewLabels", &T::NewLabels)
      .Field("ContractsPanel", &T::ContractsPanel)
      .Field("EmployerLeaved", &T::EmployerLeaved)
      .Field("BankUI", &T::BankUI)
      .Field("PurchasedPanel", &T::PurchasedPanel)
      .Op("ToggleStatsPanel", &T::ToggleStatsPanel)
      .Op("ShowHeroesHall", &T::ShowHeroesHall)
      .Op("ShowContracts", &T::ShowContracts)
      .Op("DoActionFromBar", &T::DoActionFromBar)
      .Op("NewLevelAchieved", &T::NewLevelAchieved)
      .Op("CloseTopmostPanel", &T::CloseTopmostPanel);
}

// The bar, animator, text, burst, end panel and skip panel of each work kind are separate fields,
// not lists, so a further kind needs its own entry in each of these groups as well as a WorkKind
// value. Not every group has four members: there are two icons, WorkIcon and PWorkIcon, and three
// ContractExpText fields, so code that treats the kinds alike has to allow for an absent one.
void ReflectWorkFlows(engine::TypeBuilder<T>& t) {
  // CompanyLogos also has a reader outside this class: InvestProfileItem indexes it by a company's
  // logo number, so the order of the sprites in the scene matters. BuyResearch is the one
  // operation of this section with parameters, so whatever calls it has to supply both the
  // category and the item.
  t.Field("WorkBar", &T::WorkBar)
      .Field("EduBar", &T::EduBar)
      .Field("ResBar", &T::ResBar)
      .Field("PWorkBar", &T::PWorkBar)
      .Field("WorkProgress", &T::WorkProgress)
      .Field("EduProgress", &T::EduProgress)
      .Field("ResProgress", &T::ResProgress)
      .Field("PWorkProgress", &T::PWorkProgress)
      .Field("WorkText", &T::WorkText)
      .Field("EduText", &T::EduText)
      .Field("ResText", &T::ResText)
      .Field("PWorkText", &T::PWorkText)
      .Field("WorkIcon", &T::WorkIcon)
      .Field("PWorkIcon", &T::PWorkIcon)
      .Field("StarsBoomUI", &T::StarsBoomUI)
      .Field("StarsBoomUI2", &T::StarsBoomUI2)
      .Field("StarsBoomUI3", &T::StarsBoomUI3)
      .Field("StarsBoomUI4", &T::StarsBoomUI4)
      .Field("ContractEndPnl", &T::ContractEndPnl)
      .Field("ContractEndPnl2", &T::ContractEndPnl2)
      .Field("ContractEndPnl3", &T::ContractEndPnl3)
      .Field("ContractEndPnl4", &T::ContractEndPnl4)
      .Field("ContractExpText", &T::ContractExpText)
      .Field("ContractExpText2", &T::ContractExpText2)
      .Field("ContractExpText3", &T::ContractExpText3)
      .Field("SkipContractUI", &T::SkipContractUI)
      .Field("SkipContractUI2", &T::SkipContractUI2)
      .Field("SkipContractUI3", &T::SkipContractUI3)
      .Field("SkipContractUI4", &T::SkipContractUI4)
      .Field("SkipForAdsBtn", &T::SkipForAdsBtn)
      .Field("SkipForAdsBtn2", &T::SkipForAdsBtn2)
      .Field("SkipForAdsBtn3", &T::SkipForAdsBtn3)
      .Field("SkipForAdsBtn4", &T::SkipForAdsBtn4)
      .Field("SkipAdsLocker", &T::SkipAdsLocker)
      .Field("SkipAdsLocker2", &T::SkipAdsLocker2)
      .Field("SkipAdsLocker3", &T::SkipAdsLocker3)
      .Field("SkipAdsLocker4", &T::SkipAdsLocker4)
      .Field("ContractEndImage", &T::ContractEndImage)
      .Field("ContractEndIcons", &T::ContractEndIcons)
      .Field("ContractDescText", &T::ContractDescText)
      .Field("ContractMoneyText", &T::ContractMoneyText)
      .Field("WorkHintUI", &T::WorkHintUI)
      .Field("ResearchUI", &T::ResearchUI)
      .Field("NoResPoints", &T::NoResPoints)
      .Field("CompanyLogos", &T::CompanyLogos)
      .Op("SkipContract", &T::SkipContract)
      .Op("SkipEducation", &T::SkipEducation)
      .Op("SkipResearch", &T::SkipResearch)
      .Op("SkipProject", &T::SkipProject)
      .Op("SkipForRockets", &T::SkipForRockets)
      .Op("SkipEduForRockets", &T::SkipEduForRockets)
      .Op("SkipResearchForRockets", &T::SkipResearchForRockets)
      .Op("SkipProjectForRockets", &T::SkipProjectForRockets)
      .Op("SkipForAds", &T::SkipForAds)
      .Op("SkipEduAds", &T::SkipEduAds)
      .Op("SkipResearchAds", &T::SkipResearchAds)
      .Op("SkipProjectAds", &T::SkipProjectAds)
      .Op("ContractEndedPnl", &T::ContractEndedPnl)
      .Op("EduEndedPnl", &T::EduEndedPnl)
      .Op("ResEndedPnl", &T::ResEndedPnl)
      .Op("ContractEndedPnl4", &T::ContractEndedPnl4)
      .Op("ShowResearchUI", &T::ShowResearchUI)
      .Op("BuyResearch", &T::BuyResearch);
}

// The five ShowPC operations and ShowTunePCResult override ComputerWindows, so they are reached by
// name through these entries and by virtual call through that base. A change to one of their
// signatures has to suit both routes.
void ReflectComputerPanels(engine::TypeBuilder<T>& t) {
  // Spellings such as PCFIxPrice and ShowPCChating are part of the agreement with the scene;
  // changing the string here alone would leave the scene's entry without a match.
  t.Field("PCStore", &T::PCStore)
      .Field("PCLearn", &T::PCLearn)
      .Field("PCFix", &T::PCFix)
      .Field("PCFIxPrice", &T::PCFIxPrice)
      .Field("RepairUI", &T::RepairUI)
      .Field("TuneSuccessUI", &T::TuneSuccessUI)
      .Field("TuneFailUI", &T::TuneFailUI)
      .Op("ShowPCUpgrade", &T::ShowPCUpgrade)
      .Op("ShowPCChating", &T::ShowPCChating)
      .Op("ShowPCGames", &T::ShowPCGames)
      .Op("ShowPCEducation", &T::ShowPCEducation)
      .Op("ShowPCFix", &T::ShowPCFix)
      .Op("RepairPC", &T::RepairPC)
      .Op("RepairEnded", &T::RepairEnded)
      .Op("ShowTunePCResult", &T::ShowTunePCResult);
}
}  // namespace

// The three helpers fill the same builder, so the sections share one set of names and a new entry
// must not reuse a name from another section. Operations such as the AddEmployer that
// EmployerPlaceUI calls have no entry here, because the feature component that declares them
// answers for them.
void GameController::Reflect(engine::TypeBuilder<GameController>& type) {
  ReflectFrame(type);
  ReflectWorkFlows(type);
  ReflectComputerPanels(type);
}

}  // namespace gigsmith
