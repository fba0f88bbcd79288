#include "app/window_backend.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/url_opener.h"
#include "engine/sdl/frame_renderer.h"
#include "engine/sdl/offscreen_renderer.h"
#include "engine/sdl/sdl_mixer_device.h"
#include "engine/sdl/sdl_url_opener.h"
#include "engine/ui/audio_device.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_runtime.h"

namespace gigsmith {
namespace {

constexpr int kMinWidth = 640;
constexpr int kMinHeight = 360;
constexpr const char* kWidthKey = "window_width";
constexpr const char* kHeightKey = "window_height";

double Seconds(unsigned long long from, unsigned long long to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

void ToggleFullscreenOption() {
  if (DesktopOptionsStore* store = DesktopOptionsStore::Current())
    store->Change([](DesktopOptions& o) { o.fullscreen = !o.fullscreen; });
}

double SecondsSinceProcessStart() {
  // Field 22 of /proc/self/stat is the start time in clock ticks after boot.
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  if (close == std::string::npos) return 0.0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  const double start = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  std::ifstream uptime_file("/proc/uptime");
  double uptime = 0.0;
  uptime_file >> uptime;
  return std::max(0.0, uptime - start);
}

WindowBackend::WindowBackend(const WindowOptions& options) : options_(options), pacer_(options.frame_cap) {
  if (!libraries_.ok()) {
    error_ = "no display: " + libraries_.error();
    return;
  }
  started_ = frame_start_ = SDL_GetPerformanceCounter();
  // Touch drives the first-finger mouse; keep it, and let mouse clicks not fake touches.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Losing the focus keeps the game running, fullscreen too: only a minimised window pauses it
  // (some SDL versions minimise a fullscreen window when it loses the focus).
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

  int width = std::max(kMinWidth, engine::Prefs::GetInt(kWidthKey, 1280));
  int height = std::max(kMinHeight, engine::Prefs::GetInt(kHeightKey, 720));
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0) {
    width = std::min(width, std::max(kMinWidth, usable.w));
    height = std::min(height, std::max(kMinHeight, usable.h));
  }
  // Fullscreen, when the options ask for it, comes with them (ApplyOptions) before the first frame.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow("Gigsmith", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (window_ == nullptr) {
    error_ = std::string("no window: ") + SDL_GetError();
    return;
  }
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  // An explicit software request (SDL_RENDER_DRIVER=software) goes straight to the fallback.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool want_software = driver != nullptr && std::string(driver) == "software";
  if (want_software || !CreateRenderer(true)) {
    if (!want_software)
      engine::Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                           "); using the software renderer");
    if (!CreateRenderer(false)) {
      error_ = std::string("no renderer: ") + SDL_GetError();
      return;
    }
  }
  SDL_StopTextInput();  // only while an input field has the keyboard
  engine::sdl::InstallSdlURLOpener();
  SDL_ShowWindow(window_);
  engine::Log::Message(
      "Window " + std::to_string(width) + "x" + std::to_string(height) + ", renderer " + renderer_name_ +
      (vsync_ ? " with vsync" : ", frames capped at " + std::to_string(options_.frame_cap) + " per second"));
}

