// A whole career played headless on the game's own rules and catalogue by a sensible player:
// the manager runs in a scene named "GameScene" so each engine frame runs its clock, the
// office's surprises run on the game's own RandomEventsController, and the player acts between
// frames through the actions only (the same calls the panels make). It plays until the quest
// chain has ended and the company is whole (or a cap of days), printing one line per day end
// and then the days of the milestones.
//
//   career [--seed N] [--days N] [--class 0|1|2] [--quiet] [--assets DIR]
//
// --assets reads catalogue.json and content.json from DIR instead of assets/catalogue/, to try a
// change of the content before making it.
//
// The whole company: all four offices (the 14 seats), every seat taken, the three businesses
// (bar, shop, consulting) and a controlling share (more than half) of one listed company.
//
// The exit status is 2 when an invariant of the rules broke (money or rockets below 0, a need
// outside 0 to 100, a skill below 0, not 14 seats, more employees than seats, the quest index
// outside the catalogue), 1 when the cap of days came first, 0 otherwise.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "activities/product_design.h"
#include "activities/research.h"
#include "activities/work_rules.h"
#include "business/company_shares.h"
#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "core/tutorial_steps.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/ui/collider_2d.h"
#include "scene/events/bot_tap_area.h"
#include "scene/events/random_events_controller.h"

