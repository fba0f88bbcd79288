#pragma once

#include <functional>
#include <memory>

#include "app/backend.h"
#include "app/local_services.h"
#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_runtime.h"
#include "services/local_game_service.h"

namespace gigsmith {

// The game as a program: the engine with every type registered, the scenes loaded from the
// assets, and frames driven by a backend.
class Application {
 public:
  Application(const Options& options, std::unique_ptr<Backend> backend);
  ~Application();

  // Opens the first scene; false (with the reason logged) when it does not load.
  bool Start();
  // One frame. `inject` feeds input after the previous frame's input was cleared.
  // Returns false once the player has closed the game.
  bool Step(const std::function<void(engine::Input&)>& inject = {});
  // Frames until the player closes the game.
  int Run();

  // The background rule, as on a phone: while the window is minimised (by the player, or by
  // a script's `minimise`) no frame runs and nothing advances; on return the components hear
  // of it (OnApplicationPause) and the game scene pays the time away (PayTimeAway).
  void SetMinimisedByScript(bool minimised);
  bool paused() const { return engine_.application_paused(); }

  engine::Engine& engine() { return engine_; }
  engine::UiRuntime& ui() { return ui_; }
  Backend& backend() { return *backend_; }
  DesktopOptionsStore& desktop_options() { return *desktop_options_; }
  float frame_step() const { return options_.dt; }

 private:
  Options options_;
  // Declared before the engine, so it outlives the manager the engine's scenes hold.
  std::unique_ptr<LocalGameService> game_service_;
  engine::Engine engine_;
  engine::UiRuntime ui_{engine_};  // layout, pointer events and audio time after every frame
  std::unique_ptr<Backend> backend_;
  // The desktop options of the data folder, applied to the engine and the window.
  std::unique_ptr<DesktopOptionsStore> desktop_options_;
  int options_listener_ = 0;
  int game_service_hook_ = 0;
  bool minimised_by_script_ = false;
  std::unique_ptr<LocalServices> local_services_;  // made after the engine, gone before it

  void InstallGameService();
  void HandleFullscreenKey();
  void UpdateBackground();
};

// The local game service's cloud folder: as asked, else "cloud" beside the data folder in play,
// and none in headless or scripted runs (whose data folders are throwaway ones side by side).
std::string CloudFolderFor(const Options& options, const std::string& data_folder);

// Sets the data folder, the asset folders, the language override and the seed from options.
void ConfigurePlatform(const Options& options, const char* argv0);

}  // namespace gigsmith
