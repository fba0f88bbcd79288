#pragma once

#include <string>

namespace engine::sdl {

// Keeps SDL, SDL_image and SDL_ttf initialised while any holder lives. The first holder
// initialises what it asks for; the video subsystem only when a window is wanted.
class SdlLibraries {
 public:
  explicit SdlLibraries(bool video = false);
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  bool ok_ = false;
  bool video_ = false;
  std::string error_;
};

}  // namespace engine::sdl
