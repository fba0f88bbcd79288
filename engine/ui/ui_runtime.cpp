/*
 * Ties the interface to an engine's frame through a hook and builds draw lists on request. Both
 * paths bring the shared UiFrame up to date before using it. Runtimes chain through previous_, so
 * nested ones must be destroyed in reverse order of creation.
 */
#include "engine/ui/ui_runtime.h"

#include "engine/core/platform.h"
#include "engine/ui/audio_device.h"
#include "engine/ui/camera.h"
#include "engine/ui/draw_list_builder.h"
#include "engine/ui/ui_frame.h"

namespace engine {
namespace {
UiRuntime* g_current = nullptr;
}

UiRuntime::UiRuntime(Engine& engine) : engine_(engine), previous_(g_current) {
  g_current = this;
  hook_ = engine_.AddFrameHook([this] { AfterUpdates(); });
}

UiRuntime::~UiRuntime() {
  engine_.RemoveFrameHook(hook_);
  g_current = previous_;
}

UiRuntime* UiRuntime::Current() { return g_current; }

void UiRuntime::AfterUpdates() {
  UiFrame& frame = UiFrame::Current();
  frame.Update(engine_.scenes(), engine_.screen_size(), Camera::main());
  // Runs after the layout, so the pointer is tested against this frame's rectangles.
  events_.Process(engine_.input(), frame);
  AudioDevice::Current().Advance(engine_.time().unscaled_delta_time);
}

void UiRuntime::BuildFrame(DrawList& out, TextShaper* shaper) {
  UiFrame& frame = UiFrame::Current();
  // Event handlers may have changed elements since AfterUpdates; if nothing did, this costs only
  // the comparison.
  frame.Update(engine_.scenes(), engine_.screen_size(), Camera::main());
  DrawListOptions options;
  options.shaper = shaper;
  options.quality = Platform::QualityLevel();
  // A list already built from this very state is this frame: nothing to build or compare.
  const std::uint64_t stamp = DrawState(engine_.scenes(), frame, options) | 1;  // never "not stamped"
  if (out.stamp == stamp) return;
  BuildDrawList(engine_.scenes(), frame, options, out);
  out.stamp = stamp;
}

}  // namespace engine
