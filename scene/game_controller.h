#pragma once

#include <string>
#include <vector>

#include "core/game_event.h"
#include "core/game_model.h"
#include "core/refusal.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "widgets/scene_services.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine

namespace gigsmith {

class GameManager;
class TutorialManager;

// The game scene's controller: the glue between the manager's model and the office's
// interface. It holds references to the scene's panels, labels, images, buttons, room props and
// audio sources (all set in GameScene.xml; the code never creates them), follows the manager's
// notifications, polls the model once a frame for what has no notification, and its operations
// are bound to the scene's buttons. It owns no rule: every change goes through the manager.
//
// The object the scene and scripts name "GameController" routes: each feature of the scene is a
// component of its own beside this one (a ControllerFeature, scene/controller_feature.h: the
// quests in scene/quests/, and each later feature in its folder), and an operation bound or
// called on the object is found on whichever of them declares it.
//
// This class, several files, a section per topic:
//   the frame                        scene/game_controller.cpp
//   work progress flows              scene/work_flows.cpp
//   computer service panels          scene/computer_panels.cpp
//   the bindings of all sections     scene/game_controller_reflect.cpp
class GameController : public ComputerWindows {
 public:
  static constexpr const char* kTypeName = "GameController";
  static void Reflect(engine::TypeBuilder<GameController>& type);

  GameController();
  ~GameController() override;

  // Indices into `sounds`; the other entries are spares the code never plays.
  static constexpr int kSoundPurchase = 2;
  static constexpr int kSoundIdea = 3;
  static constexpr int kSoundWorkLoop = 4;
  static constexpr int kSoundWorkStep = 5;
  static constexpr int kSoundUpgrade = 9;
  static constexpr int kSoundTuneFail = 10;
  static constexpr int kSoundLeave = 14;

  // ======== The frame (scene/game_controller.cpp) ========

  engine::AudioSource* musicSource = nullptr;
  std::vector<engine::SoundRef> musicClips;
  std::vector<engine::AudioSource*> sounds;
  // The track in `musicSource`; -1 until the first one is chosen.
  int current_music = -1;
  bool _music_checking = false;

  std::vector<engine::GameObject*> player_controllers;  // one figure per avatar
  engine::Image* AvatarContainer = nullptr;
  std::vector<engine::SpriteRef> Avatars;

  std::vector<engine::GameObject*> boombox_objects;
  std::vector<engine::GameObject*> lamp_objects;
  std::vector<engine::GameObject*> posters_objects;
  engine::GameObject* cat_object = nullptr;
  engine::GameObject* stickers_objects = nullptr;
  engine::GameObject* vinyl_objects = nullptr;
  // One work place per team seat, each with the children "Worker0" to "Worker3".
  std::vector<engine::GameObject*> Chairs;

  engine::GameObject* PCRepairNoty = nullptr;
  engine::GameObject* StatsPanel = nullptr;
  engine::GameObject* ActionButton = nullptr;
  std::vector<engine::GameObject*> ActionLayer;  // 0 chatting, 1 sleeping, 2 playing, 3 working
  std::vector<engine::Image*> States;
  std::vector<engine::SpriteRef> StatesIndicators;
  engine::GameObject* IdeaIcon = nullptr;
  engine::GameObject* NewLevelPanel = nullptr;
  std::vector<engine::GameObject*> NewLabels;  // the "new" badges of the menu buttons
  engine::GameObject* ContractsPanel = nullptr;
  engine::GameObject* EmployerLeaved = nullptr;
  engine::GameObject* BankUI = nullptr;
  engine::GameObject* PurchasedPanel = nullptr;

  void ToggleStatsPanel();
  void ShowHeroesHall();
  void ShowContracts();
  // Ends the current activity; during work it opens the contract's skip panel.
  void DoActionFromBar();
  void NewLevelAchieved();
  // Escape: hides the open panel that was opened last; with none open, steps back in the town.
  void CloseTopmostPanel();

  // ======== Work progress flows (scene/work_flows.cpp) ========
  // Four kinds of work share one work state; each has a bar, a burst at every step, a
  // completion panel shown for 5 s and a skip panel.

  enum class WorkKind { Contract, Education, Research, Product };
  static constexpr float kEndPanelSeconds = 5.0f;
  static constexpr float kStepFractionCap = 0.95f;  // the bar never looks full while work runs

