// A scripted, sensible career played headless on the game's own rules and catalogue: the
// manager runs in a scene named "GameScene" so each engine frame runs its clock, and a simple
// player acts between frames. Prints one line per day end.
//
//   career [--seed N] [--days N] [--class 0|1|2]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "activities/product_design.h"
#include "activities/research.h"
#include "activities/work_rules.h"
#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "core/tutorial_steps.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"

namespace {

namespace fs = std::filesystem;
using namespace gigsmith;

const fs::path kSource = GIGSMITH_SOURCE_DIR;
constexpr float kFrame = 1.0f / 60.0f;

// The bar's healing drink and the bar as a business, by their catalogue numbers.
constexpr int kHealDrink = 3;
constexpr int kBarBusiness = 0;

class Career {
 public:
  Career(int seed, int player_class) : class_(player_class) {
    folder_ = fs::temp_directory_path() / ("gigsmith-career-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    engine::Platform::SetPersistentDataPath(folder_.string());
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::None);
    engine_ = std::make_unique<engine::Engine>();
    engine_->scenes().SetSceneFactory(
        [](const std::string& name, std::string&) { return std::make_unique<engine::Scene>(name); });
    auto scene = std::make_unique<engine::Scene>(GameManager::kGameScene);
    engine::GameObject* object = scene->CreateRoot("GAME_MANAGER");
    object->AddComponent<LocalizationManager>()->languageFiles = {(kSource / "assets/lang/en.xml").string()};
    gm_ = object->AddComponent<GameManager>();
    gm_->catalogue = (kSource / "assets/catalogue/catalogue.json").string();
    gm_->content = (kSource / "assets/catalogue/content.json").string();
    engine_->scenes().OpenScene(std::move(scene));
    engine_->RunFrame(0.0f);
    engine::Random::Global().Seed(static_cast<std::uint64_t>(seed));
    StartAfterTutorial();
  }
  ~Career() {
    engine_.reset();
    fs::remove_all(folder_);
  }