namespace {

namespace fs = std::filesystem;
using namespace gigsmith;

const fs::path kSource = GIGSMITH_SOURCE_DIR;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kDaySeconds = 240.0;
// The player looks at the game twice a second; taps in a race come at their own pace.
constexpr float kThinkInterval = 0.5f;
// A tapped bot: the player reacts within about a second.
constexpr float kBotReaction = 1.0f;

// Catalogue numbers the player refers to.
constexpr int kHealDrink = 3;
constexpr int kSmallEnergizer = 2;
constexpr int kFullEnergizer = 0;
constexpr int kShareSmall = 0, kShareMid = 1, kShareLarge = 2;
constexpr int kRoomObjects = 6;

const char* const kMilestoneOrder[] = {"first product released",
                                       "first product scoring 50+",
                                       "first product scoring 70+",
                                       "level 5",
                                       "level 8",
                                       "level 12",
                                       "level 20",
                                       "level 25",
                                       "first business",
                                       "first office",
                                       "first hire",
                                       "first share",
                                       "shop",
                                       "consulting firm",
                                       "office 1",
                                       "office 2",
                                       "office 3",
                                       "14 seats taken",
                                       "controlling share",
                                       "first company owned outright",
                                       "every room object",
                                       "end of the quest chain",
                                       "first whole company"};

struct Moment {
  int day = -1;
  double hours = 0.0;
};

class Career {
 public:
  Career(int seed, int player_class, bool quiet, const fs::path& assets)
      : class_(player_class), quiet_(quiet), mine_(seed * 7919 + 17) {
    // A folder of this run's own; the calls that cannot fail loudly here never throw.
    std::error_code ignored;
    folder_ = fs::temp_directory_path() / ("gigsmith-career-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(seed) + "-" + std::to_string(player_class));
    fs::remove_all(folder_, ignored);
    fs::create_directories(folder_, ignored);
    engine::Platform::SetPersistentDataPath(folder_.string());
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::None);
    engine_ = std::make_unique<engine::Engine>();
    engine_->scenes().SetSceneFactory(
        [](const std::string& name, std::string&) { return std::make_unique<engine::Scene>(name); });
    auto scene = std::make_unique<engine::Scene>(GameManager::kGameScene);
    engine::GameObject* object = scene->CreateRoot("GAME_MANAGER");
    object->AddComponent<LocalizationManager>()->languageFiles = {(kSource / "assets/lang/en.xml").string()};
    gm_ = object->AddComponent<GameManager>();
    gm_->catalogue = (assets / "catalogue.json").string();
    gm_->content = (assets / "content.json").string();
    // The office's surprises as the game scene runs them: a bot with its hit area, and the races.
    engine::GameObject* controller = scene->CreateRoot("GameController");
    bot_ = controller->CreateChild("Bot");
    engine::GameObject* hit = bot_->CreateChild("HitArea");
    hit->AddComponent<engine::BoxCollider2D>();
    bot_area_ = hit->AddComponent<BotTapArea>();
    bot_->SetActive(false);
    events_ = controller->AddComponent<RandomEventsController>();
    events_->BotSprite = bot_;
    engine_->scenes().OpenScene(std::move(scene));
    engine_->RunFrame(0.0f);
    engine::Random::Global().Seed(static_cast<std::uint64_t>(seed));
    StartAfterTutorial();
  }
  ~Career() {
    engine_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // Plays until the chain has ended and the company is whole, or `days` have passed.
  int Play(int days) {
    if (!quiet_) {
      std::printf(
          "| day | money | rockets | level | contracts | courses | research | product | team/seats | owned | shares | "
          "quest | idle min |\n");
      std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    }
    int last_day = P().day_number;
    while (P().day_number < days && !Done()) {
      if (!Act()) return 2;
      engine_->RunFrame(kFrame);
      seconds_ += kFrame;
      if (P().day_number != last_day) {
        last_day = P().day_number;
        if (!quiet_) PrintDay();
        idle_seconds_ = 0.0;
      }
    }
    Watch();
    PrintSummary();
    return Done() ? 0 : 1;
  }

 private:
  BasePlayer& P() { return gm_->game_data.player_info; }
  GameModel& M() { return gm_->game_data; }
  const GameDatas& D() const { return gm_->game_database; }

  void Mark(const std::string& what) {
    Moment& moment = moments_[what];
    if (moment.day >= 0) return;
    moment.day = P().day_number;
    moment.hours = seconds_ / 3600.0;
    progress_days_.push_back(P().day_number);
  }

  // Where the tutorial leaves a new player, through the player's own actions: the character
  // created with the class's skills, the first case and monitor bought, every step of the
  // tutorial finished (its money and experience paid, the quests begun).
  void StartAfterTutorial() {
    gm_->CreateCharacter("Career", 0, class_);
    gm_->BuyPCPart(false, 0);
    gm_->BuyPCPart(true, 0);
    for (const TutorialStepRule& rule : kTutorialSteps) gm_->CompleteTutorialStep(StepNumber(rule.step));
    gm_->GetContractsState();
  }

  // Asleep, chatting or playing: in these states the player starts nothing new.
  bool Busy() const {
    const BasePlayer& p = gm_->game_data.player_info;
    return p.is_sleep || p.is_chating || p.is_playing;
  }

  const QuestItem* CurrentQuest() const {
    const QuestState& q = gm_->game_data.quest_state;
    const auto& quests = D().QuestsDB;
    if (q.current_quest < 0 || q.current_quest + 1 >= static_cast<int>(quests.size())) return nullptr;
    return &quests[static_cast<std::size_t>(q.current_quest)];
  }
  // The current quest's key while it still counts (not yet at its target).
  std::string OpenQuest() const {
    const QuestItem* quest = CurrentQuest();
    if (quest == nullptr || gm_->game_data.quest_state.cuest_counter >= quest->counter_max) return "";
    return quest->type;
  }
  bool ChainEnded() const {
    return gm_->game_data.quest_state.current_quest + 1 >= static_cast<int>(D().QuestsDB.size());
  }

  double BestShare() const {
    double best = 0.0;
    for (const CompanyInfo& c : gm_->game_data.companies.list) best = std::max(best, double(c.my_percentage));
    return best;
  }
  bool WholeCompany() const {
    const GameModel& m = gm_->game_data;
    const GameState& s = m.game_state;
    return s.office_0 && s.office_1 && s.office_2 && s.office_3 && m.team.max_team >= 14 &&
           HiredEmployees(m.team) >= 14 && m.business.has_bar && m.business.has_store && m.business.has_consulting &&
           BestShare() > 0.5;
  }
  bool Done() const { return ChainEnded() && WholeCompany(); }

  // ---- the player's turn ----

  bool Act() {
    if (!CheckInvariants()) return false;
    RaceAndBot();
    think_ -= kFrame;
    if (think_ > 0.0f) return true;
    think_ = kThinkInterval;

    Watch();
    ClaimQuest();
    GameModel& m = M();
    // A broken computer stops all work: repair it at once (after a "pc_broken" quest was claimed).
    if (m.room_state.is_damaged && OpenQuest() != "pc_broken") gm_->RepairComputer();
    QuestActions();
    if (Busy()) return true;
    LookAfterNeeds();
    if (Busy()) return true;
    Shop();
    if (!m.work_info.work_started) StartWork();
    if (!m.work_info.work_started && !Busy()) idle_seconds_ += kThinkInterval;
    return true;
  }

  // The bot is tapped about a second after it walks in; a race is tapped at the player's pace.
  void RaceAndBot() {
    if (bot_->activeInHierarchy()) {
      bot_wait_ += kFrame;
      if (bot_wait_ >= kBotReaction && bot_area_->onPress) {
        bot_area_->onPress();
        bot_wait_ = 0.0f;
      }
    } else {
      bot_wait_ = 0.0f;
    }
    const ChanceEvents& chance = events_->state();
    const bool racing = chance.virus.running || chance.attack.running;
    if (!racing) {
      tap_rate_ = 0.0f;
      return;
    }
    if (tap_rate_ == 0.0f) tap_rate_ = mine_.Range(5.0f, 7.0f);  // taps a second, for this race
    taps_due_ += tap_rate_ * kFrame;
    while (taps_due_ >= 1.0f) {
      taps_due_ -= 1.0f;
      events_->ProcessMinigame();
    }
  }

  // The milestones the model shows.
  void Watch() {
    const GameModel& m = M();
    const int level = P().level;
    for (int l : {5, 8, 12, 20, 25})
      if (level >= l) Mark("level " + std::to_string(l));
    if (m.project.is_released) {
      Mark("first product released");
      if (m.project.steps_to_review == -1 && m.project.project_score >= 50) Mark("first product scoring 50+");
      if (m.project.steps_to_review == -1 && m.project.project_score >= 70) Mark("first product scoring 70+");
      if (m.project.steps_to_review == -1) best_score_ = std::max(best_score_, m.project.project_score);
    }
    const BusinessStates& b = m.business;
    if (b.has_bar || b.has_store || b.has_consulting) Mark("first business");
    if (b.has_store) Mark("shop");
    if (b.has_consulting) Mark("consulting firm");
    const GameState& s = m.game_state;
    if (s.office_0) Mark("first office");
    if (s.office_1) Mark("office 1");
    if (s.office_2) Mark("office 2");
    if (s.office_3) Mark("office 3");
    if (s.has_boombox && s.has_lamp && s.has_kitty && s.has_posters && s.has_stickers && s.has_vinyl)
      Mark("every room object");
    const int hired = HiredEmployees(m.team);
    if (hired > 0) Mark("first hire");
    if (hired >= 14) Mark("14 seats taken");
    const double share = BestShare();
    if (share > 0.0) Mark("first share");
    if (share > 0.5) Mark("controlling share");
    if (share >= 1.0) Mark("first company owned outright");
    if (ChainEnded()) Mark("end of the quest chain");
    if (WholeCompany()) Mark("first whole company");
    if (level != last_level_) {
      last_level_ = level;
      progress_days_.push_back(P().day_number);
    }
  }

  // The quest button turns into "complete" once the count is reached; the player presses it.
  void ClaimQuest() {
    const QuestItem* quest = CurrentQuest();
    if (quest == nullptr || M().quest_state.cuest_counter < quest->counter_max) return;
    const int index = M().quest_state.current_quest;
    gm_->CompleteCurrentQuest();
    if (M().quest_state.current_quest == index + 1) {
      quest_days_.push_back({index, quest->type, P().day_number, seconds_ / 3600.0});
      progress_days_.push_back(P().day_number);
    }
  }

  // What a quest asks for that ordinary play does not bring by itself.
  void QuestActions() {
    const std::string quest = OpenQuest();
    if (quest.empty()) return;
    GameModel& m = M();
    BasePlayer& p = P();
    if (quest == "pc_upgraded") {
      BuyNextPart(1.5, true);
    } else if (quest == "pc_tuned" || (quest == "pc_broken" && !m.room_state.is_damaged)) {
      // Tuning until it succeeds, or (for the other quest) until the computer breaks.
      if (GameManager::TunePrice(m.room_state.pc_tune) * 3 <= p.money) gm_->TuneComputer();
    } else if (quest == "work_speedup") {
      if (m.work_info.work_started && m.work_info.is_contract) gm_->SkipContract(false);
    } else if (quest == "energizers_used") {
      if (Busy() || p.sleep < 50) {
        const int offer = p.diamonds >= 40 + GameManager::kSkipContractRockets ? kFullEnergizer : kSmallEnergizer;
        gm_->BuyEnergizer(offer);
      }
    } else if (quest == "ads_launched") {
      const auto& ads = D().AdsCampaigns;
      if (m.project.is_released && !ads.empty() && ads[0].Cost * 2 <= p.money) gm_->PromoteProject(0);
    } else if (quest == "bar_item_purchased") {
      if (!Busy()) InTown([&] { gm_->BuyBarElement(LowestNeedDrink()); });
    }
  }

  // Town purchases are made on the map: the character leaves the office and comes back.
  template <class F>
  void InTown(F&& buy) {
    gm_->GoToMap();
    buy();
    gm_->ReturnFromMap();
  }

  int LowestNeedDrink() {
    const BasePlayer& p = P();
    const int needs[4] = {p.eat, p.communication, p.happy, p.heal};
    return static_cast<int>(std::min_element(needs, needs + 4) - needs);
  }

  void LookAfterNeeds() {
    BasePlayer& p = P();
    if (p.eat < 50) {
      const auto& meals = D().FridgeOffers;
      int best = -1;
      for (int i = 0; i < static_cast<int>(meals.size()); ++i) {
        const FoodOffer& f = meals[static_cast<std::size_t>(i)];
        if (f.RequiredLevel <= p.level && f.MoneyNeed * 10 <= p.money &&
            (best < 0 || f.FoodAdds > meals[static_cast<std::size_t>(best)].FoodAdds))
          best = i;
      }
      if (best < 0 && !meals.empty() && meals[0].MoneyNeed <= p.money) best = 0;
      if (best >= 0) gm_->BuyFood(best);
    }
    const auto& drinks = D().BarOffers;
    if (p.heal < 60 && kHealDrink < static_cast<int>(drinks.size()) && p.money >= drinks[kHealDrink].price * 5)
      InTown([&] { gm_->BuyBarElement(kHealDrink); });
    if (p.sleep < 40 || (p.heal < 40 && p.sleep < 90)) {
      gm_->GoToSleep();
    } else if (p.communication < 45) {
      gm_->GoToChat();
    } else if (p.happy < 45) {
      gm_->GoToPlay();
    }
  }

  bool BuyNextPart(double times, bool quest) {
    const BasePlayer& p = P();
    const RoomObjectsStates& room = M().room_state;
    const auto& boxes = D().PC_Blocks;
    const auto& monitors = D().PC_Monitors;
    const int next_box = room.pc_box + 1, next_mon = room.pc_monitor + 1;
    const bool box_ok = next_box < static_cast<int>(boxes.size()) && boxes[next_box].need_level <= p.level &&
                        (quest ? boxes[next_box].price * times <= p.money : Spare(boxes[next_box].price, times));
    const bool mon_ok = next_mon < static_cast<int>(monitors.size()) && monitors[next_mon].need_level <= p.level &&
                        (quest ? monitors[next_mon].price * times <= p.money : Spare(monitors[next_mon].price, times));
    if (box_ok && (!mon_ok || boxes[next_box].price <= monitors[next_mon].price))
      return gm_->BuyPCPart(false, next_box) == Refusal::None;
    if (mon_ok) return gm_->BuyPCPart(true, next_mon) == Refusal::None;
    return false;
  }

  // The office a saver puts money aside for: the first, once the level opens it (it opens the
  // team; the later ones are paid as the money comes).
  double Saving() const {
    const GameModel& m = gm_->game_data;
    if (m.game_state.office_0 || D().Offices.empty() || D().Offices[0].level_need > m.player_info.level) return 0.0;
    return D().Offices[0].price;
  }
  // Whether a purchase other than food, the needs and the quests fits: `times` its price at
  // hand, and the office saved for still paid afterwards, unless the price is small change.
  bool Spare(double price, double times) const {
    const double money = gm_->game_data.player_info.money;
    return price * times <= money && (money - price >= Saving() || price <= money / 20.0);
  }

  // The money kept back from shares: a cushion, a few days of salaries, and the next office the
  // level opens once its price is within reach (no more than twice the money at hand).
  double Reserve() const {
    const GameModel& m = gm_->game_data;
    double reserve = 30000.0 + 20.0 * m.player_info.level * 150.0 * HiredEmployees(m.team) / 14.0;
    const bool owned[4] = {m.game_state.office_0, m.game_state.office_1, m.game_state.office_2, m.game_state.office_3};
    for (std::size_t i = 0; i < D().Offices.size() && i < 4; ++i) {
      if (owned[i]) continue;
      const OfficeDetail& o = D().Offices[i];
      if (o.level_need <= m.player_info.level && o.price <= 2.0 * m.player_info.money) reserve += o.price;
      break;
    }
    return reserve;
  }

  void Shop() {
    GameModel& m = M();
    BasePlayer& p = P();
    // The offices first: each opens seats, and the first opens the team.
    const bool owned[4] = {m.game_state.office_0, m.game_state.office_1, m.game_state.office_2, m.game_state.office_3};
    for (std::size_t i = 0; i < D().Offices.size() && i < 4; ++i) {
      if (owned[i]) continue;
      const OfficeDetail& o = D().Offices[i];
      if (o.level_need <= p.level && o.price * 1.2 <= p.money) gm_->BuyOffice(static_cast<int>(i));
      break;
    }
    // Hire the strongest candidate when a seat is free and ten salaries are at hand.
    TeamInfo& team = m.team;
    if (HiredEmployees(team) < team.max_team && !team.available_team.empty()) {
      std::size_t best = 0;
      for (std::size_t i = 1; i < team.available_team.size(); ++i)
        if (team.available_team[i].power > team.available_team[best].power) best = i;
      if (team.available_team[best].salary * 10 <= p.money) gm_->TakeTeam(static_cast<int>(best));
    } else if (OpenQuest() == "team_hired" && !team.available_team.empty() && team.max_team > 0) {
      // A hiring quest with every seat taken: the weakest employee makes room for a candidate.
      int weakest = -1;
      for (int seat = 0; seat < static_cast<int>(team.members.size()); ++seat) {
        const TeamMemeber& e = team.members[static_cast<std::size_t>(seat)];
        if (e.has_employer && (weakest < 0 || e.power < team.members[static_cast<std::size_t>(weakest)].power))
          weakest = seat;
      }
      if (weakest >= 0 && team.available_team.front().salary * 10 <= p.money) {
        gm_->KickOutTeam(weakest);
        ++dismissals_;
      }
    }
    // Keep the team at the player's level while an upgrade is cheap.
    for (int seat = 0; seat < static_cast<int>(team.members.size()); ++seat) {
      const TeamMemeber& e = team.members[static_cast<std::size_t>(seat)];
      if (e.has_employer && e.level < p.level && Spare(e.update_price, 20.0)) gm_->UpgradeTeam(seat);
    }
    // The businesses, when half as much again is in the bank.
    const auto& businesses = D().Businesses;
    const bool has[3] = {m.business.has_bar, m.business.has_store, m.business.has_consulting};
    for (int i = 0; i < 3 && i < static_cast<int>(businesses.size()); ++i)
      if (!has[i] && Spare(businesses[static_cast<std::size_t>(i)].price, 1.6)) InTown([&] { gm_->BuyBusiness(i); });
    // The mall's room objects at twice their price: the music box first (double experience).
    const auto& mall = D().MallItems;
    for (int i = 0; i < kRoomObjects && i < static_cast<int>(mall.size()); ++i)
      if (gm_->CanBuyMallItem(i) == Refusal::None && Spare(mall[static_cast<std::size_t>(i)].price, 2.0))
        InTown([&] { gm_->BuyMallItem(i); });
    // Computer parts at three times their price.
    BuyNextPart(3.0, false);
    BuyShares();
  }

  // Shares with the money beyond the reserve, in the company that looks most profitable by
  // what its panel shows (clients times profit per dollar of capital), the largest share
  // affordable. One purchase per look.
  void BuyShares() {
    const double spare = P().money - Reserve();
    if (spare <= 0.0) return;
    const auto& list = M().companies.list;
    int best = -1;
    double best_yield = 0.0;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
      const CompanyInfo& c = list[static_cast<std::size_t>(i)];
      if (OwnedOutright(c) || c.capital <= 0.0 || SharePrice(c, kShareSmall) > spare) continue;
      const double yield = c.clients * c.profit / c.capital;
      if (best < 0 || yield > best_yield) best = i, best_yield = yield;
    }
    if (best < 0) return;
    const CompanyInfo& c = list[static_cast<std::size_t>(best)];
    const int value = SharePrice(c, kShareLarge) <= spare ? kShareLarge
                      : SharePrice(c, kShareMid) <= spare ? kShareMid
                                                          : kShareSmall;
    gm_->BuyCompany(best, value);
  }

