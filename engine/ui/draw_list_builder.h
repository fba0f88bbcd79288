#pragma once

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

}  // namespace engine
