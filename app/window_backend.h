#pragma once

#include <memory>
#include <string>

#include "app/backend.h"
#include "app/frame_pacer.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/sdl_libraries.h"
#include "engine/ui/draw_list.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {
class FrameRenderer;
class OffscreenRenderer;
class SdlMixerDevice;
}  // namespace engine::sdl

namespace gigsmith {

struct WindowOptions {
  int frame_cap = 60;  // frames per second when vsync does not pace the frames
  bool vsync = true;
  double quit_after = 0.0;  // above 0: close after this many seconds
  // Above 0: every frame moves the game on by this many seconds, and frames follow each other
  // as fast as they are drawn (a script in a window: the same game time as headless).
  float fixed_step = 0.0f;
};

// The game in a window: an accelerated renderer with vsync where there is one, SDL's software
// renderer otherwise; frames capped without busy waiting; a frame whose picture did not change
// is not drawn again, and a picture that stands still slows the loop until input comes
// (FramePacer); while minimised it only waits for events. The window is resizable (not below 640 x 360)
// and remembers its size in the preferences; fullscreen and the frame cap are desktop options
// (Alt+Enter toggles fullscreen here, the rebindable key in the application). On high-DPI screens the engine works in
// drawable pixels. Sound plays through SDL_mixer (or, without an audio device, silently through the virtual mixer).
class WindowBackend : public Backend {
 public:
  explicit WindowBackend(const WindowOptions& options);
  ~WindowBackend() override;

  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  // "software" or the name of the accelerated driver, and whether vsync paces the frames.
  const std::string& renderer_name() const { return renderer_name_; }
  bool vsync() const { return vsync_; }

  bool PollEvents(engine::Engine& engine) override;
  float NextFrameTime() override;
  void Present(engine::Engine& engine) override;
  bool Screenshot(engine::Engine& engine, const std::string& path, std::string& error) override;

  void SetFullscreen(bool fullscreen);
  bool fullscreen() const { return fullscreen_; }
  float pixel_density() const override;
  // Fullscreen and the frame cap; with vsync "unlimited" follows the display.
  void ApplyOptions(const DesktopOptions& options) override;
  bool minimised() const override { return minimised_; }
  // Frames actually drawn and presented (unchanged frames are skipped).
  long presented_frames() const { return presented_; }

 private:
  bool CreateRenderer(bool accelerated);
  void UpdateSizes(engine::Engine& engine);
  void RememberWindow();
  void PaceFrame();
  void UpdateTextInput();
  void OpenSound();

  WindowOptions options_;
  engine::sdl::SdlLibraries libraries_{true};
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::sdl::FrameRenderer> frame_;
  std::unique_ptr<engine::sdl::OffscreenRenderer> offscreen_;
  std::unique_ptr<engine::sdl::SdlMixerDevice> audio_;
  engine::sdl::SdlInputMapper mapper_;
  FramePacer pacer_;
  std::string error_;
  std::string renderer_name_;
  bool vsync_ = false;
  bool fullscreen_ = false;
  bool minimised_ = false;
  bool redraw_ = true;
  bool text_input_ = false;
  bool size_dirty_ = false;
  double size_changed_at_ = 0.0;
  engine::DrawList last_;
  engine::DrawList current_;
  unsigned long long frame_start_ = 0;  // performance counter at the start of this frame
  unsigned long long started_ = 0;
  long presented_ = 0;
};

// Turns fullscreen on or off through the desktop options (which the window then applies).
void ToggleFullscreenOption();

// Seconds since this process started, as the kernel counts it (for the start-up figure).
double SecondsSinceProcessStart();

}  // namespace gigsmith
