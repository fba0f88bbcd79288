#include "app/application.h"

#include <SDL.h>

#include <filesystem>

#include "business/game_service_account.h"
#include "core/game_types.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/core/scene_loader.h"
#include "engine/ui/engine_types.h"
#include "frontend/ui_types.h"
#include "services/services.h"

namespace gigsmith {

void ConfigurePlatform(const Options& options, const char* argv0) {
  std::string data_dir = options.data_dir;
  if (data_dir.empty()) {
    if (char* pref = SDL_GetPrefPath("Gigsmith", "Gigsmith")) {
      data_dir = pref;
      SDL_free(pref);
    } else {
      data_dir = ".";
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(data_dir, ec);
  engine::Platform::SetPersistentDataPath(data_dir);

  // Assets next to the program come first (an installed game), then the build tree's
  // generated assets, then the sources.
  std::vector<std::string> roots;
  if (argv0 != nullptr) {
    const auto exe_dir = std::filesystem::absolute(argv0, ec).parent_path();
    roots.push_back((exe_dir / "assets").string());
  }
  roots.push_back(GIGSMITH_BUILD_ASSETS);
  roots.push_back(GIGSMITH_SOURCE_ASSETS);
  engine::Platform::SetAssetRoots(roots);

  if (options.lang == 1) engine::Platform::OverrideSystemLanguage("ru");
  if (options.lang == 0) engine::Platform::OverrideSystemLanguage("en");
  engine::Random::Global().Seed(options.seed);
}

Application::Application(const Options& options, std::unique_ptr<Backend> backend)
    : options_(options), backend_(std::move(backend)) {
  if (options.width > 0 && options.height > 0)
    engine_.set_screen_size({static_cast<float>(options.width), static_cast<float>(options.height)});
  engine::RegisterEngineTypes(engine_.types());
  RegisterGameTypes(engine_.types());
  RegisterUiTypes(engine_.types());
  engine_.scenes().SetSceneFactory(engine::MakeAssetSceneFactory(engine_.types(), engine_.scenes(),
                                                                 [](std::string_view kind, const std::string& path) {
                                                                   // Generated and icon assets are checked by their
                                                                   // loaders; plain files must exist.
                                                                   if (kind != "sprite" || path.rfind("art/", 0) != 0)
                                                                     return true;
                                                                   return !engine::Platform::FindAsset(path).empty();
                                                                 }));
  InstallGameService();
}

Application::~Application() {
  engine_.scenes().CloseAll();
  if (game_service_ != nullptr) {
    engine_.RemoveFrameHook(game_service_hook_);
    Services::Install(static_cast<GameService*>(nullptr));
  }
}

void Application::InstallGameService() {
  // A service installed before the application (a test's recording double) stays. Otherwise
  // the game gets the local profile: the manager signs in to it when the loader scene creates
  // the manager, and its replies come on the main thread, after the frame's updates.
  if (dynamic_cast<InertGameService*>(&Services::Game()) == nullptr) return;
  game_service_ = std::make_unique<LocalGameService>(
      GameServiceAccount(), engine::Platform::PersistentDataPath() + LocalGameService::kRecordsFile);
  Services::Install(game_service_.get());
  game_service_hook_ = engine_.AddFrameHook([service = game_service_.get()] { service->DeliverReplies(); });
}

bool Application::Start() {
  // The loader scene makes the game manager and the texts and keeps them for the whole run;
  // another first scene replaces it at once.
  engine::SceneManager& scenes = engine_.scenes();
  if (!scenes.LoadSceneNow(kLoaderScene)) return false;
  return options_.first_scene == kLoaderScene || scenes.LoadSceneNow(options_.first_scene);
}

bool Application::Step(const std::function<void(engine::Input&)>& inject) {
  engine_.input().BeginFrame();
  if (inject) inject(engine_.input());
  const bool running = backend_->PollEvents(engine_);
  engine_.RunFrame(backend_->NextFrameTime());
  backend_->Present(engine_);
  return running;
}

int Application::Run() {
  while (Step()) {
  }
  return 0;
}

}  // namespace gigsmith
