// The frame of the game scene: start, the per-frame pass, the music, the room props, the team
// chairs, the status indicators, the action button, the level-up notice and the general panels.

#include "scene/game_controller.h"

#include "core/game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/image.h"
#include "scene/closable_panel.h"
#include "scene/scene_util.h"
#include "scene/town/town_controller.h"

namespace gigsmith {

using scene::At;
using scene::IsShown;
using scene::SetShown;
using scene::ShowAndRestart;

GameController::GameController() = default;
GameController::~GameController() = default;

GameManager& GameController::Manager() const { return *GameManager::Instance(); }
const GameModel& GameController::Model() const { return Manager().Model(); }

void GameController::Start() {
  if (GameManager::Instance() == nullptr) return;  // a scene opened without the loader
  _playRandomMusic();
  _setupGameState();
  Manager().SetOnMap(false);

  const WorkState& work = Model().work_info;
  if (work.work_started && work.is_contract) _startContract();
  if (work.work_started && work.is_education) _startEdu();
  if (work.work_started && work.is_research) _startResearch();
  if (work.work_started && work.is_project) _startProject();

  Subscribe();
  _updateTeamChairs();
  UpdateRoomObjects();
}

// The handlers of the built parts of the scene, in the order of the manager's table. The
// investment profile and the product reviews follow when their windows are built.
void GameController::Subscribe() {
  GameManager& m = Manager();
  const auto add = [this](Event& event, void (GameController::*handler)()) {
    subscriptions_.push_back(event.SubscribeScoped(this, handler));
  };
  add(m.OnLevelChanged, &GameController::NewLevelAchieved);
  add(m.OnContractsUpdated, &GameController::_newContractsGenerated);
  add(m.OnContractStarted, &GameController::_startContract);
  add(m.OnContractProcessed, &GameController::_updateContract);
  add(m.OnContractEnded, &GameController::_endContract);
  add(m.OnEducationStarted, &GameController::_startEdu);
  add(m.OnEducationProcess, &GameController::_updateEdu);
  add(m.OnEducationEnded, &GameController::_endEdu);
  add(m.OnDayChanged, &GameController::PlayPurchaseSound);
  add(m.OnResearchStarted, &GameController::_startResearch);
  add(m.OnResearchProcess, &GameController::_updateResearch);
  add(m.OnResearchEnded, &GameController::_endResearch);
  add(m.OnTeamTaked, &GameController::_updateTeamChairs);
  add(m.OnTeamLeaved, &GameController::PlayLeave);
  add(m.OnRoomObjectsChanged, &GameController::UpdateRoomObjects);
  add(m.OnResPointsAdded, &GameController::IdeaAdded);
  add(m.OnProjectStarted, &GameController::_startProject);
  add(m.OnProjectProcess, &GameController::_updatePtoject);
  add(m.OnProjectEnded, &GameController::_endProject);
}

void GameController::OnDestroy() { subscriptions_.clear(); }

void GameController::Update(float) {
  if (GameManager::Instance() == nullptr) return;
  if (!_music_checking) _detectMusicEnds();
  SetShown(PCRepairNoty, Model().room_state.is_damaged);
  UpdateActionButton();
  UpdateStateIndicators();
}

// ---- music ----

void GameController::_playRandomMusic() {
  if (musicClips.empty() || musicSource == nullptr) return;
  // The upper bound is excluded: the last clip never opens the scene (one clip: clip 0).
  current_music = engine::Random::Global().Range(0, static_cast<int>(musicClips.size()) - 1);
  musicSource->clip = musicClips[static_cast<std::size_t>(current_music)];
  musicSource->Play();
}

void GameController::_detectMusicEnds() {
  if (musicSource == nullptr || musicClips.empty() || musicSource->isPlaying() || current_music == -1) return;
  _music_checking = true;
  current_music = (current_music + 1) % static_cast<int>(musicClips.size());
  musicSource->clip = musicClips[static_cast<std::size_t>(current_music)];
  musicSource->Play();
  _music_checking = false;
}

void GameController::PlaySound(int index) { scene::Play(At(sounds, index)); }

// ---- the character, the room and the team ----

void GameController::_setupGameState() {
  int avatar = Model().player_info.avatar;
  // A save may name an avatar the scene does not have; the first one stands in.
  if (avatar < 0 || avatar >= static_cast<int>(Avatars.size())) avatar = 0;
  if (const engine::SpriteRef* portrait = scene::AtValue(Avatars, avatar)) scene::SetSprite(AvatarContainer, *portrait);
  for (std::size_t i = 0; i < player_controllers.size(); ++i)
    SetShown(player_controllers[i], static_cast<int>(i) == avatar);
}

void GameController::UpdateRoomObjects() {
  const GameState& state = Model().game_state;
  for (engine::GameObject* o : boombox_objects) SetShown(o, state.has_boombox);
  for (engine::GameObject* o : lamp_objects) SetShown(o, state.has_lamp);
  for (engine::GameObject* o : posters_objects) SetShown(o, state.has_posters);
  SetShown(cat_object, state.has_kitty);
  SetShown(stickers_objects, state.has_stickers);
  SetShown(vinyl_objects, state.has_vinyl);
}

void GameController::_updateTeamChairs() {
  const auto& members = Model().team.members;
  for (std::size_t i = 0; i < members.size() && i < Chairs.size(); ++i) {
    engine::GameObject* chair = Chairs[i];
    if (chair == nullptr) continue;
    if (!members[i].has_employer) {
      SetShown(chair, false);
      continue;
    }
    SetShown(chair, true);
    for (int k = 0; k < 4; ++k) SetShown(chair->Child("Worker" + std::to_string(k)), k == members[i].skin);
  }
}

void GameController::IdeaAdded() {
  ShowAndRestart(IdeaIcon);
  PlaySound(kSoundIdea);
}

void GameController::PlayPurchaseSound() {
  if (Model().business.has_bar) PlaySound(kSoundPurchase);
}

void GameController::PlayLeave() {
  ShowAndRestart(EmployerLeaved);
  PlaySound(kSoundLeave);
}

// ---- the indicators and the action button ----

void GameController::UpdateActionButton() {
  const BasePlayer& p = Model().player_info;
  if (IsShown(StatsPanel) || !(p.is_chating || p.is_playing || p.is_work || p.is_sleep)) {
    SetShown(ActionButton, false);
    return;
  }
  SetShown(ActionButton, true);
  SetShown(At(ActionLayer, 0), p.is_chating);
  SetShown(At(ActionLayer, 1), p.is_sleep);
  SetShown(At(ActionLayer, 2), p.is_playing);
  SetShown(At(ActionLayer, 3), p.is_work);
}

void GameController::UpdateStateIndicators() {
  if (StatesIndicators.size() < 2) return;
  const BasePlayer& p = Model().player_info;
  const bool no_energizer = p.energizer_time < 1;
  // Sprite 1 marks a need that runs down, sprite 0 one that is kept up.
  const bool falling[5] = {!p.is_chating && !p.is_playing && no_energizer, no_energizer, !p.is_sleep && no_energizer,
                           !p.is_sleep && no_energizer, !p.is_chating && no_energizer};
  for (int i = 0; i < 5; ++i) scene::SetSprite(At(States, i), StatesIndicators[falling[i] ? 1 : 0]);
}

// ---- the level-up notice ----

void GameController::NewLevelAchieved() { StartRoutine(NLVD()); }

engine::Routine GameController::NLVD() {
  SetShown(NewLevelPanel, true);
  PlaySound(kSoundIdea);
  co_await engine::WaitForSeconds(2.0f);
  SetShown(NewLevelPanel, false);
  switch (Model().player_info.level) {
    case 2:
      // The contracts' badge: the tutorial reaches level 2 on its way to the first contract
      // and keeps that badge hidden while it runs, as it does for fresh offers.
      if (!Model().player_info.tutorial_launched) ShowAndRestart(At(NewLabels, 1));
      break;
    case 4:
      ShowAndRestart(At(NewLabels, 0));
      break;
    case 8:
      ShowAndRestart(At(NewLabels, 2));
      ShowAndRestart(At(NewLabels, 3));
      break;
    case 15:
      ShowAndRestart(At(NewLabels, 4));
      break;
    default:
      break;
  }
}

// ---- the general panels ----

void GameController::ToggleStatsPanel() { SetShown(StatsPanel, !IsShown(StatsPanel)); }

void GameController::ShowHeroesHall() { Manager().ShowLeaderboards(); }

void GameController::ShowContracts() {
  if (!Model().work_info.work_started) {
    SetShown(ContractsPanel, true);
    return;
  }
  OpenSkipPanelOfRunningWork();
}

void GameController::DoActionFromBar() {
  const BasePlayer& p = Model().player_info;
  if (p.is_chating) {
    Manager().StopChat();
  } else if (p.is_sleep) {
    Manager().WakeUp();
  } else if (p.is_playing) {
    Manager().StopPlay();
  } else if (p.is_work) {
    SkipContract();  // the contract's skip panel, whatever the kind of work
  }
}

void GameController::CloseTopmostPanel() {
  if (ClosablePanel* panel = ClosablePanel::Topmost()) {
    panel->Close();
    return;
  }
  // No window open: in the town, one step back towards the office.
  if (auto* town = gameObject()->GetComponent<TownController>()) town->StepBack();
}

}  // namespace gigsmith
