#pragma once

#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Camera;
class Canvas;

// One interface element as the last layout pass placed it.
struct UiNode {
  GameObject* object = nullptr;
  RectTransform* rect_transform = nullptr;  // null for plain objects, which take the parent's rect
  int parent = -1;                          // index in the canvas's nodes
  Rect rect;                                // reference pixels of the canvas
  UiXform xform;                            // reference pixels -> screen pixels
  Rect screen;                              // rect on the screen
  bool clipped = false;                     // inside a RectMask
  Rect clip;                                // screen pixels
  float alpha = 1.0f;                       // product of the CanvasGroups above
  bool interactable = true;
  bool blocks_raycasts = true;
  bool scaled = false;                      // some element on the way has a scale other than 1
};

struct UiCanvas {
  Canvas* canvas = nullptr;
  bool world = false;
  int sorting_order = 0;
  int tree_order = 0;  // position among all canvases in scene order, for stable sorting
  float scale = 1.0f;  // screen pixels per reference pixel
  std::vector<UiNode> nodes;  // in tree order, parents before children: the drawing order
};

// The laid-out interface of one frame: every active canvas of the open scenes and the
// persistent scene, overlay canvases sorted for drawing (lowest sortingOrder first).
class UiFrame {
 public:
  std::vector<UiCanvas> canvases;
  Vec2 screen;
  long pass = 0;

  // The interface laid out by the last pass of the running UI (see UiRuntime).
  static UiFrame& Current();

  // Lays out every canvas in the open scenes for a screen of this size.
  void Build(SceneManager& scenes, Vec2 screen_size, const Camera* camera);
};

}  // namespace engine
