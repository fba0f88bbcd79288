#pragma once

#include "engine/core/engine.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/event_system.h"

namespace engine {

class TextShaper;

// The running interface of an engine: after every frame's updates and routines it lays the
// canvases out, delivers the pointer to the element under it (EventSystem) and advances the
// audio device's clock. The renderer asks it for the frame to draw.
class UiRuntime {
 public:
  explicit UiRuntime(Engine& engine);
  ~UiRuntime();
  UiRuntime(const UiRuntime&) = delete;
  UiRuntime& operator=(const UiRuntime&) = delete;

  static UiRuntime* Current();

  EventSystem& events() { return events_; }
  // Lays the interface out again (this frame's changes included) and builds the frame into
  // `out`, unless `out` already holds the frame of this very state (its stamp says so): a
  // still scene is neither laid out nor built again.
  void BuildFrame(DrawList& out, TextShaper* shaper);

 private:
  void AfterUpdates();
  Engine& engine_;
  EventSystem events_;
  int hook_ = 0;
  UiRuntime* previous_ = nullptr;
};

}  // namespace engine
