// SDL events become the engine's input: mouse in drawable pixels, fingers, the wheel, keys
// (Escape and the back key as Back), typed Cyrillic and input method composition.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/sdl/sdl_input.h"

namespace engine::sdl {
namespace {

// The scancode stays unknown unless given, so most key checks rest on the keycode alone.
SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = scancode;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

class InputMappingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mapper.SetScale(2.0f, 2.0f);  // a high-DPI window: two pixels per point
    // SDL gives finger positions as fractions of the window, so they need this size, whereas mouse
    // positions need the scale.
    mapper.SetDrawableSize({2560, 1440});
    input.BeginFrame();
  }
  SdlInputMapper mapper;
  Input input;
};

TEST_F(InputMappingTest, MouseButtonsAndWheelInDrawablePixels) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 50;
  EXPECT_TRUE(mapper.Feed(e, input));
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_EQ(input.mousePosition(), (Vec2{200, 100}));
  e.type = SDL_MOUSEBUTTONUP;
  // SDL numbers the right button 3, the engine 1. Its release must leave the left button, still
  // held, as it was.
  e.button.button = SDL_BUTTON_RIGHT;
  mapper.Feed(e, input);
  EXPECT_TRUE(input.GetMouseButtonUp(1));
  EXPECT_TRUE(input.GetMouseButton(0));

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // Only the precise field is set; the whole-step field stays 0, so the total below must come from
  // this one.
  wheel.wheel.preciseY = 1.5f;
  mapper.Feed(wheel, input);
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling reports the other sign
  wheel.wheel.preciseY = -1.0f;
  mapper.Feed(wheel, input);
  // The flipped -1.0 counts as +1.0 and adds to the 1.5 of the same frame; without the flip the
  // sum would be 0.5.
  EXPECT_FLOAT_EQ(input.mouseScrollDelta(), 2.5f);
}

TEST_F(InputMappingTest, FingersKeepTheirIdsAndPhases) {
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 7;
  e.tfinger.x = 0.25f;
  e.tfinger.y = 0.5f;
  mapper.Feed(e, input);
  e.tfinger.fingerId = 9;
  mapper.Feed(e, input);
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touches()[0].finger_id, 7);
  EXPECT_EQ(input.touches()[0].phase, Touch::Phase::Began);
  // 0.25 of 2560 is 640, and 0.5 of 1440 is 720.
  EXPECT_EQ(input.touches()[0].position, (Vec2{640, 720}));
  input.BeginFrame();
  e.type = SDL_FINGERMOTION;
  e.tfinger.fingerId = 7;
  e.tfinger.x = 0.5f;
  mapper.Feed(e, input);
  EXPECT_EQ(input.touches()[0].phase, Touch::Phase::Moved);
  // Finger 9 sent nothing since BeginFrame, so it no longer counts as just begun.
  EXPECT_EQ(input.touches()[1].phase, Touch::Phase::Stationary);
  e.type = SDL_FINGERUP;
  mapper.Feed(e, input);
  // The release follows a move within one frame and the later phase wins. The finger stays listed
  // until the next BeginFrame, so its end can be seen.
  EXPECT_EQ(input.touches()[0].phase, Touch::Phase::Ended);
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 1);
}

TEST_F(InputMappingTest, KeysMapToTheEnginesKeysAndBackIsEscape) {
  mapper.Feed(Key(SDL_KEYDOWN, SDLK_ESCAPE), input);
  EXPECT_TRUE(input.GetKeyDown(engine::Key::Escape));
  // Clears the first press; otherwise the check after the back key would pass without it.
  input.BeginFrame();
  mapper.Feed(Key(SDL_KEYDOWN, SDLK_AC_BACK, false, SDL_SCANCODE_AC_BACK), input);
  EXPECT_TRUE(input.GetKeyDown(engine::Key::Escape));
  input.BeginFrame();
  // A held key repeats for editing, not for Back.
  mapper.Feed(Key(SDL_KEYDOWN, SDLK_ESCAPE, true), input);
  mapper.Feed(Key(SDL_KEYDOWN, SDLK_BACKSPACE, true), input);
  mapper.Feed(Key(SDL_KEYDOWN, SDLK_KP_ENTER), input);
  EXPECT_FALSE(input.GetKeyDown(engine::Key::Escape));
  EXPECT_TRUE(input.GetKeyDown(engine::Key::Backspace));
  EXPECT_TRUE(input.GetKeyDown(engine::Key::Enter));
  // The keypad's Enter went down and the main Return comes up: both drive the same engine key.
  mapper.Feed(Key(SDL_KEYUP, SDLK_RETURN), input);
  EXPECT_TRUE(input.GetKeyUp(engine::Key::Enter));
  // Feed returns false for a key the engine has no use for.
  EXPECT_FALSE(mapper.Feed(Key(SDL_KEYDOWN, SDLK_F5), input));
}

TEST_F(InputMappingTest, TypedTextAndCompositionArriveAsUtf8) {
  SDL_Event edit{};
  edit.type = SDL_TEXTEDITING;
  std::strcpy(edit.edit.text, "при");
  mapper.Feed(edit, input);
  EXPECT_EQ(input.compositionText(), "при");
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "Привет");
  mapper.Feed(text, input);
  std::strcpy(text.text.text, ", мир");
  // Two commits in one frame are joined in order, and committed text ends the composition shown
  // before it.
  mapper.Feed(text, input);
  EXPECT_EQ(input.textInput(), "Привет, мир");
  EXPECT_EQ(input.compositionText(), "");
}

}  // namespace
}  // namespace engine::sdl
