// A live scene of the engine's interface types, built from XML, with the interface running.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "engine/ui/engine_types.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_runtime.h"

namespace engine::testing {

// Every glyph is half the pixel size wide, lines are 1.25 times it: wrapping is easy to count.
class FixedPitchFace : public FontFace {
 public:
  explicit FixedPitchFace(int px, bool bold) : px_(static_cast<float>(px)), bold_(bold) {}
  float Advance(char32_t) override { return px_ * (bold_ ? 0.6f : 0.5f); }
  float Kerning(char32_t, char32_t) override { return 0.0f; }
  float Ascent() const override { return px_; }
  float LineHeight() const override { return px_ * 1.25f; }
  // Latin and Cyrillic, like the game's font: no emoji, no joiners.
  bool Provides(char32_t c) override { return c < 0x2000; }

 private:
  float px_;
  bool bold_;
};

class FixedPitchShaper : public TextShaper {
 public:
  FontFace& Face(const std::string&, bool bold, int px) override {
    auto& slot = faces_[{px, bold}];
    if (!slot) slot = std::make_unique<FixedPitchFace>(px, bold);
    return *slot;
  }

 private:
  std::map<std::pair<int, bool>, std::unique_ptr<FixedPitchFace>> faces_;
};

class UiTestScene {
 public:
  explicit UiTestScene(Vec2 screen = {1280.0f, 720.0f}) {
    RegisterEngineTypes(engine.types());
    engine.set_screen_size(screen);
  }

  // Builds and opens the scene; fails the test on load errors.
  Scene* Open(const std::string& xml) {
    std::vector<std::string> errors;
    SceneLoader loader(engine.types());
    auto scene = loader.LoadFromText("Test", xml, "test.xml", &engine.scenes(), errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    if (!scene) return nullptr;
    Scene* open = engine.scenes().OpenScene(std::move(scene));
    Frame();
    return open;
  }

  void Frame(const std::function<void(Input&)>& inject = {}) {
    engine.input().BeginFrame();
    if (inject) inject(engine.input());
    engine.RunFrame(1.0f / 60.0f);
  }
  // A tap as the scenario runner makes it: press in one frame, release in the next.
  void Tap(Vec2 at) {
    Frame([at](Input& in) { in.PressMouse(0, at); });
    Frame([at](Input& in) { in.ReleaseMouse(0, at); });
  }

  GameObject* Find(const std::string& path) { return engine.scenes().Find(path); }
  template <class T>
  T* Get(const std::string& path) {
    GameObject* o = Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<T>() : nullptr;
  }

  Engine engine;
  UiRuntime ui{engine};
};

}  // namespace engine::testing
