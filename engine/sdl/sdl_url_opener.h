#pragma once

namespace engine::sdl {

// Makes engine::OpenURL use SDL_OpenURL (the system's own handler, started without a shell).
void InstallSdlURLOpener();

}  // namespace engine::sdl
