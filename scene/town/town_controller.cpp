// The town map, its three places and the purchases made there.
#include "scene/town/town_controller.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "core/refusal.h"
#include "core/tutorial_steps.h"
#include "engine/core/log.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/text.h"
#include "scene/game_controller.h"
#include "scene/scene_util.h"
#include "scene/town/energizer_controller.h"
#include "widgets/widget_util.h"

namespace gigsmith {

using scene::IsShown;
using scene::SetShown;
using scene::ShowAndRestart;

void TownController::Reflect(engine::TypeBuilder<TownController>& type) {
  using T = TownController;
  type.Field("Map", &T::Map)
      .Field("MapFader", &T::MapFader)
      .Field("BarUI", &T::BarUI)
      .Field("BarFader", &T::BarFader)
      .Field("MallUI", &T::MallUI)
      .Field("MallFader", &T::MallFader)
      .Field("MallButtons", &T::MallButtons)
      .Field("ConsultUI", &T::ConsultUI)
      .Field("ConsultFader", &T::ConsultFader)
      .Field("ConsultYes", &T::ConsultYes)
      .Field("ConsultNo", &T::ConsultNo)
      .Field("ConsultPlatform", &T::ConsultPlatform)
      .Field("ConsultGenre", &T::ConsultGenre)
      .Field("ConsultTheme", &T::ConsultTheme)
      .Field("ConsultAddon", &T::ConsultAddon)
      .Field("ConsultUpdated", &T::ConsultUpdated)
      .Op("ShowMap", &T::ShowMap)
      .Op("HideMap", &T::HideMap)
      .Op("ShowBar", &T::ShowBar)
      .Op("HideBar", &T::HideBar)
      .Op("ShowMall", &T::ShowMall)
      .Op("HideMall", &T::HideMall)
      .Op("ShowConsulting", &T::ShowConsulting)
      .Op("HideConsulting", &T::HideConsulting)
      .Op("BuyBarElement", &T::BuyBarElement)
      .Op("BuyBusiness", &T::BuyBusiness)
      .Op("BuyStoreElement", &T::BuyStoreElement)
      .Op("UpdateMallButtons", &T::UpdateMallButtons)
      .Op("BuyConsultingUpdate", &T::BuyConsultingUpdate);
}

// Looked up on each call and null when the object has no GameController, so callers check the
// result.
GameController* TownController::SceneController() const { return gameObject()->GetComponent<GameController>(); }

// Null when there is no controller or when the index is outside its sound list; PlaySound and
// StopSound then do nothing.
engine::AudioSource* TownController::SoundAt(int index) const {
  const GameController* scene_controller = SceneController();
  return scene_controller != nullptr ? scene::At(scene_controller->sounds, index) : nullptr;
}

void TownController::PlaySound(int index) const { scene::Play(SoundAt(index)); }

void TownController::StopSound(int index) const {
  if (engine::AudioSource* source = SoundAt(index)) source->Stop();
}

// Only the consulting report needs this subscription, since its labels are filled by FillReport.
void TownController::OnEnable() {
  if (LocalizationManager* locale = LocalizationManager::Instance())
    locale_changed_ = locale->OnLocaleChanged.SubscribeScoped(this, &TownController::RedrawReport);
}

void TownController::OnDisable() { locale_changed_.Reset(); }

// ---- moving between the office, the map and the places ----

void TownController::ShowMap() {
  const GameManager* manager = GameManager::Instance();
  // Checked before anything is touched, so a refused call leaves panels, sounds and the manager's
  // state as they were.
  if (manager == nullptr || TutorialKeepsTownClosed(manager->Model().player_info)) return;
  // Opened again over a place (the keyboard's map key): the place closes, so only one
  // ambience plays.
  ClosePlaces();
  SetShown(Map, true);
  ShowAndRestart(MapFader);
  // The pointer above is const and serves for reading only; moving the player changes the manager,
  // so the instance is fetched again.
  GameManager::Instance()->GoToMap();
  // Stopped whether or not work is running; HideMap starts it again if needed.
  StopSound(kSoundWorkLoop);
  PlaySound(kSoundMap);
}

void TownController::HideMap() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  manager->ReturnFromMap();
  // Back to the office from wherever the player stands in the town.
  ClosePlaces();
  SetShown(Map, false);
  // The loop returns only if the player is still at work, since the work may have ended during the
  // visit to the town.
  if (manager->Model().player_info.is_work) PlaySound(kSoundWorkLoop);
  StopSound(kSoundMap);
}

