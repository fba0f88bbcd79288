/*
 * Installs the callback that passes addresses to SDL, where 0 means success, and logs SDL's error
 * text on failure.
 */
#include "engine/sdl/sdl_url_opener.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/url_opener.h"

namespace engine::sdl {

void InstallSdlURLOpener() {
  SetURLOpener([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning(std::string("SDL_OpenURL: ") + SDL_GetError());
    return false;
  });
}

}  // namespace engine::sdl
