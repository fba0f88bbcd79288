/*
 * Counts the holders of the SDL libraries, and separately those that want video, so that the first
 * one initialises and the last one shuts down. The counters are plain globals without a lock, so
 * holders must not be created or destroyed on several threads at once.
 */
#include "engine/sdl/sdl_libraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine::sdl {
namespace {
int g_holders = 0;
int g_video_holders = 0;
}  // namespace

SdlLibraries::SdlLibraries(bool video) : video_(video) {
  if (g_holders == 0) {
    if (SDL_Init(0) != 0) {
      error_ = SDL_GetError();
      return;
    }
    if (TTF_Init() != 0) {
      error_ = std::string("SDL_ttf: ") + TTF_GetError();
      SDL_Quit();
      return;
    }
    IMG_Init(IMG_INIT_PNG);
  }
  if (video_ && g_video_holders == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    if (g_holders == 0) {
      IMG_Quit();
      TTF_Quit();
      SDL_Quit();
    }
    return;
  }
  ++g_holders;
  if (video_) ++g_video_holders;
  ok_ = true;
}

SdlLibraries::~SdlLibraries() {
  // A holder that failed was not counted and must not lower the counters.
  if (!ok_) return;
  if (video_ && --g_video_holders == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (--g_holders == 0) {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
  }
}

}  // namespace engine::sdl