void TownController::ClosePlaces() {
  // Each place is paired with its own ambience, so closing one cannot leave its sound playing. A
  // new place needs a row here, and a branch in StepBack too.
  const std::pair<engine::GameObject*, int> places[] = {
      {BarUI, kSoundBar}, {MallUI, kSoundMall}, {ConsultUI, kSoundConsulting}};
  for (const auto& [place, sound] : places) {
    // Hidden places are passed over, which makes the call harmless when the player is on the map
    // or in the office.
    if (!IsShown(place)) continue;
    SetShown(place, false);
    StopSound(sound);
  }
}

// Hides the map directly and not through HideMap, which would tell the manager that the player is
// back in the office. Inside a place the player still counts as being in town.
void TownController::EnterPlace(engine::GameObject* place, engine::GameObject* fader, int place_sound) {
  SetShown(Map, false);
  StopSound(kSoundMap);
  PlaySound(place_sound);
  SetShown(place, true);
  ShowAndRestart(fader);
}

// The reverse of EnterPlace. The manager is not told, because for it the player never left the
// map.
void TownController::BackToMap(engine::GameObject* place, int place_sound) {
  SetShown(place, false);
  SetShown(Map, true);
  ShowAndRestart(MapFader);
  PlaySound(kSoundMap);
  StopSound(place_sound);
}

// Goes up one level per call, and the places are tested before the map. From the bar, the first
// call shows the map, the second returns to the office and the third gives false, so the caller
// can use the key for something else.
bool TownController::StepBack() {
  if (IsShown(BarUI)) {
    HideBar();
  } else if (IsShown(MallUI)) {
    HideMall();
  } else if (IsShown(ConsultUI)) {
    HideConsulting();
  } else if (IsShown(Map)) {
    HideMap();
  } else {
    return false;
  }
  return true;
}

void TownController::ShowBar() { EnterPlace(BarUI, BarFader, kSoundBar); }
void TownController::HideBar() { BackToMap(BarUI, kSoundBar); }

void TownController::ShowMall() {
  EnterPlace(MallUI, MallFader, kSoundMall);
  // Done on every opening, so things bought earlier lose their buttons.
  UpdateMallButtons();
}
void TownController::HideMall() { BackToMap(MallUI, kSoundMall); }

void TownController::ShowConsulting() {
  EnterPlace(ConsultUI, ConsultFader, kSoundConsulting);
  FillReport(true);
}
void TownController::HideConsulting() { BackToMap(ConsultUI, kSoundConsulting); }

// ---- purchases ----

bool TownController::Answer(Refusal refusal) {
  GameController* scene_controller = SceneController();
  // The result tells the caller whether its own display needs refreshing: BuyStoreElement then
  // updates the buttons, and BuyConsultingUpdate the report.
  switch (refusal) {
    case Refusal::None:
      PlaySound(kSoundPurchase);
      if (scene_controller != nullptr) ShowAndRestart(scene_controller->PurchasedPanel);
      return true;
    // The place stays open while the bank shows.
    case Refusal::NotEnoughMoney:
      if (scene_controller != nullptr) SetShown(scene_controller->BankUI, true);
      return false;
    default:
      // Owned things have no button to press; a script may still ask.
      engine::Log::Warning(std::string("Покупка в городе отклонена: ") + RefusalName(refusal));
      return false;
  }
}

void TownController::BuyBarElement(int element) {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const Refusal refusal = manager->BuyBarElement(element);
  // Caught before Answer, which would only log this refusal.
  if (refusal == Refusal::Unavailable) {
    // Too tired for a night out: the energizers instead.
    if (auto* energizer = gameObject()->GetComponent<EnergizerController>()) energizer->ShowEnergizerPanel();
    return;
  }
  Answer(refusal);
}