  void StartWork() {
    GameModel& m = M();
    const std::string quest = OpenQuest();
    const bool no_offers = m.work_info.available_contracts.empty();
    // A course for every three contracts, or when a quest asks for one, or when no offer is left.
    if (contracts_since_course_ >= 3 || quest == "education_complete" || quest == "add_player_perk" || no_offers) {
      if (TakeCourse()) return;
    }
    // Research every other work (or when a quest asks for it, or no offer is left).
    if (research_turn_ || quest == "research_complete" || no_offers) {
      research_turn_ = false;
      if (Research()) return;
    } else {
      research_turn_ = true;
    }
    if (!m.project.is_released && StartProduct()) return;
    const auto& offers = m.work_info.available_contracts;
    if (offers.empty()) return;
    std::size_t best = 0;
    for (std::size_t i = 1; i < offers.size(); ++i)
      if (offers[i].moneyAdds > offers[best].moneyAdds) best = i;
    gm_->TakeContract(static_cast<int>(best));
    ++contracts_;
    ++contracts_since_course_;
  }

  // The course with the biggest gain, then the weakest skill, at a third of the money (and
  // only beside the office saved for, unless a quest asks for a course).
  bool TakeCourse() {
    const BasePlayer& p = P();
    const std::string quest = OpenQuest();
    const bool push = quest == "education_complete" || quest == "add_player_perk";
    const auto& courses = D().Courses;
    int best = -1;
    for (int i = 0; i < static_cast<int>(courses.size()); ++i) {
      const CourseOffer& c = courses[static_cast<std::size_t>(i)];
      const CourseOffer* b = best < 0 ? nullptr : &courses[static_cast<std::size_t>(best)];
      if (c.Level <= p.level && (push ? c.Price * 3 <= p.money : Spare(c.Price, 3.0)) &&
          (b == nullptr || c.PerkAdds > b->PerkAdds ||
           (c.PerkAdds == b->PerkAdds && gm_->GetPlayerPerk(c.PerkCode) < gm_->GetPlayerPerk(b->PerkCode))))
        best = i;
    }
    if (best < 0 || gm_->BuyCourse(best) != Refusal::None) return false;
    contracts_since_course_ = 0;
    ++courses_;
    return true;
  }

