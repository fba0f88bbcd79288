#pragma once

#include <functional>
#include <string>

namespace engine {

// Opens a web address in the user's browser. The window backend installs the platform's
// opener (engine/sdl: SDL_OpenURL, which starts the desktop's handler directly, never through
// a shell); without one (headless runs, tests) the request is logged and refused. Only
// http, https and mailto addresses are passed on.
bool OpenURL(const std::string& url);

// Replaces the opener; an empty function removes it. Returns the previous one.
using URLOpener = std::function<bool(const std::string& url)>;
URLOpener SetURLOpener(URLOpener opener);

// Whether an address is one the game may hand to the opener: http://, https:// or mailto:
// followed by something, without control characters or blanks.
bool IsOpenableURL(const std::string& url);

}  // namespace engine