void TownController::BuyBusiness(int business) {
  // The answer is not needed here: BusinessUpdater polls ownership and redraws the button itself.
  if (GameManager* manager = GameManager::Instance()) Answer(manager->BuyBusiness(business));
}

void TownController::BuyStoreElement(int element) {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  // A refused purchase changes no ownership, so the buttons are left alone.
  if (Answer(manager->BuyMallItem(element))) UpdateMallButtons();
}

void TownController::UpdateMallButtons() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const GameState& owned = manager->Model().game_state;
  // The order is the room object number and must match MallButtons: has_kitty is flags[2] and
  // hides MallButtons[2]. If that list is shorter, At gives null and the entry is skipped.
  const bool flags[] = {owned.has_boombox, owned.has_lamp,     owned.has_kitty,
                        owned.has_posters, owned.has_stickers, owned.has_vinyl};
  // An object not owned keeps its button as it is.
  for (int i = 0; i < static_cast<int>(std::size(flags)); ++i)
    if (flags[i]) SetShown(scene::At(MallButtons, i), false);
}

void TownController::BuyConsultingUpdate() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  // Passing false goes straight to the report, which replaces the notice if this was the first
  // purchase.
  if (Answer(manager->BuyConsultingUpdate())) FillReport(false);
}

namespace {

// The name of a research item as the report shows it; a save may hold an index the catalogue
// does not have, which shows nothing rather than a stray entry.
const ResearchDetail* Item(const std::vector<ResearchDetail>& list, int index) { return scene::AtValue(list, index); }

}  // namespace

void TownController::RedrawReport() {
  // A hidden report can wait, as ShowConsulting fills it on each opening.
  if (IsShown(ConsultUI)) FillReport(true);
}

void TownController::FillReport(bool opening) {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const TrandInfo& report = manager->Model().trands.my;
  // An update_day of -1 means that no report was bought. The test applies only when opening; after
  // a purchase the report is shown regardless.
  if (opening && report.update_day == -1) {
    SetShown(ConsultNo, true);
    SetShown(ConsultYes, false);
    return;
  }
  SetShown(ConsultNo, false);
  SetShown(ConsultYes, true);
  const GameDatas& catalogue = manager->game_database;
  // Each index comes from the save and is looked up in its own list; one out of range gives null
  // and a blank label, and the other labels are still filled.
  const ResearchDetail* platform = Item(catalogue.Platforms, report.popular_platform);
  const ResearchDetail* genre = Item(catalogue.Genres, report.popular_genre);
  const ResearchDetail* addon = Item(catalogue.Other, report.popular_addon);
  // Platforms are names of their own; genres and add-ons are keys of the language tables.
  widgets::SetLabel(ConsultPlatform, platform != nullptr ? platform->Name : std::string());
  widgets::SetLabel(ConsultGenre, genre != nullptr ? widgets::Tr(genre->Name) : std::string());
  // The entry itself is not used, only whether it exists, because the key is built from the
  // number: theme 12 reads "THEMES_PRJ12".
  const bool known_theme = scene::AtValue(catalogue.Themes, report.popular_theme) != nullptr;
  widgets::SetLabel(ConsultTheme, known_theme ? widgets::Tr("THEMES_PRJ" + std::to_string(report.popular_theme)) : "");
  widgets::SetLabel(ConsultAddon, addon != nullptr ? widgets::Tr(addon->Name) : std::string());
  // A report dated after today (a save from elsewhere) reads as new, never as a negative age.
  const int age = std::max(0, manager->Model().player_info.day_number - report.update_day);
  // On day 45 a report of day 40 has age 5, and one dated day 50 gives max(0, -5), so 0. No spaces
  // are added around the number, so the two translated pieces have to bring their own.
  widgets::SetLabel(ConsultUpdated, widgets::Tr("CONSULT_SUB0") + std::to_string(age) + widgets::Tr("CONSULT_SUB1"));
}

}  // namespace gigsmith
