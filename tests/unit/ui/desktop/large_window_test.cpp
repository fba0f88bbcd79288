// The town's backdrops on large windows: at every interface scale a window larger than the
// backdrop's picture still sees no edge of it (the map may show its sky and pavement above and
// below, never a bare side), and the mall's stands stay on the stands of its picture.

#include <string>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {
namespace {

class LargeWindowTest : public UiFixture {
 protected:
  // Where a stand's object sits on the mall's picture, as fractions of the picture.
  engine::Vec2 StandOnPicture(const std::string& stand) {
    const engine::Rect picture = Get<engine::RectTransform>("Canvas/MallUI/Picture")->screenRect();
    const engine::Rect item = Get<engine::RectTransform>("Canvas/MallUI/Stands/" + stand + "/Item")->screenRect();
    return {(item.x + item.w / 2.0f - picture.x) / picture.w, (item.bottom() - picture.y) / picture.h};
  }
};

TEST_F(LargeWindowTest, TownBackdropsCoverTheWindowAtEveryShapeAndScale) {
  struct Place {
    const char* path;
    bool covers_height;
  };
  const Place places[] = {
      {"Canvas/Map", false}, {"Canvas/BarUI", true}, {"Canvas/MallUI", true}, {"Canvas/ConsultUI", true}};
  const engine::Vec2 windows[] = {{1366.0f, 768.0f}, {2560.0f, 1440.0f}, {1024.0f, 768.0f}, {3440.0f, 1440.0f}};
  Open(GameSceneXml());
  Show("Canvas/MallUI", true);
  Frame();
  Frame();
  const engine::Vec2 first_stand = StandOnPicture("Stand0"), last_stand = StandOnPicture("Stand5");
  // The player's scale is global: put back whatever happens below.
  struct ScaleReset {
    ~ScaleReset() { engine::Canvas::ClearPlayerScale(); }
  } reset;
  for (int percent : {75, 125, 200}) {
    engine::Canvas::SetPlayerScale(percent, 1.0f);
    for (engine::Vec2 window : windows) {
      Open(GameSceneXml(), {}, "Office", window);
      for (const Place& place : places) {
        const std::string where = std::string(place.path) + " at " + std::to_string(static_cast<int>(window.x)) + "x" +
                                  std::to_string(static_cast<int>(window.y)) + ", " + std::to_string(percent) + " %";
        Show(place.path, true);
        Frame();
        Frame();
        const auto* picture = Get<engine::RectTransform>(std::string(place.path) + "/Picture");
        ASSERT_NE(picture, nullptr) << where;
        const engine::Rect r = picture->screenRect();
        EXPECT_TRUE(r.x <= 0.5f && r.right() >= window.x - 0.5f) << where << ": from " << r.x << " to " << r.right();
        if (place.covers_height) {
          EXPECT_TRUE(r.y <= 0.5f && r.bottom() >= window.y - 0.5f)
              << where << ": from " << r.y << " to " << r.bottom();
        }
        if (std::string(place.path) == "Canvas/MallUI") {
          for (const auto& [stand, at] : {std::pair{"Stand0", first_stand}, std::pair{"Stand5", last_stand}}) {
            const engine::Vec2 now = StandOnPicture(stand);
            EXPECT_NEAR(now.x, at.x, 0.002f) << where << " " << stand;
            EXPECT_NEAR(now.y, at.y, 0.002f) << where << " " << stand;
          }
        }
        Show(place.path, false);
      }
    }
  }
}

}  // namespace
}  // namespace gigsmith::testing