  void Play(int days) {
    std::printf(
        "| day | money | rockets | level | skills dev/app/gam/spd/dsg/art/mgt/mkt | contracts | courses | research | "
        "product | team | owned | quest |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    int last_day = P().day_number;
    while (P().day_number < days) {
      Act();
      engine_->RunFrame(kFrame);
      if (P().day_number != last_day) {
        last_day = P().day_number;
        PrintDay();
      }
    }
  }

 private:
  BasePlayer& P() { return gm_->game_data.player_info; }
  GameModel& M() { return gm_->game_data; }

  // Where the tutorial leaves a new player, through the player's own actions: the character
  // created with the class's skills, the first case and monitor bought, every step of the
  // tutorial finished (its money and experience paid, the quests begun).
  void StartAfterTutorial() {
    gm_->CreateCharacter("Career", 0, class_);
    BuyPart(false, 0);
    BuyPart(true, 0);
    for (const TutorialStepRule& rule : kTutorialSteps) gm_->CompleteTutorialStep(StepNumber(rule.step));
    gm_->GetContractsState();
  }

  void BuyPart(bool monitor, int index) { gm_->BuyPCPart(monitor, index); }

  bool Busy() const {
    const BasePlayer& p = gm_->game_data.player_info;
    return p.is_sleep || p.is_chating || p.is_playing;
  }

  void Act() {
    BasePlayer& p = P();
    GameModel& m = M();
    if (m.quest_state.current_quest >= 0 &&
        m.quest_state.current_quest + 1 < static_cast<int>(gm_->game_database.QuestsDB.size()) &&
        m.quest_state.cuest_counter >=
            gm_->game_database.QuestsDB[static_cast<std::size_t>(m.quest_state.current_quest)].counter_max)
      gm_->CompleteCurrentQuest();
    if (Busy()) return;
    LookAfterNeeds();
    if (Busy()) return;
    Shop();
    if (!m.work_info.work_started) StartWork();
    (void)p;
  }

  void LookAfterNeeds() {
    BasePlayer& p = P();
    if (p.eat < 50) {
      const auto& meals = gm_->game_database.FridgeOffers;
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
    const auto& drinks = gm_->game_database.BarOffers;
    if (p.heal < 60 && kHealDrink < static_cast<int>(drinks.size()) && p.money >= drinks[kHealDrink].price * 5)
      gm_->BuyBarElement(kHealDrink);
    if (p.sleep < 40 || (p.heal < 40 && p.sleep < 90)) {
      gm_->GoToSleep();
    } else if (p.communication < 45) {
      gm_->GoToChat();
    } else if (p.happy < 45) {
      gm_->GoToPlay();
    }
  }

  void Shop() {
    BasePlayer& p = P();
    GameModel& m = M();
    // Parts, the bar and the offices once three times their price is in the bank.
    const auto& boxes = gm_->game_database.PC_Blocks;
    const auto& monitors = gm_->game_database.PC_Monitors;
    const int next_box = m.room_state.pc_box + 1;
    if (next_box < static_cast<int>(boxes.size()) && boxes[next_box].need_level <= p.level &&
        boxes[next_box].price * 3 <= p.money)
      BuyPart(false, next_box);
    const int next_mon = m.room_state.pc_monitor + 1;
    if (next_mon < static_cast<int>(monitors.size()) && monitors[next_mon].need_level <= p.level &&
        monitors[next_mon].price * 3 <= p.money)
      BuyPart(true, next_mon);
    const auto& businesses = gm_->game_database.Businesses;
    if (!m.business.has_bar && kBarBusiness < static_cast<int>(businesses.size()) &&
        p.money >= businesses[kBarBusiness].price * 1.6)
      gm_->BuyBusiness(kBarBusiness);
    const bool owned[4] = {m.game_state.office_0, m.game_state.office_1, m.game_state.office_2, m.game_state.office_3};
    const auto& offices = gm_->game_database.Offices;
    for (std::size_t i = 0; i < offices.size() && i < 4; ++i) {
      const OfficeDetail& o = offices[i];
      if (owned[i]) continue;
      if (o.level_need <= p.level && o.price * 1.5 <= p.money && gm_->BuyOffice(static_cast<int>(i)) == Refusal::None &&
          first_office_day_ < 0)
        first_office_day_ = p.day_number;
      break;
    }
    // Hire the strongest candidate when a seat is free and a month's salaries are at hand.
    TeamInfo& team = m.team;
    if (HiredEmployees(team) < team.max_team && !team.available_team.empty()) {
      std::size_t best = 0;
      for (std::size_t i = 1; i < team.available_team.size(); ++i)
        if (team.available_team[i].power > team.available_team[best].power) best = i;
      if (team.available_team[best].salary * 10 <= p.money) gm_->TakeTeam(static_cast<int>(best));
    }
  }

  void StartWork() {
    BasePlayer& p = P();
    GameModel& m = M();
    // A course for every three contracts, the one whose skill the day's offers need most.
    if (contracts_since_course_ >= 3) {
      const auto& courses = gm_->game_database.Courses;
      int best = -1;
      for (int i = 0; i < static_cast<int>(courses.size()); ++i) {
        const CourseOffer& c = courses[static_cast<std::size_t>(i)];
        const CourseOffer* b = best < 0 ? nullptr : &courses[static_cast<std::size_t>(best)];
        if (c.Level <= p.level && c.Price * 3 <= p.money &&
            (b == nullptr || c.PerkAdds > b->PerkAdds ||
             (c.PerkAdds == b->PerkAdds && gm_->GetPlayerPerk(c.PerkCode) < gm_->GetPlayerPerk(b->PerkCode))))
          best = i;
      }
      if (best >= 0 && gm_->BuyCourse(best) == Refusal::None) {
        contracts_since_course_ = 0;
        ++courses_;
        return;
      }
    }
    // The cheapest affordable research, when the points allow it, every other work.
    if (research_turn_) {
      research_turn_ = false;
      int best_cat = -1, best_item = -1, best_points = 1 << 30;
      for (int cat = 0; cat < GameDatas::kResearchCategories; ++cat) {
        const auto& items = ResearchItems(gm_->game_database, cat);
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
          const ResearchDetail& d = items[static_cast<std::size_t>(i)];
          if (IsResearched(m.research, cat, i) || d.PointsNeed > m.research.points || d.MoneyNeed * 2 > p.money)
            continue;
          if (d.PointsNeed < best_points) best_cat = cat, best_item = i, best_points = d.PointsNeed;
        }
      }
      if (best_cat >= 0 && gm_->BuyResearch(best_cat, best_item) == Refusal::None) {
        ++researches_;
        return;
      }
    } else {
      research_turn_ = true;
    }
    if (!m.project.is_released && StartProduct()) return;
    // The best-paying offer.
    const auto& offers = m.work_info.available_contracts;
    if (offers.empty()) return;
    std::size_t best = 0;
    for (std::size_t i = 1; i < offers.size(); ++i)
      if (offers[i].moneyAdds > offers[best].moneyAdds) best = i;
    gm_->TakeContract(static_cast<int>(best));
    ++contracts_;
    ++contracts_since_course_;
  }

  // A product once a platform, genre, technology and add-on of one type are researched,
  // favouring the theme with the most best matches and then the trends.
  bool StartProduct() {
    GameModel& m = M();
    const GameDatas& db = gm_->game_database;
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
        const TrandInfo& tr = m.trands.current;
        const int score = 10 * ((platform == t.best_platform) + (genre == t.best_genre) + (tech == t.best_tech) +
                                (other == t.best_addon)) +
                          5 * (tr.popular_platform == platform) + 10 * (tr.popular_genre == genre) +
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
    if (gm_->StartProject(best) != Refusal::None) return false;
    last_design_ = best_score;
    last_release_day_ = P().day_number;
    ++products_;
    return true;
  }

  void PrintDay() {
    BasePlayer& p = P();
    const GameModel& m = M();
    std::string product = "-";
    if (m.project.is_released || m.work_info.is_project)
      product = "#" + std::to_string(products_) +
                (m.project.steps_to_review == -1 ? " score " + std::to_string(m.project.project_score) : " in work");
    std::string owned = m.business.has_bar ? "bar" : "";
    if (m.game_state.office_0) owned += owned.empty() ? "office 0" : ", office 0";
    if (m.game_state.office_1) owned += ", office 1";
    if (owned.empty()) owned = "-";
    std::printf("| %d | %.0f | %.0f | %d | %d/%d/%d/%d/%d/%d/%d/%d | %d | %d | %d | %s | %d | %s | %d |\n",
                p.day_number, p.money, p.diamonds, p.level, p.development, p.apps, p.games, p.speed, p.design, p.art,
                p.management, p.marketing, contracts_, courses_, researches_, product.c_str(), HiredEmployees(m.team),
                owned.c_str(), m.quest_state.current_quest);
    std::fflush(stdout);
  }

  int class_;
  fs::path folder_;
  std::unique_ptr<engine::Engine> engine_;
  GameManager* gm_ = nullptr;
  int contracts_ = 0, courses_ = 0, researches_ = 0, products_ = 0;
  int contracts_since_course_ = 0;
  bool research_turn_ = true;
  int last_design_ = -1, last_release_day_ = 0, first_office_day_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
  int seed = 1, days = 60, player_class = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (flag == "--seed")
      seed = value;
    else if (flag == "--days")
      days = value;
    else if (flag == "--class")
      player_class = std::clamp(value, 0, 2);
  }
  Career career(seed, player_class);
  career.Play(days);
  return 0;
}