  // The points still missing from a theme's full set of best matches for one product type.
  int MissingForSet(const ThemeDetail& t) const {
    const int items[4] = {t.best_platform, t.best_genre, t.best_tech, t.best_addon};
    int missing = 0;
    for (int cat = 0; cat < 4; ++cat) {
      const auto& list = ResearchItems(D(), cat);
      if (items[cat] < 0 || items[cat] >= static_cast<int>(list.size())) return 1 << 20;
      if (!IsResearched(gm_->game_data.research, cat, items[cat]))
        missing += list[static_cast<std::size_t>(items[cat])].PointsNeed;
    }
    return missing;
  }

  // First one item of each category for a first product (the cheapest), then the nearest
  // theme's full set of best matches, then the rest of the tree, cheapest first.
  bool Research() {
    GameModel& m = M();
    // A research quest is worth the money saved for the office.
    const bool push = OpenQuest() == "research_complete";
    const auto affordable = [&](int cat, int i) {
      const ResearchDetail& d = ResearchItems(D(), cat)[static_cast<std::size_t>(i)];
      const bool fits = push ? d.MoneyNeed * 2 <= P().money : Spare(d.MoneyNeed, 2.0);
      return !IsResearched(m.research, cat, i) && d.PointsNeed <= m.research.points && fits;
    };
    // The nearest unfinished full set.
    int target = -1, target_missing = 1 << 20;
    for (int theme = 0; theme < static_cast<int>(D().Themes.size()); ++theme) {
      const int missing = MissingForSet(D().Themes[static_cast<std::size_t>(theme)]);
      if (missing > 0 && missing < target_missing) target = theme, target_missing = missing;
    }
    bool covered = true;
    for (int cat = 0; cat < GameDatas::kResearchCategories; ++cat) {
      bool any = false;
      for (int i = 0; i < static_cast<int>(ResearchItems(D(), cat).size()); ++i)
        any = any || IsResearched(m.research, cat, i);
      covered = covered && any;
    }
    int best_cat = -1, best_item = -1, best_points = 1 << 30;
    if (covered && target >= 0) {
      const ThemeDetail& t = D().Themes[static_cast<std::size_t>(target)];
      const int items[4] = {t.best_platform, t.best_genre, t.best_tech, t.best_addon};
      for (int cat = 0; cat < 4; ++cat) {
        if (IsResearched(m.research, cat, items[cat])) continue;
        const int points = ResearchItems(D(), cat)[static_cast<std::size_t>(items[cat])].PointsNeed;
        if (affordable(cat, items[cat]) && points < best_points)
          best_cat = cat, best_item = items[cat], best_points = points;
      }
      // Saving the points for the set, unless a quest wants a research now.
      if (best_cat < 0 && OpenQuest() != "research_complete") return false;
    }
    if (best_cat < 0) {
      for (int cat = 0; cat < GameDatas::kResearchCategories; ++cat) {
        const auto& items = ResearchItems(D(), cat);
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
          if (affordable(cat, i) && items[static_cast<std::size_t>(i)].PointsNeed < best_points)
            best_cat = cat, best_item = i, best_points = items[static_cast<std::size_t>(i)].PointsNeed;
      }
    }
    if (best_cat < 0 || gm_->BuyResearch(best_cat, best_item) != Refusal::None) return false;
    ++researches_;
    return true;
  }