WindowBackend::~WindowBackend() {
  engine::SetURLOpener({});
  if (window_ != nullptr) RememberWindow();
  if (audio_) engine::AudioDevice::SetCurrent(nullptr);
  audio_.reset();
  offscreen_.reset();
  frame_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool WindowBackend::CreateRenderer(bool accelerated) {
  if (!accelerated) {
    // The software renderer draws straight into the window's surface; an accelerated copy of
    // that surface would only cost time (unless the user asked for it).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  Uint32 flags = accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE;
  if (accelerated && options_.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  if (renderer_ == nullptr) return false;
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer_, &info);
  renderer_name_ = info.name ? info.name : "?";
  // The software renderer never waits for the display, whatever it reports.
  vsync_ = accelerated && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  frame_ = std::make_unique<engine::sdl::FrameRenderer>(renderer_);
  // The first frame shows quickly; large pictures sharpen over the next few frames.
  frame_->set_raster_budget_ms(30.0);
  return true;
}

void WindowBackend::UpdateSizes(engine::Engine& engine) {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &dw, &dh);
  if (ww <= 0 || wh <= 0 || dw <= 0 || dh <= 0) return;
  mapper_.SetScale(static_cast<float>(dw) / static_cast<float>(ww), static_cast<float>(dh) / static_cast<float>(wh));
  mapper_.SetDrawableSize({static_cast<float>(dw), static_cast<float>(dh)});
  const engine::Vec2 size{static_cast<float>(dw), static_cast<float>(dh)};
  if (!(engine.screen_size() == size)) {
    engine.set_screen_size(size);
    redraw_ = true;
  }
}

void WindowBackend::RememberWindow() {
  if (fullscreen_) return;  // the windowed size stays what it was
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w >= kMinWidth && h >= kMinHeight) {
    if (engine::Prefs::GetInt(kWidthKey, 0) != w) engine::Prefs::SetInt(kWidthKey, w);
    if (engine::Prefs::GetInt(kHeightKey, 0) != h) engine::Prefs::SetInt(kHeightKey, h);
  }
}

void WindowBackend::SetFullscreen(bool fullscreen) {
  if (fullscreen == fullscreen_ || window_ == nullptr) return;
  if (!fullscreen_) RememberWindow();  // keep the windowed size before leaving it
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    engine::Log::Warning(std::string("The window could not change to ") + (fullscreen ? "fullscreen" : "a window") +
                         " (" + SDL_GetError() + ")");
    return;
  }
  fullscreen_ = fullscreen;
  redraw_ = true;
}

void WindowBackend::ApplyOptions(const DesktopOptions& options) {
  SetFullscreen(options.fullscreen);
  // With vsync the display paces "unlimited"; without it a high cap keeps the CPU sane.
  pacer_.set_frame_cap(options.frame_cap == DesktopOptions::kUnlimitedFrames ? 1000 : options.frame_cap);
  options_.frame_cap = options.frame_cap;
}

float WindowBackend::pixel_density() const {
  if (window_ == nullptr || renderer_ == nullptr) return 1.0f;
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &dw, &dh);
  // Drawable pixels per window point (a scaled desktop), or the display's own density.
  float density = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
  float ddpi = 0.0f;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f)
    density = std::max(density, ddpi / 96.0f);
  return std::clamp(density, 1.0f, 4.0f);
}

bool WindowBackend::PollEvents(engine::Engine& engine) {
  if (!ok()) return false;
  bool running = true;
  // Minimised, the game runs no frames: sleep until an event comes (the restore, a quit),
  // waking now and then only for --quit-after.
  if (minimised_) SDL_WaitEventTimeout(nullptr, 500);
  engine.input().SetTouchSupported(SDL_GetNumTouchDevices() > 0);
  UpdateSizes(engine);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        running = false;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            redraw_ = true;
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            redraw_ = true;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateSizes(engine);
            redraw_ = true;
            size_dirty_ = !fullscreen_;
            size_changed_at_ = Seconds(started_, SDL_GetPerformanceCounter());
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN: {
        const bool alt_enter = (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                               (e.key.keysym.mod & KMOD_ALT) != 0;
        if (alt_enter) {
          // The game does not see this Enter (it would confirm a dialog).
          if (!e.key.repeat) ToggleFullscreenOption();
          break;
        }
        mapper_.Feed(e, engine.input());
        break;
      }
      default:
        mapper_.Feed(e, engine.input());
        break;
    }
  }
  const double now = Seconds(started_, SDL_GetPerformanceCounter());
  // The window size is written once resizing has settled for a second.
  if (size_dirty_ && now - size_changed_at_ > 1.0) {
    size_dirty_ = false;
    RememberWindow();
  }
  if (options_.quit_after > 0.0 && now >= options_.quit_after) running = false;
  return running;
}

float WindowBackend::NextFrameTime() {
  const unsigned long long now = SDL_GetPerformanceCounter();
  const double dt = Seconds(frame_start_, now);
  frame_start_ = now;
  if (options_.fixed_step > 0.0f) return options_.fixed_step;
  // A long stall (a debugger, a dragged window) must not jump the game ahead.
  return static_cast<float>(std::clamp(dt, 0.0, 0.1));
}

