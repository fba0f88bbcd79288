#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;
class StateHash;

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
  bool scaled = false;  // some element on the way has a scale other than 1
  // The components the layout reads, as found by the pass.
  LayoutGroup* group = nullptr;
  LayoutElement* element = nullptr;
  CanvasGroup* canvas_group = nullptr;
  RectMask* mask = nullptr;
};

// A picture or text of a canvas and the node it is drawn in.
struct UiGraphic {
  int node = 0;
  Graphic* graphic = nullptr;
};

struct UiCanvas {
  Canvas* canvas = nullptr;
  bool world = false;
  int sorting_order = 0;
  int tree_order = 0;               // position among all canvases in scene order, for stable sorting
  float scale = 1.0f;               // screen pixels per reference pixel
  std::vector<UiNode> nodes;        // in tree order, parents before children: the drawing order
  std::vector<UiGraphic> graphics;  // in drawing order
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
  // The same, unless nothing the layout is made from changed since the last pass (the trees,
  // the screen, the camera, and the values of every element: see AddLayoutState); true when
  // it laid out again.
  bool Update(SceneManager& scenes, Vec2 screen_size, const Camera* camera);
  // The fingerprint of what the last pass was made from.
  std::uint64_t layout_state() const { return built_state_; }

 private:
  std::uint64_t LayoutState(Vec2 screen_size, const Camera* camera) const;

  // The active canvases' objects in scene order, gathered again when the trees change.
  struct CanvasRoot {
    GameObject* object;
    Canvas* canvas;
  };
  std::vector<CanvasRoot> roots_;
  std::uint64_t roots_revision_ = 0;
  const SceneManager* roots_scenes_ = nullptr;
  // What the last pass was made from.
  std::uint64_t built_revision_ = 0;
  const SceneManager* built_scenes_ = nullptr;
  std::uint64_t built_state_ = 0;
};

}  // namespace engine
