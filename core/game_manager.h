#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/career_history.h"
#include "core/game_datas.h"
#include "core/game_event.h"
#include "core/game_model.h"
#include "core/money_ledger.h"
#include "core/refusal.h"
#include "core/settings_model.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "services/services.h"

namespace gigsmith {

class LocalizationManager;
class GameScriptModel;
enum class SpecialEvent;
struct OfflineEarnings;

// The long-lived manager: created with the loader scene, kept across every scene change and
// reached through GameManager::Instance(). It owns the game model, the settings and the
// catalogue, and every rule that changes the model is one of its operations.
//
// One class, many files. Each subsystem declares its operations in its own section below and
// defines them in a file of its folder (the clock in simulation/, contracts in activities/,
// the team in business/...). An operation changes the model first, then saves when its
// trailing `save_game` argument is true, then raises its notification:
//
//   void GameManager::AddMoney(double amount, bool save_game) {
//     game_data.player_info.money = ...;
//     if (save_game) SaveGame();
//     OnMoneyChanged.Raise();
//   }
//
// Operations that buttons or scripts call are bound in Reflect: a subsystem writes
// `static void ReflectXxxOps(engine::TypeBuilder<GameManager>&)` in its section, defines it in
// its file, and adds one call of it to GameManager::Reflect (core/game_manager.cpp).
class GameManager : public engine::Component, public RewardedVideoListener {
 public:
  static constexpr const char* kTypeName = "GameManager";
  static void Reflect(engine::TypeBuilder<GameManager>& type);

  GameManager();
  ~GameManager() override;

  static GameManager* Instance() { return instance; }

  // ======== Lifecycle and files (core/game_manager.cpp, core/save_files.cpp) ========

  static constexpr float kSceneChangeDelay = 1.5f;
  static constexpr const char* kGameDataFile = "/game_datas.wxd";
  static constexpr const char* kSettingsFile = "/game_settings.wxd";
  static constexpr const char* kErrorLogFile = "/game_log.wxd";
  static constexpr const char* kGameScene = "GameScene";

  // Waits 1.5 s of game time, then replaces the open scenes with the named one.
  void LoadGameLevel(std::string name);

  // The text of a file (decoded from Base64 when `encoded`); nothing when it does not exist
  // or, encoded, is not Base64.
  std::optional<std::string> LoadConfigs(const std::string& path, bool encoded);
  // Writes a file atomically (game data and settings keep their previous file as ".bak");
  // false, with an error logged, when it could not be written: the last good file stays.
  bool SaveConfigs(const std::string& path, const std::string& data, bool encoded);
  // Stamps latest_date, writes the game data file, then starts a cloud save. Inside a player
  // action (ActionTransaction) the save is put off to the action's end, so it happens once.
  void SaveGame();
  void SaveSettings();
  // Receives every log message while the manager is enabled; errors, assertions and
  // exceptions replace the error log file with their report.
  void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);

  static bool is_initialized;
  static LocalizationManager* locale;
  static std::string _game_data_path;
  static std::string _game_settings_path;
  static std::string _game_log_path;

  GameServiceConfig game_service_config;
  bool game_service_signed_in = false;
  GameModel game_data;
  // The model as the interface reads it: panels change it only through the manager's actions.
  const GameModel& Model() const { return game_data; }
  // The career's days so far (core/career_history.h), and the money of the day under way.
  const std::vector<HistoryRecord>& History() const;
  const DayLedger& DayMoney() const { return day_ledger_; }
  // Ends the day in the history: one record of the day that ended (simulation/game_clock.cpp).
  void RecordHistoryDay(int day);
  SettingsModel game_settings;
  GameDatas game_database;
  bool WITH_CLOUD = true;
  bool _is_authentication_done = false;
  float states_update_timer = 4.0f;
  int cycles_to_save = 3;
  bool is_saving = false;
  bool ads_is_ready = false;
  std::string ads_action;

  // Configured on the loader scene's manager object: the catalogue documents (asset paths).
  std::string catalogue;
  std::string content;

  // ======== Notifications (core/game_event.h) ========
  // Subscribe with `subscription_ = OnMoneyChanged.SubscribeScoped(this, &CurrencyUI::Refresh)`:
  // the handle unsubscribes when its owner is destroyed.

