// The market's share of a day end: the company market with every share held, and a released
// product's day of sales. Neither writes to disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"

namespace gigsmith {
namespace {

// A manager started as the loader starts it, on a data folder of its own, with every share
// held and a product on the market.
struct Market {
  Market() : folder(std::filesystem::temp_directory_path() / ("gigsmith-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder);
    engine::Platform::SetPersistentDataPath(folder.string());
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::None);
    engine = std::make_unique<engine::Engine>();
    engine->scenes().SetSceneFactory(
        [](const std::string& name, std::string&) { return std::make_unique<engine::Scene>(name); });
    auto scene = std::make_unique<engine::Scene>("Loader");
    engine::GameObject* object = scene->CreateRoot("GAME_MANAGER");
    object->AddComponent<LocalizationManager>();
    manager = object->AddComponent<GameManager>();
    engine->scenes().OpenScene(std::move(scene));
    engine->RunFrame(0.0f);

    for (CompanyInfo& company : manager->game_data.companies.list) company.my_percentage = 0.5f;
    manager->game_data.player_info.money = 1e12;
    ProjectInfo& product = manager->game_data.project;
    product.is_released = true;
    product.steps_to_review = -1;
    product.project_score = 80;
    manager->game_data.game_state.current_fans = 1e6;
  }
  ~Market() {
    engine.reset();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  std::unique_ptr<engine::Engine> engine;
  GameManager* manager = nullptr;
};

void BM_CompanyMarketDay(benchmark::State& state) {
  Market market;
  for (auto _ : state) {
    market.manager->UpdateCompanies();
    benchmark::DoNotOptimize(market.manager->game_data.companies.payouts);
  }
}
BENCHMARK(BM_CompanyMarketDay);

void BM_ProductSalesDay(benchmark::State& state) {
  Market market;
  GameModel& model = market.manager->game_data;
  for (auto _ : state) {
    model.game_state.latest_project_release_day = model.player_info.day_number;  // never closes
    market.manager->UpdateProjectRevenue();
    benchmark::DoNotOptimize(model.project.project_revenue);
  }
}
BENCHMARK(BM_ProductSalesDay);

void BM_TeamMoodTick(benchmark::State& state) {
  Market market;
  for (TeamMemeber& member : market.manager->game_data.team.members) {
    member.has_employer = true;
    member.energy = member.energy_max = 1'000'000;
  }
  for (auto _ : state) {
    market.manager->UpdateTeamMood();
    benchmark::DoNotOptimize(market.manager->game_data.team.members[0].energy);
  }
}
BENCHMARK(BM_TeamMoodTick);

}  // namespace
}  // namespace gigsmith
