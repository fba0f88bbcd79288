#pragma once

#include <cstdint>

#include "engine/core/scene.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class TextShaper;

struct DrawListOptions {
  TextShaper* shaper = nullptr;  // null leaves texts out
  int quality = 2;
};

// The frame back to front: the main camera's background, the world's sprites and world
// canvases by sortingOrder (scene order within one order), then the overlay canvases.
// `frame` must be laid out for this screen.
void BuildDrawList(SceneManager& scenes, const UiFrame& frame, const DrawListOptions& options, DrawList& out);

// The fingerprint of everything BuildDrawList would draw from: the frame's layout and trees,
// the camera, the world's sprites, every picture and text of the canvases, the options. Equal
// fingerprints make equal draw lists.
std::uint64_t DrawState(SceneManager& scenes, const UiFrame& frame, const DrawListOptions& options);

}  // namespace engine
