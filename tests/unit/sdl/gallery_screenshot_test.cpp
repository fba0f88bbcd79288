// The widget gallery rendered offscreen, as the headless screenshot does, checked region by
// region: flat colours where the scene sets them, and button looks against each other.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/scene_loader.h"
#include "engine/sdl/offscreen_renderer.h"
#include "engine/ui/engine_types.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/ui_runtime.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

Color Hex(unsigned rgb) { return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1}; }
Color Scale(Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }
Color Over(Color top, float alpha, Color under) {
  return {top.r * alpha + under.r * (1 - alpha), top.g * alpha + under.g * (1 - alpha),
          top.b * alpha + under.b * (1 - alpha), 1};
}

class GalleryScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Generated assets (the icons) live in the build tree beside the tests.
    const fs::path build = fs::canonical("/proc/self/exe").parent_path().parent_path();
    Platform::SetAssetRoots({(build / "assets").string(), std::string(GIGSMITH_SOURCE_DIR) + "/assets"});
    Platform::SetQualityLevel(2);
    SpriteLibrary::Instance().Reset();
    subscription = Log::Subscribe([this](const std::string& m, const std::string&, LogType type) {
      if (type == LogType::Error) errors.push_back(m);
    });
    RegisterEngineTypes(engine.types());
    engine.set_screen_size({1280, 720});
    engine.scenes().SetSceneFactory(MakeAssetSceneFactory(engine.types(), engine.scenes()));
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Gallery"));
    engine.RunFrame(1.0f / 60.0f);
    ASSERT_TRUE(offscreen.ok()) << offscreen.error();
    DrawList list;
    ui.BuildFrame(list, &offscreen.shaper());
    offscreen.Draw(list);
  }
  void TearDown() override { SpriteLibrary::Instance().Reset(); }

  ::testing::AssertionResult Near(int x, int y, Color expected, float tolerance = 0.025f) {
    const Color c = offscreen.PixelAt(x, y);
    if (std::fabs(c.r - expected.r) <= tolerance && std::fabs(c.g - expected.g) <= tolerance &&
        std::fabs(c.b - expected.b) <= tolerance)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << c.r * 255 << " " << c.g * 255 << " "
                                         << c.b * 255 << ", expected " << expected.r * 255 << " " << expected.g * 255
                                         << " " << expected.b * 255;
  }

  std::vector<std::string> errors;
  LogSubscription subscription;
  Engine engine;
  UiRuntime ui{engine};
  OffscreenRenderer offscreen{1280, 720};
};

TEST_F(GalleryScreenshotTest, FlatRegionsShowTheirSceneColours) {
  const Color paper = Hex(0xfffaf1), teal = Hex(0x3aa7a3);
  EXPECT_TRUE(Near(560, 440, Hex(0xf0765a)));                            // the colour swatch
  EXPECT_TRUE(Near(275, 140, teal));                                     // a window's title band
  EXPECT_TRUE(Near(424, 336, teal));                                     // the vertical fill, filled part
  EXPECT_TRUE(Near(424, 285, Over(Hex(0x3d2b3d), 48 / 255.0f, paper)));  // and its empty part
  EXPECT_TRUE(Near(281, 300, paper));                                    // the window's body
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GalleryScreenshotTest, ButtonLooksAreTheNormalLookTinted) {
  // The same spot of the four pinned buttons (rows 54 px apart), left of their labels.
  const int x = 52, y = 164 + 30;
  const Color normal = offscreen.PixelAt(x, y);
  EXPECT_TRUE(Near(x, y + 54, Scale(normal, 0.93f)));                              // hover
  EXPECT_TRUE(Near(x, y + 108, Scale(normal, 0.78f)));                             // pressed
  EXPECT_TRUE(Near(x, y + 162, Over(Scale(normal, 0.66f), 0.6f, Hex(0xfffaf1))));  // disabled, see-through
}

}  // namespace
}  // namespace engine::sdl