void WindowBackend::UpdateTextInput() {
  engine::EventSystem* events = engine::EventSystem::Current();
  const auto* handler = events ? dynamic_cast<const engine::PointerHandler*>(events->selected()) : nullptr;
  const bool wanted = handler != nullptr && handler->WantsTextInput();
  if (wanted) {
    const engine::Rect area = handler->TextInputArea();
    // The input method's window goes next to the field, in window points.
    int ww = 1, dw = 1, wh = 1, dh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    const float kx = static_cast<float>(ww) / static_cast<float>(std::max(1, dw));
    const float ky = static_cast<float>(wh) / static_cast<float>(std::max(1, dh));
    SDL_Rect r{static_cast<int>(area.x * kx), static_cast<int>(area.y * ky), static_cast<int>(area.w * kx),
               static_cast<int>(area.h * ky)};
    SDL_SetTextInputRect(&r);
  }
  if (wanted != text_input_) {
    text_input_ = wanted;
    if (wanted)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
}

void WindowBackend::Present(engine::Engine&) {
  if (!ok()) return;
  UpdateTextInput();
  if (engine::UiRuntime* ui = engine::UiRuntime::Current()) ui->BuildFrame(current_, &frame_->shaper());
  // An unchanged picture is not drawn again: a still scene costs almost nothing.
  const bool forced = redraw_;  // exposed, resized or sharpening drafts
  bool shown = false;
  if (forced || !(current_ == last_)) {
    frame_->Draw(current_);
    // Commands that changed only below what the screen shows (a fraction of a pixel, of a
    // colour byte) left every pixel as it was: there is nothing new to present.
    shown = forced || presented_ == 0 || frame_->stats().last_redrawn_share > 0.0;
    if (shown) SDL_RenderPresent(renderer_);
    std::swap(last_, current_);
    redraw_ = frame_->incomplete();
    if (shown && presented_++ == 0) {
      engine::Log::Message("First frame presented " + std::to_string(std::lround(SecondsSinceProcessStart() * 1000.0)) +
                           " ms after the start");
      OpenSound();
    }
  }
  pacer_.FrameShown(shown);
  PaceFrame();
}

void WindowBackend::OpenSound() {
  // Opened once the first frame is up, which it would otherwise wait for; what the scene
  // started meanwhile on the virtual mixer carries on here.
  audio_ = std::make_unique<engine::sdl::SdlMixerDevice>();
  if (audio_->ok()) {
    engine::AudioDevice::SetCurrent(audio_.get());
  } else {
    engine::Log::Warning("No sound (" + audio_->error() + "); playing silently");
    audio_.reset();
  }
}

void WindowBackend::PaceFrame() {
  if (options_.fixed_step > 0.0f) return;  // a script does not wait for the clock
  const double budget = pacer_.FrameBudget();
  const double spent = Seconds(frame_start_, SDL_GetPerformanceCounter());
  if (spent < budget) {
    const auto ms = static_cast<Uint32>((budget - spent) * 1000.0);
    if (ms == 0) return;
    // A still picture waits for input rather than the clock: the event stays queued for the
    // next frame, which then starts at once.
    if (pacer_.idle())
      SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
    else
      SDL_Delay(ms);
  }
}

bool WindowBackend::Screenshot(engine::Engine& engine, const std::string& path, std::string& error) {
  engine::UiRuntime* ui = engine::UiRuntime::Current();
  if (ui == nullptr) return (error = "no interface is running"), false;
  const int w = static_cast<int>(std::lround(engine.screen_size().x));
  const int h = static_cast<int>(std::lround(engine.screen_size().y));
  if (!offscreen_) offscreen_ = std::make_unique<engine::sdl::OffscreenRenderer>(w, h);
  if (!offscreen_->Resize(w, h)) return (error = "no software renderer: " + offscreen_->error()), false;
  engine::DrawList list;
  ui->BuildFrame(list, &offscreen_->shaper());
  offscreen_->Draw(list);
  return offscreen_->SavePng(path, error);
}

}  // namespace gigsmith