  // A product from what is researched: the design with the most best matches and, when the
  // trend report is of this week, the trends it names. The report is bought first when it is
  // stale and the money allows.
  bool StartProduct() {
    GameModel& m = M();
    const GameDatas& db = D();
    const TrandInfo& current = m.trands.current;
    const bool report_fresh = m.trands.my.update_day >= 0 && m.trands.my.update_day >= current.update_day - 6;
    if (!report_fresh && Spare(db.TrendReport.price, 3.0)) InTown([&] { gm_->BuyConsultingUpdate(); });
    const bool fresh = m.trands.my.update_day >= 0 && m.trands.my.update_day >= current.update_day - 6;
    const TrandInfo& tr = m.trands.my;
    const auto pick = [&](int cat, int type, int best) {
      const auto& items = ResearchItems(db, cat);
      int chosen = -1;
      for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const ResearchDetail& d = items[static_cast<std::size_t>(i)];
        if (!IsResearched(m.research, cat, i) || !(type == 0 ? d.for_games : d.for_apps)) continue;
        if (i == best || chosen < 0) chosen = i;
        if (i == best) break;
      }
      return chosen;
    };
    int best_score = -1;
    ProjectInfo best;
    for (int theme = 0; theme < static_cast<int>(db.Themes.size()); ++theme) {
      const ThemeDetail& t = db.Themes[static_cast<std::size_t>(theme)];
      for (int type = 0; type < 2; ++type) {
        if (!(type == 0 ? t.for_games : t.for_apps)) continue;
        const int platform = pick(0, type, t.best_platform), genre = pick(1, type, t.best_genre);
        const int tech = pick(2, type, t.best_tech), other = pick(3, type, t.best_addon);
        if (platform < 0 || genre < 0 || tech < 0 || other < 0) continue;
        const int matches =
            (platform == t.best_platform) + (genre == t.best_genre) + (tech == t.best_tech) + (other == t.best_addon);
        int score = 10 * matches + (matches == 4 ? 10 : 0);
        if (fresh)
          score += 5 * (tr.popular_platform == platform) + 10 * (tr.popular_genre == genre) +
                   5 * (tr.popular_addon == other) + 10 * (tr.popular_theme == theme);
        if (score <= best_score) continue;
        best_score = score;
        best = ProjectInfo{};
        best.project_name = "Product " + std::to_string(products_ + 1);
        best.project_type = type;
        best.project_platform = platform;
        best.project_genre = genre;
        best.project_theme = theme;
        best.project_tech = tech;
        best.project_other = other;
        best.steps_to_review = 1;
        // What the design screen adds up for these choices.
        DesignCost cost = ProductTypeCost(type);
        const auto add = [&cost](DesignCost part) {
          cost.points += part.points;
          cost.price += part.price;
        };
        add(ProductThemeCost());
        const int parts[4] = {platform, genre, tech, other};
        for (int cat = 0; cat < 4; ++cat)
          add(ResearchChoiceCost(cat, ResearchItems(db, cat)[static_cast<std::size_t>(parts[cat])].PointsNeed));
        best.project_points = cost.points;
        best.project_price = cost.price;
      }
    }
    // A new product only when it would beat the last one's design, or a week has passed.
    if (best_score < 0) return false;
    if (products_ > 0 && best_score <= last_design_ && P().day_number - last_release_day_ < 7) return false;
    // A fan campaign before a strong design, when the money is plentiful.
    const auto& fans = db.FansCampaigns;
    if (best_score >= 50 && !fans.empty() && Spare(fans[0].Cost, 20.0)) gm_->PromoteFans(0);
    if (gm_->StartProject(best) != Refusal::None) return false;
    last_design_ = best_score;
    last_release_day_ = P().day_number;
    ++products_;
    return true;
  }

