#include "app/application.h"

#include <SDL.h>

#include <filesystem>

#include "app/background_rule.h"
#include "business/game_service_account.h"
#include "core/game_types.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/core/scene_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/engine_types.h"
#include "frontend/desktop/options_page.h"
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

  // An installed game (bin/gigsmith beside share/gigsmith/assets) uses its installed assets
  // only, so a missing file shows rather than being found in some build tree. Run from the
  // build tree it reads assets next to the program, then the generated ones, then the sources.
  std::vector<std::string> roots;
  std::filesystem::path exe_dir;
  // Started from the launcher the program is found on PATH: argv[0] is then a bare name, and
  // only the kernel knows where the file is.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && !self.empty())
    exe_dir = self.parent_path();
  else if (argv0 != nullptr)
    exe_dir = std::filesystem::absolute(argv0, ec).parent_path();
  const std::filesystem::path installed = exe_dir / ".." / "share" / "gigsmith" / "assets";
  if (!exe_dir.empty() && std::filesystem::is_directory(installed, ec)) {
    roots.push_back(std::filesystem::weakly_canonical(installed, ec).string());
  } else {
    if (!exe_dir.empty()) roots.push_back((exe_dir / "assets").string());
    roots.push_back(GIGSMITH_BUILD_ASSETS);
    roots.push_back(GIGSMITH_SOURCE_ASSETS);
  }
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
  local_services_ = std::make_unique<LocalServices>(options_, engine_);
  desktop_options_ =
      std::make_unique<DesktopOptionsStore>(engine::Platform::PersistentDataPath() + DesktopOptionsStore::kFileName);
  options_listener_ = desktop_options_->Listen([this](const DesktopOptions& o) {
    ApplyEngineOptions(o, backend_->pixel_density());
    backend_->ApplyOptions(o);
  });
}

Application::~Application() {
  engine_.scenes().CloseAll();
  local_services_.reset();
  desktop_options_->Unlisten(options_listener_);
  engine::Canvas::ClearPlayerScale();
  if (game_service_ != nullptr) {
    engine_.RemoveFrameHook(game_service_hook_);
    Services::Install(static_cast<GameService*>(nullptr));
  }
}

std::string CloudFolderFor(const Options& options, const std::string& data_folder) {
  if (!options.cloud_dir.empty()) return options.cloud_dir;
  if (options.headless || !options.script.empty()) return {};
  // Beside the data folder, also when that is given with a slash at its end.
  std::filesystem::path data = std::filesystem::path(data_folder).lexically_normal();
  if (data.filename().empty()) data = data.parent_path();
  return (data.parent_path() / "cloud").string();
}

void Application::InstallGameService() {
  // A service installed before the application (a test's recording double) stays. Otherwise
  // the game gets the local profile: the manager signs in to it when the loader scene creates
  // the manager, and its replies come on the main thread, after the frame's updates.
  if (dynamic_cast<InertGameService*>(&Services::Game()) == nullptr) return;
  game_service_ = std::make_unique<LocalGameService>(
      GameServiceAccount(), engine::Platform::PersistentDataPath() + LocalGameService::kRecordsFile,
      CloudFolderFor(options_, engine::Platform::PersistentDataPath()));
  if (options_.sign_in_fails) game_service_->set_sign_in_failure(SignInStatus::Canceled);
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
  UpdateBackground();
  HandleFullscreenKey();
  // Minimised, nothing runs: no frame, no drawing (the window waits for its events).
  if (engine_.application_paused()) return running;
  engine_.RunFrame(backend_->NextFrameTime());
  backend_->Present(engine_);
  return running;
}

void Application::HandleFullscreenKey() {
  // The rebindable key, and Alt+Enter (which the window keeps from the game; a script's
  // arrives here). Not while a field takes the typing or the key list waits for a key.
  const engine::Input& input = engine_.input();
  const auto key = desktop_options_->options().KeyOf(KeyAction::Fullscreen);
  const bool alt_enter = input.GetKeyDown(engine::Key::Enter) &&
                         (input.GetKey(engine::Key::LeftAlt) || input.GetKey(engine::Key::RightAlt));
  if (!(alt_enter || (key && input.GetKeyDown(*key))) || OptionsPage::CapturingKey()) return;
  const engine::EventSystem& events = ui_.events();
  if (const auto* handler = dynamic_cast<const engine::PointerHandler*>(events.selected());
      handler != nullptr && handler->WantsTextInput())
    return;
  desktop_options_->Change([](DesktopOptions& o) { o.fullscreen = !o.fullscreen; });
}

void Application::SetMinimisedByScript(bool minimised) {
  minimised_by_script_ = minimised;
  UpdateBackground();
}

void Application::UpdateBackground() {
  const bool paused = minimised_by_script_ || backend_->minimised();
  if (paused == engine_.application_paused()) return;
  engine_.SetApplicationPaused(paused);
  if (!paused) PayTimeAway(engine_.scenes());
}

int Application::Run() {
  while (Step()) {
  }
  return 0;
}

}  // namespace gigsmith