  Event OnDiamondsChanged;
  Event OnMoneyChanged;
  Event OnExpChanged;
  Event OnLevelChanged;
  Event OnPlayerStateChanged;
  Event OnPlayerPerkChanged;
  Event OnPCDamageChanged;
  Event OnPCDetailsChanged;
  Event OnPCTuneChanged;
  Event OnDayChanged;
  Event OnPlayerSleep;
  Event OnPlayerChating;
  Event OnPlayerPlay;
  Event OnProjectStarted;
  Event OnProjectEnded;
  Event OnProjectProcess;
  Event OnReviewsCompleted;
  Event OnCompanyPurchased;
  Event OnResearchStarted;
  Event OnResearchEnded;
  Event OnResearchProcess;
  Event OnResPointsAdded;
  Event OnEducationStarted;
  Event OnEducationEnded;
  Event OnEducationProcess;
  Event OnTeamUpdated;
  Event OnTeamTaked;
  Event OnTeamLeaved;
  Event OnContractsUpdated;
  Event OnContractStarted;
  Event OnContractEnded;
  Event OnContractProcessed;
  Event OnRoomObjectsChanged;
  Event OnBoomboxChanged;
  Event OnLampChanged;

  // The 35 notifications by name, in declared order (tests, tools).
  struct NamedEvent {
    const char* name;
    Event GameManager::*event;
  };
  static const NamedEvent kEvents[35];

  // ======== Model repair after loading (core/model_repair.cpp) ========

  // The steps that follow every model taken from a file or from the cloud: the 14 seats, the
  // indices checked against the catalogue, the company list, the cat and the posters (raising
  // OnRoomObjectsChanged).
  void AfterModelLoaded();
  // Indices that point outside the catalogue are reset to their defaults, so no scene reads
  // past a list; a company list that does not hold 20 companies is made anew.
  void RepairIndices();

  // ======== Game clock (simulation/game_clock.cpp) ========

  // One frame of the game clock; runs only in "GameScene" while the model is not paused.
  // The time of day advances, or the day ends; then the state tick when it is due; then the
  // trends when they are due (constants in simulation/game_clock.h).
  void UpdateGameTime();
  // The day end: incomes, offers, candidates, the company market, research points, the save,
  // OnDayChanged, then the day's sales of a released product.
  void EndDay();
  // Every 4 s: the needs fall, sleeping, chatting and playing restore them, the team's mood,
  // the periodic save, the fans, and one step of the running work.
  void StateTick();

  // ======== Careers: contracts, courses, research, products (activities/) ========
  // One work runs at a time; they share game_data.work_info. The clock advances the running
  // work once per state tick, by its first kind flag set: contract, education, project, research.

  // Contracts (activities/contracts.cpp). New offers for the day (or the tutorial's single
  // offer at its contract step); saves and raises OnContractsUpdated.
  void GetContractsState();
  // The player has seen that fresh offers came: their "new" label goes (saved).
  void MarkNewContractsSeen();
  // Takes the offer at `contractID`; refused while a work runs or for an index outside the
  // offers (the panel may show offers that a day end has replaced).
  void TakeContract(int contractID);
  // One work tick of the running contract; on the tick after its points are complete it pays
  // (a quarter of the payment is taken instead when finished after the deadline day).
  void ProcessContract();

  // Courses (activities/education.cpp). Buying course `course` of the catalogue's Courses:
  // refused for an unknown course, a level below the course's, a work running, or a price above
  // the money; then it pays, gives the purchase's experience and starts the study.
  static constexpr double kPurchaseExp = 20.0;
  Refusal CanBuyCourse(int course) const;
  Refusal BuyCourse(int course);
  // Starts studying; the caller has checked and taken the price.
  void StartEducation(std::string perk, int adds, int scores_need);
  void ProcessEducation();

  // Research (activities/research.cpp; catalogue lookups in activities/research.h). The caller
  // has checked and taken the money and the points; an item outside the catalogue is refused.
  void AddResearchPoints(int points);
  // Buying research `item` of `category` (0 platforms, 1 genres, 2 technologies, any other the
  // add-ons): refused for an unknown or already researched item, a work running, a price above
  // the money or points above the research points; then it pays both, gives the purchase's
  // experience and starts the research.
  Refusal CanBuyResearch(int category, int item) const;
  Refusal BuyResearch(int category, int item);
  void StartResearch(int category, int item);
  void ProcessResearch();
  // A current "research_complete" quest is reached at once when the whole tree is researched:
  // no research is left to count it (run when a quest begins and after loading).
  void ReachResearchQuestWhenTreeDone();

