// The game clock's costs: a frame with nothing due, a state tick with a running contract and a
// full team, and a late-game day end with and without the write of the game data file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"

namespace {

namespace fs = std::filesystem;
using gigsmith::GameManager;

const fs::path kSourceDir = fs::path(__FILE__).parent_path().parent_path();
const fs::path kMemoryFolder = "/dev/shm";

// A started manager with the game's own catalogue, in GameScene, on a data folder of its own.
class Game {
 public:
  explicit Game(const fs::path& parent = fs::temp_directory_path()) {
    folder_ = parent / ("gigsmith-bench-clock-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    engine::Platform::SetPersistentDataPath(folder_.string());
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::None);
    engine_ = std::make_unique<engine::Engine>();
    engine_->scenes().SetSceneFactory(
        [](const std::string& name, std::string&) { return std::make_unique<engine::Scene>(name); });
    auto scene = std::make_unique<engine::Scene>("GameScene");
    engine::GameObject* object = scene->CreateRoot("GAME_MANAGER");
    auto* localization = object->AddComponent<gigsmith::LocalizationManager>();
    localization->languageFiles = {(kSourceDir / "assets/lang/en.xml").string()};
    manager_ = object->AddComponent<GameManager>();
    manager_->catalogue = (kSourceDir / "assets/catalogue/catalogue.json").string();
    manager_->content = (kSourceDir / "assets/catalogue/content.json").string();
    engine_->scenes().OpenScene(std::move(scene));
    engine_->RunFrame(0.0f);
    engine_->time().delta_time = 1.0f / 60.0f;
    engine::Random::Global().Seed(1);
    MakeLateGame();
  }
  ~Game() {
    engine_.reset();
    fs::remove_all(folder_);
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::All);
  }

  GameManager& manager() { return *manager_; }
  gigsmith::GameModel& model() { return manager_->game_data; }

  // A career some fifty days in: every business, 14 employees at work, a share of each of the
  // 20 companies, a released product, and a contract running on a sturdy computer.
  void MakeLateGame() {
    gigsmith::GameModel& m = model();
    gigsmith::BasePlayer& p = m.player_info;
    p.tutorial_launched = false;
    p.tutorial_step = 21;
    p.level = 15;
    p.day_number = 50;
    p.money = 2'500'000.0;
    p.speed = p.development = p.design = p.art = 9;
    m.business = {true, true, true};
    for (int i = 0; i < gigsmith::TeamInfo::kSeats; ++i) {
      gigsmith::TeamMemeber& member = m.team.members[static_cast<std::size_t>(i)];
      member.has_employer = true;
      member.name = "Employee " + std::to_string(i);
      member.level = 3;
      member.power = 30 + i;
      member.salary = 1500.0;
      member.energy = member.energy_max = 100;
    }
    m.team.max_team = gigsmith::TeamInfo::kSeats;
    m.team.latest_generation_day = p.day_number;
    m.team.available_team.resize(3);
    for (gigsmith::CompanyInfo& company : m.companies.list) company.my_percentage = 0.05f;
    m.project.is_released = true;
    m.project.project_name = "Pocket Forest";
    m.project.project_points = 120;
    m.project.steps_to_review = -1;
    m.project.project_score = 72;
    m.game_state.latest_project_release_day = p.day_number - 2;
    m.trands.current.update_day = p.day_number + 3;
    manager_->GetContractsState();
    manager_->TakeContract(0);
  }

  // Puts back what a measured call used up, so every iteration measures the same step.
  void Refresh() {
    gigsmith::BasePlayer& p = model().player_info;
    p.happy = p.eat = p.sleep = p.heal = p.communication = 100;
    gigsmith::WorkState& w = model().work_info;
    w.work_started = w.is_contract = true;
    w.current_points = 0;
    w.max_points = 1'000'000;
    p.is_work = true;
  }

 private:
  fs::path folder_;
  std::unique_ptr<engine::Engine> engine_;
  GameManager* manager_ = nullptr;
};

void BM_FrameWithNothingDue(benchmark::State& state) {
  Game game;
  GameManager& manager = game.manager();
  gigsmith::BasePlayer& player = game.model().player_info;
  for (auto _ : state) {
    player.time = 100.0f;
    manager.states_update_timer = 3.0f;
    manager.UpdateGameTime();
  }
}
BENCHMARK(BM_FrameWithNothingDue);

void BM_StateTickWithAContractAndFourteenEmployees(benchmark::State& state) {
  Game game;
  GameManager& manager = game.manager();
  gigsmith::BasePlayer& player = game.model().player_info;
  for (auto _ : state) {
    state.PauseTiming();
    game.Refresh();
    player.time = 100.0f;
    manager.states_update_timer = 0.0f;
    manager.cycles_to_save = 3;  // not the periodic save
    state.ResumeTiming();
    manager.UpdateGameTime();
  }
}
BENCHMARK(BM_StateTickWithAContractAndFourteenEmployees);

// The day end saves twice (the day's new offers save too). Without the disk write the data
// folder is in memory (/dev/shm): the save is made and written whole, but no disk waits.
void DayEnd(benchmark::State& state, bool to_disk) {
  if (!to_disk && !fs::is_directory(kMemoryFolder)) {
    state.SkipWithError("no memory file system at /dev/shm");
    return;
  }
  Game game(to_disk ? fs::temp_directory_path() : kMemoryFolder);
  GameManager& manager = game.manager();
  gigsmith::GameModel& model = game.model();
  const gigsmith::GameModel late_game = model;
  for (auto _ : state) {
    state.PauseTiming();
    model = late_game;
    game.Refresh();
    model.player_info.time = 240.0f;
    manager.states_update_timer = 2.0f;
    state.ResumeTiming();
    manager.UpdateGameTime();
  }
}
void BM_DayEndWithoutTheDiskWrite(benchmark::State& state) { DayEnd(state, false); }
void BM_DayEndWithTheDiskWrite(benchmark::State& state) { DayEnd(state, true); }
// What one of the day end's two saves costs on the memory file system: the day end less twice
// this is the day's own work.
void BM_SaveGameInMemory(benchmark::State& state) {
  if (!fs::is_directory(kMemoryFolder)) {
    state.SkipWithError("no memory file system at /dev/shm");
    return;
  }
  Game game(kMemoryFolder);
  for (auto _ : state) game.manager().SaveGame();
}
BENCHMARK(BM_DayEndWithoutTheDiskWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveGameInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DayEndWithTheDiskWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
