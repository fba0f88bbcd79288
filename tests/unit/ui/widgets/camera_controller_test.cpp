/*
 * Drives the camera controller through injected mouse, wheel and touch input and reads back the
 * camera's x position and zoom. Each helper feeds its input a frame at a time, since the
 * controller reacts while a frame runs. The expected numbers share one scale: a drag across the
 * full 1280-pixel width is worth 15 world units, and a wheel step 1.5. The result is then held to
 * the range of the current office, which comes from the model's current_room.
 */
#include "widgets/camera_controller.h"

#include "engine/ui/camera.h"
#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {
namespace {

// The game camera over the home room, and a panel of the interface in the top-left corner.
const char* kCameraScene = R"(
  <Object name="Camera"><Transform position="0 0 -10"/><Camera orthographicSize="5"/><CameraController/></Object>
  <Object name="Canvas"><Canvas/>
    <Object name="Panel"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" position="0 0" size="300 200"/><Image/></Object>
  </Object>
)";

class CameraTest : public UiFixture {
 protected:
  void SetUp() override { StartScene(kCameraScene); }
  engine::Vec3 Position() { return Find("Camera")->transform.local_position; }
  float Size() { return Get<engine::Camera>("Camera")->orthographicSize; }
  // Presses at one point, moves in equal steps and releases at the other. The last step already
  // reaches the end point, so the release adds no movement.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 8) {
    Frame([from](engine::Input& in) { in.PressMouse(0, from); });
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      const engine::Vec2 at{engine::Lerp(from.x, to.x, t), engine::Lerp(from.y, to.y, t)};
      Frame([at](engine::Input& in) { in.MoveMouse(at); });
    }
    Frame([to](engine::Input& in) { in.ReleaseMouse(0, to); });
  }
  // The pointer is moved in a frame of its own, so its place is settled before the scroll arrives.
  // The default point lies outside the 300 by 200 panel.
  void Wheel(float steps, engine::Vec2 at = {900.0f, 500.0f}) {
    Frame([at](engine::Input& in) { in.MoveMouse(at); });
    Frame([steps](engine::Input& in) { in.Scroll(steps); });
  }
  // Changes only the model and raises no event, so the controller has to notice the new room
  // during the frame.
  void MoveToRoom(int room) {
    model().game_state.current_room = room;
    Frame();
  }
  // Reports one finger in one frame; a finger that rests is not reported again.
  void Touch(long finger, engine::Touch::Phase phase, engine::Vec2 at) {
    Frame([=](engine::Input& in) {
      in.SetTouchSupported(true);
      in.AddTouch({finger, phase, at});
    });
  }
};

TEST_F(CameraTest, DragPansAgainstThePointerWithinTheOfficeRange) {
  // A tenth of the screen to the left moves the view 1.5 units to the right.
  Drag({700.0f, 400.0f}, {572.0f, 400.0f});
  EXPECT_NEAR(Position().x, 1.0f, 1e-4f) << "office 0 stops at x 1";
  // 42.66 pixels are 0.5 units, counted back from the limit of 1. The 0.5 units by which the first
  // drag overshot are not remembered.
  Drag({500.0f, 400.0f}, {542.66f, 400.0f});
  EXPECT_NEAR(Position().x, 0.5f, 1e-3f);
  // Up and down never move: the y range is 0 to 0, and z stays.
  Drag({500.0f, 100.0f}, {500.0f, 600.0f});
  EXPECT_FLOAT_EQ(Position().y, 0.0f);
  EXPECT_FLOAT_EQ(Position().z, -10.0f);
}