  // ---- what the run proves and shows ----

  bool CheckInvariants() {
    const GameModel& m = M();
    const BasePlayer& p = m.player_info;
    std::string fault;
    const int needs[5] = {p.happy, p.eat, p.sleep, p.heal, p.communication};
    const int skills[8] = {p.speed, p.development, p.design, p.art, p.marketing, p.management, p.apps, p.games};
    if (!(p.money >= 0.0)) fault = "money below 0: " + std::to_string(p.money);
    if (!(p.diamonds >= 0.0)) fault = "rockets below 0: " + std::to_string(p.diamonds);
    for (int n : needs)
      if (n < 0 || n > 100) fault = "a need outside 0 to 100: " + std::to_string(n);
    for (int s : skills)
      if (s < 0) fault = "a skill below 0: " + std::to_string(s);
    if (m.team.members.size() != 14) fault = "seats: " + std::to_string(m.team.members.size());
    if (HiredEmployees(m.team) > m.team.max_team || m.team.max_team > 14)
      fault =
          "employees " + std::to_string(HiredEmployees(m.team)) + " for " + std::to_string(m.team.max_team) + " seats";
    const int quests = static_cast<int>(D().QuestsDB.size());
    if (m.quest_state.current_quest < -1 || m.quest_state.current_quest >= quests)
      fault = "quest index " + std::to_string(m.quest_state.current_quest);
    if (fault.empty()) return true;
    std::printf("FAULT on day %d: %s\n", p.day_number, fault.c_str());
    PrintSummary();
    return false;
  }