  // Products (activities/projects.cpp): the design screen hands over the new product record.
  // Refused while a work runs (WorkRunning) or a product is on the market (AlreadyOwned), for a
  // platform, genre, technology or add-on that is not researched or a theme outside the
  // catalogue (UnknownItem), and for a part that does not suit the product type (Unavailable).
  // An empty name is saved as "Unnamed".
  Refusal CanStartProject(const ProjectInfo& project_info) const;
  Refusal StartProject(ProjectInfo project_info);
  void ProcessProject();
  // Closing by hand needs a product on the market (NotOwned); the market closes it itself.
  Refusal CanCloseProject() const;
  Refusal CloseProject();

  static void ReflectCareerOps(engine::TypeBuilder<GameManager>& type);

  // ======== Player simulation (simulation/, quests in core/quest_counter.cpp, achievements in
  // business/achievements.cpp; bound by ReflectPlayerOps in simulation/player_bindings.cpp) ========

  static void ReflectPlayerOps(engine::TypeBuilder<GameManager>& type);

  // Needs and activities (simulation/player_needs.cpp). A need is named "happy", "eat",
  // "sleep", "heal" or "communication"; any other name means "happy" (and counts no quest).
  int GetPlayerState(std::string state_name);
  // Adds to a need and holds it within 0 to 100; a gain counts its quest key by the full value.
  void AddPlayerState(std::string state_name, int add_value, bool save_game);
  // Buying meal `offer` of the catalogue's FridgeOffers (simulation/food.cpp): refused for an
  // unknown meal, a level below the meal's or a price above the money; then it pays and
  // restores food and mood.
  Refusal CanBuyFood(int offer) const;
  Refusal BuyFood(int offer);
  // Creating the character (simulation/character.cpp): refused while a character exists, for
  // an empty name or an avatar outside the catalogue's; then it writes the player, the
  // starting money and rockets, the room's cat and posters and the class's skills (a class
  // other than 0, 1 or 2 changes no skill), and saves.
  static constexpr double kStartingRockets = 250.0;
  static constexpr double kStartingMoney = 25000.0;
  Refusal CanCreateCharacter(const std::string& name, int avatar) const;
  Refusal CreateCharacter(const std::string& name, int avatar, int player_class);
  // Finishing tutorial step `step` (core/tutorial_steps.cpp): refused unless the tutorial
  // runs at that step, and at the computer step until a case and a monitor are owned; then
  // it pays the step's reward, moves to the next step (ending the tutorial after the last)
  // and saves.
  Refusal CanCompleteTutorialStep(int step) const;
  Refusal CompleteTutorialStep(int step);
  // 2 good, 1 fair, 0 poor: the first need below 80 decides (above 40 fair, else poor).
  int GetGeneralPlayerState();
  // Starting an activity clears the others and work (refused, with nothing raised, when its
  // need is full); stopping one resumes work when a work runs on an intact computer.
  void GoToSleep();
  // The player is on the town map (no work advances there) or back in the office; not saved.
  void SetOnMap(bool on_map);
  void WakeUp();
  void GoToChat();
  void StopChat();
  void GoToPlay();
  void StopPlay();

  // Currencies, experience and levels (simulation/currencies.cpp). Callers check prices; a
  // currency never falls below 0. The cat doubles money gains, the music box experience gains.
  void AddMoney(double new_currency, bool save_game);
  // AddMoney booked on a line of the day's money (core/money_ledger.h).
  void AddMoneyOn(MoneyLine line, double new_currency, bool save_game) {
    MoneyLineScope scope(*this, line);
    AddMoney(new_currency, save_game);
  }
  void AddDiamonds(double new_currency, bool save_game);
  // At most one level per call; the remainder carries over (level L needs L x 200).
  void AddExp(double new_exp, bool save_game);
  static constexpr double kExpPerLevel = 200.0;
  static double ExpForNextLevel(int level) { return level * kExpPerLevel; }
  double GetMoney();
  double GetDiamonds();
  double GetLevel();

  // Perks (simulation/perks.cpp): the eight skills by name; any other name means "speed".
  int GetPlayerPerk(std::string perk_name);
  void AddPlayerPerk(std::string perk_name, int add_value, bool save_game);