TEST_F(CameraTest, OfficeChangesSnapTheViewAndSetItsRange) {
  struct Case {
    int room;
    float snap, low, high;
  };
  // Room 0 comes last, so each entry is a real change of room. Room 1 has equal limits and cannot
  // pan at all.
  for (const Case& c : {Case{2, 106.0f, 105.0f, 107.0f}, Case{3, 175.0f, 171.0f, 178.0f},
                        Case{4, 268.0f, 252.0f, 283.0f}, Case{1, 48.0f, 48.0f, 48.0f}, Case{0, 0.0f, -1.0f, 1.0f}}) {
    MoveToRoom(c.room);
    EXPECT_FLOAT_EQ(Position().x, c.snap) << "office " << c.room << " snaps before any drag";
    Drag({1200.0f, 400.0f}, {10.0f, 400.0f});
    Drag({1200.0f, 400.0f}, {10.0f, 400.0f});
    Drag({1200.0f, 400.0f}, {10.0f, 400.0f});
    EXPECT_FLOAT_EQ(Position().x, c.high) << "office " << c.room;
    // One drag of 1190 pixels is about 13.9 units. The widest range, 252 to 283, is 31 units, so
    // it takes three drags to cross.
    for (int i = 0; i < 3; ++i) Drag({10.0f, 400.0f}, {1200.0f, 400.0f});
    EXPECT_FLOAT_EQ(Position().x, c.low) << "office " << c.room;
  }
}

TEST_F(CameraTest, AnUnknownOfficeIsRememberedWithoutMovingOrClamping) {
  MoveToRoom(7);
  EXPECT_FLOAT_EQ(Position().x, 0.0f);
  // The same drag of about 13.9 units would stop at 1 in office 0.
  Drag({1200.0f, 400.0f}, {10.0f, 400.0f});
  EXPECT_GT(Position().x, 10.0f) << "no range applies to an office the table does not know";
  EXPECT_EQ(Get<CameraController>("Camera")->latestOffice, 7);
}

TEST_F(CameraTest, TheWheelCannotZoomSoItPansUnlessOverTheInterface) {
  Wheel(-0.4f);
  EXPECT_NEAR(Position().x, 0.6f, 1e-4f) << "a turn towards the user moves the view right";
  // Three steps away from the user would lead to 0.6 - 4.5 = -3.9, so the view stops at the lower
  // limit.
  Wheel(3.0f);
  EXPECT_FLOAT_EQ(Position().x, -1.0f);
  EXPECT_FLOAT_EQ(Size(), 5.0f) << "the zoom range is 5 to 5";
  // The turn is towards the user, which would pan right from -1, so an unchanged position shows
  // that the wheel was ignored and not merely clamped.
  Wheel(-5.0f, {100.0f, 100.0f});
  EXPECT_FLOAT_EQ(Position().x, -1.0f) << "over the panel the wheel belongs to the interface";
}

TEST_F(CameraTest, OnlyTheFingerThatBeganPansAndTwoFingersNeverDo) {
  Touch(1, engine::Touch::Phase::Began, {700.0f, 400.0f});
  // 64 pixels are a twentieth of the width: 15 / 20 = 0.75 units, still inside the limit of 1.
  Touch(1, engine::Touch::Phase::Moved, {636.0f, 400.0f});
  EXPECT_NEAR(Position().x, 0.75f, 1e-4f);

  // A second finger: a pinch, which zooms within 5 to 5 and never pans.
  Touch(2, engine::Touch::Phase::Began, {200.0f, 400.0f});
  Touch(2, engine::Touch::Phase::Moved, {100.0f, 400.0f});
  // Taken as a pan, these 264 pixels to the right would push the view down to its lower limit of
  // -1.
  Touch(1, engine::Touch::Phase::Moved, {900.0f, 400.0f});
  EXPECT_NEAR(Position().x, 0.75f, 1e-4f);
  EXPECT_FLOAT_EQ(Size(), 5.0f);

  // The first finger lifts; the other one never began alone, so it does not pan.
  Touch(1, engine::Touch::Phase::Ended, {900.0f, 400.0f});
  Touch(2, engine::Touch::Phase::Moved, {40.0f, 400.0f});
  EXPECT_NEAR(Position().x, 0.75f, 1e-4f);
}

}  // namespace
}  // namespace gigsmith::testing
