#include <chrono>
#include <iostream>

#include "app/application.h"
#include "app/headless_backend.h"
#include "app/monkey.h"
#include "app/options.h"
#include "app/scenario_runner.h"
#include "app/window_backend.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = gigsmith::ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "gigsmith: " << error << "\n\n" << gigsmith::UsageText();
    return 2;
  }
  if (options->show_help) {
    std::cout << gigsmith::UsageText();
    return 0;
  }
  if (options->show_version) {
    std::cout << "Gigsmith " << GIGSMITH_VERSION << '\n';
    return 0;
  }
  gigsmith::ConfigurePlatform(*options, argv[0]);
  if (!options->script.empty() || options->monkey_seconds > 0)
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::WarningsAndErrors);

  std::unique_ptr<gigsmith::Backend> backend;
  if (options->headless) {
    // The fixed step sees frame time only; the date and time stand still too, moved by the
    // runner's `clock` alone, so a script's time away is exactly what it says.
    engine::LocalClock::Pin(std::chrono::system_clock::now());
    backend = std::make_unique<gigsmith::HeadlessBackend>(options->dt);
  } else {
    gigsmith::WindowOptions window;
    window.quit_after = options->quit_after;
    if (options->windowed) {
      window.fixed_step = options->dt;
      window.vsync = false;
    }
    auto shown = std::make_unique<gigsmith::WindowBackend>(window);
    if (!shown->ok()) {
      std::cerr << "gigsmith: " << shown->error() << " (use --headless to run without a window)\n";
      return 1;
    }
    backend = std::move(shown);
  }
  gigsmith::Application app(*options, std::move(backend));
  if (!app.Start()) return 1;
  if (options->monkey_seconds > 0) {
    std::string scene_error;
    std::vector<std::string> windows = gigsmith::GameWindows(app, scene_error);
    if (windows.empty()) {
      std::cerr << "gigsmith: the game's windows are unknown: " << scene_error << '\n';
      return 1;
    }
    gigsmith::MonkeyPlayer monkey(app, options->seed, std::cout);
    monkey.WatchWindows(std::move(windows), options->monkey_all_windows);
    return monkey.Play(options->monkey_seconds);
  }
  if (options->script.empty()) return app.Run();

  gigsmith::ScenarioRunner runner(app, std::cout);
  return runner.RunFile(options->script);
}