  // Computer and room objects (simulation/room_objects.cpp).
  // Room objects by index: 0 music box, 1 lamp, 2 cat, 3 posters, 4 stickers, 5 vinyl.
  int GetPCState(bool is_power);
  bool GetPCDamageState();
  void SetPCDamageState(bool damage_state, bool save_game);
  // Installs a part (the caller has taken its price) and sums the computer's figures.
  void BuyPCDetail(bool is_monitor, int detail_index, bool save_game);
  // Buying part `detail_index` of the monitors or the cases: refused for an unknown part, one
  // not better than the installed one, a level below the part's, or a price above the money;
  // then it pays, gives the purchase's experience and installs it.
  Refusal CanBuyPCPart(bool is_monitor, int detail_index) const;
  Refusal BuyPCPart(bool is_monitor, int detail_index);
  // One tuning attempt (TunePC) when the money covers its price; the result is the computer's:
  // intact and one level up, or broken.
  Refusal CanTuneComputer() const;
  Refusal TuneComputer();
  // The repair (FixPC) of a broken computer when the money covers its price.
  Refusal CanRepairComputer() const;
  Refusal RepairComputer();
  static double TunePrice(int tune) { return (tune + 1) * 2000.0; }
  static int TuneChance(int tune) { return 100 - 5 * tune; }
  static double RepairPrice(int tune) { return tune * 500.0; }
  // Pays for one attempt and draws 1 to 100 against the chance; a failure breaks the computer.
  bool TunePC(bool save_game);
  void FixPC(bool save_game);
  // Sets the owned flag of a room object; always saves.
  void AddRoomObject(int robj, bool save_game);
  bool GetBoomBox();
  void SetBoomBox(bool new_boombox, bool save_game);
  bool GetLamp();
  void SetLampBox(bool new_lamp, bool save_game);

  // Quests (core/quest_counter.cpp; UpdateQuestCounter is declared below). Pays the current
  // quest's award and moves to the next; refused before the quests begin and at the chain's
  // end, so current_quest never passes the catalogue's last index.
  void CompleteCurrentQuest();

  // Achievements and lifetime counters (business/achievements.cpp). The unlocks are reported
  // with progress 100 every time; the answer is logged to analytics. First run: the tutorial's
  // last step; businessman: a product released, a business bought; trader: a share purchase
  // leaving a quarter or more of the company; growth: an office bought.
  void UnlockFirstRunAchievement();
  void UnlockBusinessmanAchievement();
  void UnlockTraderAchievement();
  void UnlockGrowthAchievement();
  // Adds to the lifetime counter named by a quest key and reports it (business/achievements.h);
  // fed by every UpdateQuestCounter. Other keys do nothing.
  void SetPlayerGlobalStats(std::string state, double value);

  // ======== Chance and time away (simulation/chance_payouts.cpp, simulation/offline_earnings.cpp) ========
  // The scene decides when a bot walks in and how an event ends (simulation/chance_events.h);
  // these pay for it. Each saves once, at its last count.

  // The bot tapped: draws the bonus, pays it with its experience and counts "bonuses_used";
  // returns the drawn amount (what the notice shows, before the cat's doubling).
  double CollectBotBonus();
  // A special event decided: won pays and counts "events_completed" and the event's own key,
  // lost takes money, gives a little experience and counts "events_completed".
  void EndSpecialEvent(SpecialEvent event, bool won);
  // Pays for the time since the last save by the tiers of simulation/offline_earnings.h and
  // saves (so a second call pays only for the time after the first); the tier Hours also
  // brings a running work to its end. Nothing while the tutorial runs, for a clock set back
  // or for a date that does not read (logged as an error).
  OfflineEarnings CollectOfflineEarnings();

  // ======== The town (simulation/town_visit.cpp, business/town_purchases.cpp,
  // simulation/energizer.cpp; bound by ReflectTownOps in business/town_purchases.cpp) ========
  // Prices and offers are the content document's (BarOffers, Businesses, MallItems, TrendReport,
  // Energizers). Each purchase is a query that only checks and an action that asks it, then
  // pays, applies, saves once and notifies.

  static void ReflectTownOps(engine::TypeBuilder<GameManager>& type);
  // At the bar a character at this much sleep or less is too tired to go on: the bar sends
  // them to the energizers instead.
  static constexpr int kTooTiredSleep = 4;

  // Going out stops chatting, playing and sleeping; while on the map no work advances.
  void GoToMap();
  void ReturnFromMap();