  engine::GameObject* WorkBar = nullptr;
  engine::GameObject* EduBar = nullptr;
  engine::GameObject* ResBar = nullptr;
  engine::GameObject* PWorkBar = nullptr;
  engine::Animator* WorkProgress = nullptr;
  engine::Animator* EduProgress = nullptr;
  engine::Animator* ResProgress = nullptr;
  engine::Animator* PWorkProgress = nullptr;
  engine::Text* WorkText = nullptr;
  engine::Text* EduText = nullptr;
  engine::Text* ResText = nullptr;
  engine::Text* PWorkText = nullptr;
  engine::Image* WorkIcon = nullptr;
  engine::Image* PWorkIcon = nullptr;
  engine::GameObject* StarsBoomUI = nullptr;
  engine::GameObject* StarsBoomUI2 = nullptr;
  engine::GameObject* StarsBoomUI3 = nullptr;
  engine::GameObject* StarsBoomUI4 = nullptr;
  engine::GameObject* ContractEndPnl = nullptr;
  engine::GameObject* ContractEndPnl2 = nullptr;
  engine::GameObject* ContractEndPnl3 = nullptr;
  engine::GameObject* ContractEndPnl4 = nullptr;
  engine::Text* ContractExpText = nullptr;
  engine::Text* ContractExpText2 = nullptr;
  engine::Text* ContractExpText3 = nullptr;
  engine::GameObject* SkipContractUI = nullptr;
  engine::GameObject* SkipContractUI2 = nullptr;
  engine::GameObject* SkipContractUI3 = nullptr;
  engine::GameObject* SkipContractUI4 = nullptr;
  engine::Button* SkipForAdsBtn = nullptr;
  engine::Button* SkipForAdsBtn2 = nullptr;
  engine::Button* SkipForAdsBtn3 = nullptr;
  engine::Button* SkipForAdsBtn4 = nullptr;
  engine::GameObject* SkipAdsLocker = nullptr;
  engine::GameObject* SkipAdsLocker2 = nullptr;
  engine::GameObject* SkipAdsLocker3 = nullptr;
  engine::GameObject* SkipAdsLocker4 = nullptr;

  engine::Image* ContractEndImage = nullptr;
  std::vector<engine::SpriteRef> ContractEndIcons;  // 0 in time, 1 late
  engine::Text* ContractDescText = nullptr;
  engine::Text* ContractMoneyText = nullptr;
  engine::GameObject* WorkHintUI = nullptr;
  engine::GameObject* ResearchUI = nullptr;
  engine::GameObject* NoResPoints = nullptr;
  std::vector<engine::SpriteRef> CompanyLogos;

  void SkipContract();
  void SkipEducation();
  void SkipResearch();
  void SkipProject();
  void SkipForRockets();
  void SkipEduForRockets();
  void SkipResearchForRockets();
  void SkipProjectForRockets();
  void SkipForAds();
  void SkipEduAds();
  void SkipResearchAds();
  void SkipProjectAds();
  void ContractEndedPnl();
  void EduEndedPnl();
  void ResEndedPnl();
  void ContractEndedPnl4();
  void ShowResearchUI();
  void BuyResearch(int category, int item);

  // The share of the running work that is done: 0 when nothing runs or the total is not
  // positive, at most 1.
  static float WorkFraction(const WorkState& work);

  // ======== Computer service panels (scene/computer_panels.cpp) ========

  static constexpr float kNoticeSeconds = 2.0f;

  engine::GameObject* PCStore = nullptr;
  engine::GameObject* PCLearn = nullptr;
  engine::GameObject* PCFix = nullptr;
  engine::Text* PCFIxPrice = nullptr;
  engine::GameObject* RepairUI = nullptr;
  engine::GameObject* TuneSuccessUI = nullptr;
  engine::GameObject* TuneFailUI = nullptr;

  void ShowPCUpgrade() override;
  void ShowPCChating() override;
  void ShowPCGames() override;
  void ShowPCEducation() override;
  void ShowPCFix() override;
  void RepairPC();
  void RepairEnded();
  void ShowTunePCResult(bool success) override;

 protected:
  void Start() override;
  void Update(float delta_time) override;
  void OnDestroy() override;

 private:
  // ---- the frame ----
  void _playRandomMusic();
  void _detectMusicEnds();
  void _setupGameState();
  void UpdateRoomObjects();
  void _updateTeamChairs();
  void IdeaAdded();
  void PlayPurchaseSound();
  void PlayLeave();
  void UpdateActionButton();
  void UpdateStateIndicators();
  engine::Routine NLVD();
  void Subscribe();
  void PlaySound(int index);

  // ---- work progress flows ----
  struct FlowView;
  FlowView Flow(WorkKind kind);
  void OpenSkipPanelOfRunningWork();
  void StartFlow(WorkKind kind);
  void StepFlow(WorkKind kind);
  void OpenSkip(WorkKind kind);
  void SkipWorkForRockets(WorkKind kind);
  Refusal RequestSkip(WorkKind kind, bool for_ads);
  void SkipWorkByVideo(WorkKind kind);
  void _startContract();
  void _updateContract();
  void _endContract();
  void _startEdu();
  void _updateEdu();
  void _endEdu();
  void _startResearch();
  void _updateResearch();
  void _endResearch();
  void _startProject();
  void _updatePtoject();
  void _endProject();
  void _newContractsGenerated();
  engine::Routine CTEND();
  engine::Routine CTEND2();
  engine::Routine CTEND3();
  engine::Routine CTEND4();

  // ---- computer service panels ----
  engine::Routine RPREND();
  engine::Routine TPPR(bool success);

  // The scene's tutorial driver, wherever the scene placed it.
  TutorialManager* FindTutorial() const;
  GameManager& Manager() const;
  const GameModel& Model() const;

  std::vector<EventSubscription> subscriptions_;
};

}  // namespace gigsmith