  void PrintDay() {
    const BasePlayer& p = P();
    const GameModel& m = M();
    std::string product = "-";
    if (m.project.is_released || m.work_info.is_project)
      product = "#" + std::to_string(products_) +
                (m.project.steps_to_review == -1 ? " score " + std::to_string(m.project.project_score) : " in work");
    std::string owned;
    const auto add = [&owned](bool has, const char* what) {
      if (has) owned += (owned.empty() ? "" : ",") + std::string(what);
    };
    add(m.business.has_bar, "bar");
    add(m.business.has_store, "shop");
    add(m.business.has_consulting, "consult");
    add(m.game_state.office_0, "o0");
    add(m.game_state.office_1, "o1");
    add(m.game_state.office_2, "o2");
    add(m.game_state.office_3, "o3");
    if (owned.empty()) owned = "-";
    int holdings = 0;
    for (const CompanyInfo& c : m.companies.list) holdings += c.my_percentage > 0.0f;
    std::printf("| %d | %.0f | %.0f | %d | %d | %d | %d | %s | %d/%d | %s | %d, best %.1f%% | %d | %.0f |\n",
                p.day_number, p.money, p.diamonds, p.level, contracts_, courses_, researches_, product.c_str(),
                HiredEmployees(m.team), m.team.max_team, owned.c_str(), holdings, BestShare() * 100.0,
                m.quest_state.current_quest, idle_seconds_ / 60.0);
    std::fflush(stdout);
  }