  // A bar offer: refused (Unavailable) while too tired, then for the money.
  Refusal CanBuyBarElement(int element) const;
  Refusal BuyBarElement(int element);
  // A business (0 bar, 1 store, 2 consulting): owned once, paid at every day end.
  Refusal CanBuyBusiness(int business) const;
  Refusal BuyBusiness(int business);
  // A room object of the mall, by room object number.
  Refusal CanBuyMallItem(int element) const;
  Refusal BuyMallItem(int element);
  // The trend report copies the market's current trends and ages from the day of purchase.
  Refusal CanBuyConsultingUpdate() const;
  Refusal BuyConsultingUpdate();
  // An energizer, for rockets: every need gains its amount.
  Refusal CanBuyEnergizer(int energizer) const;
  Refusal BuyEnergizer(int energizer);

  // ======== Product market (activities/product_market.cpp) ========

  static void ReflectMarketOps(engine::TypeBuilder<GameManager>& type);
  // At a day change while the product is released: the review on the first call, then the
  // day's sales; the market closes the product on the day its time runs out.
  void UpdateProjectRevenue();
  // Every state tick from level 8: the fans grow or drift, never below 0.
  void UpdateFans();
  // Draws the trends anew; they hold for seven days.
  void UpdateTrands();
  // Campaigns 0 to 2, priced in activities/product_design.h. Refused for another index
  // (UnknownItem) and when the money is short (NotEnoughMoney, a balance equal to the price is
  // enough); advertising needs a product on the market (NotOwned), fan campaigns the fans
  // panel's level (LevelTooLow). `gained` receives the installs or fans the campaign brought.
  Refusal CanPromoteProject(int promote) const;
  Refusal PromoteProject(int promote);
  Refusal PromoteProject(int promote, double& gained);
  Refusal CanPromoteFans(int promote) const;
  Refusal PromoteFans(int promote);
  Refusal PromoteFans(int promote, double& gained);

  // ======== Skipping work (activities/skips.cpp) ========
  // A skip acts on the shared work points, whatever work runs; the work's own tick then
  // finishes it. While no work runs a skip does nothing at all.

  static void ReflectSkipOps(engine::TypeBuilder<GameManager>& type);
  static constexpr double kSkipContractRockets = 25.0;
  static constexpr double kSkipEducationRockets = 100.0;
  static constexpr double kSkipResearchRockets = 100.0;
  static constexpr double kSkipProjectRockets = 200.0;

  // `for_ads` true asks for the rewarded video, whose end completes a quarter of the points;
  // false pays the rockets and completes every point. Refused while no work runs; for rockets
  // when they are short of the price; for a video when none is loaded or today's was watched.
  Refusal CanSkipWork(bool for_ads, double rockets) const;
  Refusal CanSkipContract(bool for_ads) const { return CanSkipWork(for_ads, kSkipContractRockets); }
  Refusal CanSkipEducation(bool for_ads) const { return CanSkipWork(for_ads, kSkipEducationRockets); }
  Refusal CanSkipResearch(bool for_ads) const { return CanSkipWork(for_ads, kSkipResearchRockets); }
  Refusal CanSkipProject(bool for_ads) const { return CanSkipWork(for_ads, kSkipProjectRockets); }
  Refusal SkipContract(bool for_ads);
  Refusal SkipEducation(bool for_ads);
  Refusal SkipResearch(bool for_ads);
  Refusal SkipProject(bool for_ads);
  void CompleteSkipContract(bool is_full_skip);
  void CompleteSkipEducation(bool is_full_skip);
  void CompleteSkipResearch(bool is_full_skip);
  void CompleteSkipProject(bool is_full_skip);
  // A rewarded video watched to its end: the day's video is used and the requested skip done.
  void OnAdsDidFinish(const std::string& placementId, ShowResult showResult) override;
  Refusal SkipWork(bool for_ads, const char* action, double rockets, void (GameManager::*complete)(bool));
  void CompleteSkipWork(bool is_full_skip, Event GameManager::*progress);

  // ======== Team (business/team.cpp) ========