  void PrintSummary() {
    std::printf("\nMilestones, class %d (day = the game day it happened on; hours = play time since the tutorial)\n\n",
                class_);
    std::printf("| milestone | day | hours |\n|---|---|---|\n");
    for (const char* name : kMilestoneOrder) {
      const auto it = moments_.find(name);
      if (it == moments_.end() || it->second.day < 0)
        std::printf("| %s | - | - |\n", name);
      else
        std::printf("| %s | %d | %.1f |\n", name, it->second.day, it->second.hours);
    }
    std::printf("\n| quest | key | completed on day | hours |\n|---|---|---|---|\n");
    for (const QuestDone& q : quest_days_)
      std::printf("| %d | %s | %d | %.1f |\n", q.index, q.key.c_str(), q.day, q.hours);
    // The longest stretch of days in which nothing new happened (no quest claimed, no level,
    // no first purchase of a milestone).
    std::vector<int> days = progress_days_;
    days.push_back(P().day_number);
    std::sort(days.begin(), days.end());
    int gap = 0, gap_from = 0;
    for (std::size_t i = 1; i < days.size(); ++i)
      if (days[i] - days[i - 1] > gap) gap = days[i] - days[i - 1], gap_from = days[i - 1];
    std::printf(
        "\nEnd: day %d, level %d, money %.0f, rockets %.0f, %d contracts, %d courses, %d researches, %d products "
        "(best score %d), %d dismissals for a hiring quest; longest stretch without progress: %d days from day %d\n",
        P().day_number, P().level, P().money, P().diamonds, contracts_, courses_, researches_, products_, best_score_,
        dismissals_, gap, gap_from);
    std::fflush(stdout);
  }

  struct QuestDone {
    int index;
    std::string key;
    int day;
    double hours;
  };

  int class_;
  bool quiet_;
  engine::Random mine_;  // the player's own choices (tapping pace), apart from the game's draws
  fs::path folder_;
  std::unique_ptr<engine::Engine> engine_;
  GameManager* gm_ = nullptr;
  RandomEventsController* events_ = nullptr;
  engine::GameObject* bot_ = nullptr;
  BotTapArea* bot_area_ = nullptr;
  float bot_wait_ = 0.0f, tap_rate_ = 0.0f, taps_due_ = 0.0f, think_ = 0.0f;
  double seconds_ = 0.0, idle_seconds_ = 0.0;
  int contracts_ = 0, courses_ = 0, researches_ = 0, products_ = 0;
  int contracts_since_course_ = 0, dismissals_ = 0;
  bool research_turn_ = true;
  int last_design_ = -1, last_release_day_ = 0, best_score_ = 0, last_level_ = 0;
  std::map<std::string, Moment> moments_;
  std::vector<QuestDone> quest_days_;
  std::vector<int> progress_days_;
};

}  // namespace

int main(int argc, char** argv) {
  int seed = 1, days = 720, player_class = 0;
  bool quiet = false;
  fs::path assets = kSource / "assets/catalogue";
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--quiet") {
      quiet = true;
      continue;
    }
    if (i + 1 >= argc) break;
    if (flag == "--assets") {
      assets = argv[++i];
      continue;
    }
    const int value = std::atoi(argv[++i]);
    if (flag == "--seed")
      seed = value;
    else if (flag == "--days")
      days = value;
    else if (flag == "--class")
      player_class = std::clamp(value, 0, 2);
  }
  Career career(seed, player_class, quiet, assets);
  return career.Play(days);
}