  static void ReflectTeamOps(engine::TypeBuilder<GameManager>& type);
  // Makes 3 or 4 hire candidates from the player's level.
  void GetTeamState();
  // Pays every employee in seat order; one who cannot be paid leaves with probability 4/5.
  void UpdateTeamSalary();
  // Every state tick: employees on duty tire, those on holiday rest.
  void UpdateTeamMood();
  // The seats taken, holiday or not; a hire needs fewer than max_team.
  int OccupiedSeats() const;
  // The player's choices for the team. Hiring the candidate at `current_team_id`: refused for
  // an index outside the candidates (UnknownItem), no seat free in the bought offices
  // (NoFreeSeat) and a purse short of the first salary (NotEnoughMoney).
  Refusal CanTakeTeam(int current_team_id) const;
  Refusal TakeTeam(int current_team_id);
  // The employee at seat `member`: an empty seat or one outside the 14 is UnknownItem. An
  // upgrade costs its update_price (NotEnoughMoney); a holiday is Unavailable for one already
  // on holiday.
  Refusal CanKickOutTeam(int member) const;
  Refusal KickOutTeam(int member);
  Refusal CanGoToHolliday(int member) const;
  Refusal GoToHolliday(int member);
  Refusal CanUpgradeTeam(int member) const;
  Refusal UpgradeTeam(int member);

  // ======== Offices (business/offices.cpp) ========
  // Rooms: 0 the home room, 1 to 4 the offices 0 to 3 (GameState.current_room).

  static void ReflectOfficeOps(engine::TypeBuilder<GameManager>& type);
  static constexpr int kRooms = 5;
  bool OwnsOffice(int office) const;
  // Buying office `office` of the catalogue: refused for an office it does not list
  // (UnknownItem), one already owned (AlreadyOwned), a level below its level_need
  // (LevelTooLow) and a purse short of its price (NotEnoughMoney). The purchase sets the
  // office's flag, moves the player in, adds its seats to max_team and its experience; once kept,
  // it reports the growth achievement (the first office takes the business out of the home room).
  Refusal CanBuyOffice(int office) const;
  Refusal BuyOffice(int office);
  // Moving to room `room`: the home room always, an office once owned (NotOwned), any other
  // number UnknownItem. Kept with the next save, as the camera's place is no progress.
  Refusal CanSwitchOffice(int room) const;
  Refusal SwitchOffice(int room);

  // ======== Companies (business/companies.cpp; the list itself: core/company_list.cpp) ========

  static void ReflectCompanyOps(engine::TypeBuilder<GameManager>& type);
  // Makes the list of 20 companies when `companies.generated` is false; otherwise the day's
  // drift of the market, paying the player's shares.
  void UpdateCompanies();
  // Buying share choice `value` (0: 0.1 %, 1: 1 %, other: 10 %) of the company at position
  // `company`: refused for a position outside the list (UnknownItem), a company already owned
  // outright (AlreadyOwned: nothing is left to buy) and a purse short of the price
  // (NotEnoughMoney).
  Refusal CanBuyCompany(int company, int value) const;
  Refusal BuyCompany(int company, int value);
  // With `full_owned` the companies owned outright; otherwise those of which any share is held.
  int GetOwnedCompaniesNumber(bool full_owned);
  void MoveCompanyMarket();

  // ======== Quests (core/quest_counter.cpp) ========

  // Counts a quest key for the current quest: the amount is `add_counter`, or the target when
  // `max`; the count stops at the target. A gain measured in a double is passed as
  // SaturateToInt(gain) (core/saturate.h). When `save` is true the game is saved, whether or
  // not the key counted.
  void UpdateQuestCounter(std::string quest_type, std::int32_t add_counter, bool max, bool save);

  // ======== Cloud save and sign-in (core/cloud_save.cpp) ========

  static constexpr const char* kSignInResultFile = "/signin_result.wxd";
  static constexpr const char* kCloudSlot = "gigsmith_2";

  void SignIn();
  void LoadFromCloud();
  void SaveToCloud();
  void SavedGameOpened(RequestStatus status, const SavedGame& game);
  // A cloud copy replaces the local model only when its text reads as a model; the local
  // model is first kept beside the game data file as "<name>.before-cloud".
  void SavedGameLoaded(RequestStatus status, const std::vector<std::uint8_t>& data);
  void SavedGameWritten(RequestStatus status, const SavedGame& game);
  std::vector<std::uint8_t> ToBytes() const;
  static std::string FromBytes(const std::vector<std::uint8_t>& bytes);
  void ShowAchievements();
  void ShowLeaderboards();

  // Where the sign-in stands, for the menu: asked and not answered yet, signed in, or failed
  // (sign_in_failure() then says how the service answered).
  enum class SignInState { Asked, SignedIn, Failed };
  SignInState sign_in_state() const;
  SignInStatus sign_in_failure() const { return sign_in_failure_; }
  // The cloud copy is kept: signed in to a service that keeps saved games.
  bool cloud_saves_on() const;

  // ======== Analytics (core/analytics_events.cpp) ========

  void LogAchieveLevelEvent(int level);
  void LogCompleteRegistrationEvent(std::string registrationMethod);
  // The first-run windows of the menu, once closed, are not shown again (core/first_run.cpp).
  void MarkWelcomeShown();
  void MarkPrivacyShown();
  void LogCompleteTutorialEvent(std::string contentData, std::string contentId, bool success);
  void LogSpendCreditsEvent(std::string contentData, std::string contentId, std::string contentType, double totalValue);
  void LogUnlockAchievementEvent(std::string description);
  void LogCharacterSelectedEvent(int character_skin);
  void LogProjectStarted(std::string project_name);
  void LogProjectEnded(std::string project_name);
  void LogWorkStarted(std::string work_id);
  void LogWorkEnded(std::string work_id);
  void LogEduStarted(std::string edu_id);
  void LogEduEnded(std::string edu_id);
  void LogResearchStarted(std::string research_id);
  void LogResearchEnded(std::string research_id);
  void LogAdsBoost();
  void LogRocketBoost();
  void LogDaysInGame(int days);
  void LogQuestComplete(int quest);

  // ======== Rewarded video (the listener; the skips belong to activities/) ========

  static constexpr const char* kRewardedPlacement = "rewardedVideo";
  static constexpr const char* kRewardedVideoGameId = "gigsmith-rewarded";

  void OnAdsReady(const std::string& placementId) override;
  void OnAdsDidStart(const std::string& placementId) override;
  void OnAdsDidError(const std::string& message) override;

  // ======== Local notification ========

  static constexpr const char* kNotificationChannel = "gigsmith2";
  static constexpr const char* kNotificationsPref = "notifications";

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update(float delta_time) override;
  void OnDisable() override;
  void OnDestroy() override;
  // Each return from the background reports the application active again.
  void OnApplicationPause(bool paused) override;

 private:
  friend class ActionTransaction;
  friend class MoneyLineScope;
  engine::Routine LoadLevelAfterDelay(std::string name);
  void LoadCatalogue();
  void InitializeSettings();
  void InitializeLocalization();
  void InitializeQuality();
  void StartAnalytics();
  void ScheduleNotificationOnce();
  void SignInReply(SignInStatus status);
  // Reads a model file: its JSON text, or nothing when it is missing, or corrupt and set
  // aside without a readable backup.
  template <class Record>
  bool ReadModelFile(const std::string& path, Record& model);
  void OpenCloudSlot();
  // The load's reply is in (or its open failed): a save that waited for it goes now.
  void FinishCloudLoad();
  // Wraps a service reply so that it does nothing once this manager is gone.
  template <class F>
  auto WhileAlive(F reply);

  static GameManager* instance;

  std::unique_ptr<GameScriptModel> script_model_;
  engine::LogSubscription log_subscription_;
  bool handling_log_ = false;
  GameService* game_service_ = nullptr;
  Analytics* analytics_ = nullptr;
  RewardedVideo* rewarded_video_ = nullptr;
  std::shared_ptr<GameManager*> alive_ = std::make_shared<GameManager*>(this);
  // Open player actions (ActionTransaction) and whether one of their steps asked for a save.
  int action_depth_ = 0;
  // The day's money by line, booked by AddMoney, and the career's history it goes into.
  DayLedger day_ledger_;
  MoneyLine money_line_ = MoneyLine::Other;
  std::unique_ptr<CareerHistory> history_;
  bool action_save_pending_ = false;
  // Sign-in: answered at all, and how it failed.
  bool sign_in_answered_ = false;
  SignInStatus sign_in_failure_ = SignInStatus::Success;
  // A cloud load is under way; a save asked meanwhile waits for it instead of turning the
  // load's open into a write (which would put this computer's model over the cloud copy).
  bool cloud_load_open_ = false;
  bool cloud_save_waiting_ = false;
};

template <class F>
auto GameManager::WhileAlive(F reply) {
  return [alive = std::weak_ptr<GameManager*>(alive_), reply = std::move(reply)](auto&&... args) {
    if (auto manager = alive.lock()) reply(**manager, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace gigsmith
