// The software renderer draws a draw list as its commands say: plain colours, fills, clips,
// 9-slice panels, PNG and SVG pictures, tinted glyphs and text; rasterisation follows the size
// shown, and frames redrawn where they changed equal frames drawn whole.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/platform.h"
#include "engine/sdl/frame_renderer.h"
#include "engine/sdl/offscreen_renderer.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/text_layout.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

bool Near(Color a, Color b, float tolerance = 0.03f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

::testing::AssertionResult PixelIs(const OffscreenRenderer& r, int x, int y, Color expected) {
  const Color c = r.PixelAt(x, y);
  if (Near(c, expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << c.r << " " << c.g << " " << c.b
                                       << ", expected " << expected.r << " " << expected.g << " " << expected.b;
}

// Pixels of two frames of the same size that differ at all.
int DifferingPixels(const OffscreenRenderer& a, const OffscreenRenderer& b, int w, int h) {
  int differing = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Color p = a.PixelAt(x, y), q = b.PixelAt(x, y);
      if (p.r != q.r || p.g != q.g || p.b != q.b) ++differing;
    }
  return differing;
}

const Color kBack{0, 0, 0, 1}, kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(offscreen.ok()) << offscreen.error();
    // A 30 x 30 panel: a 10 px red frame round a blue middle.
    root = fs::temp_directory_path() / ("gigsmith_renderer_" + std::to_string(::getpid()));
    fs::create_directories(root / "art");
    std::ofstream(root / "art" / "frame.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" viewBox="0 0 30 30">)"
        << R"(<rect width="30" height="30" fill="#ff0000"/><rect x="10" y="10" width="10" height="10" fill="#0000ff"/></svg>)";
    Platform::SetAssetRoots({root.string()});
    SpriteLibrary::Instance().Reset();
    list.clear_color = kBack;
    list.screen = {320, 200};
  }
  void TearDown() override {
    SpriteLibrary::Instance().Reset();
    fs::remove_all(root);
  }

  SpriteDraw Solid(Rect dest, Color c) {
    SpriteDraw d;
    d.dest = dest;
    d.color = c;
    return d;
  }

  OffscreenRenderer offscreen{320, 200};
  DrawList list;
  fs::path root;
};

TEST_F(RendererTest, PlainColoursFillsAndClipsCoverExactlyTheirPart) {
  list.commands.push_back(Solid({10, 10, 100, 50}, kRed));
  SpriteDraw half = Solid({10, 100, 100, 50}, kGreen);
  half.mode = SpriteDraw::Mode::Filled;
  half.fill_amount = 0.5f;
  list.commands.push_back(half);
  // A quarter clock sweep from the top, clockwise: the top-right quarter.
  SpriteDraw sweep = Solid({200, 10, 100, 100}, kBlue);
  sweep.mode = SpriteDraw::Mode::Filled;
  sweep.fill_method = FillMethod::Radial;
  sweep.fill_origin = FillOrigin::Top;
  sweep.fill_amount = 0.25f;
  list.commands.push_back(sweep);
  SpriteDraw clipped = Solid({150, 150, 100, 40}, kRed);
  clipped.clipped = true;
  clipped.clip = {150, 150, 30, 40};
  list.commands.push_back(clipped);
  offscreen.Draw(list);

  EXPECT_TRUE(PixelIs(offscreen, 60, 35, kRed));
  EXPECT_TRUE(PixelIs(offscreen, 5, 35, kBack));
  EXPECT_TRUE(PixelIs(offscreen, 30, 125, kGreen));
  EXPECT_TRUE(PixelIs(offscreen, 90, 125, kBack));
  EXPECT_TRUE(PixelIs(offscreen, 280, 30, kBlue));  // top right
  EXPECT_TRUE(PixelIs(offscreen, 220, 30, kBack));  // top left
  EXPECT_TRUE(PixelIs(offscreen, 280, 90, kBack));  // bottom right
  EXPECT_TRUE(PixelIs(offscreen, 160, 170, kRed));
  EXPECT_TRUE(PixelIs(offscreen, 200, 170, kBack));  // cut by the clip
}

TEST_F(RendererTest, SlicedPanelsKeepTheirBordersAndStretchTheMiddle) {
  SpriteDraw panel;
  panel.sprite = "art/frame.svg";
  panel.dest = {10, 10, 300, 100};
  panel.mode = SpriteDraw::Mode::Sliced;
  panel.border = {10, 10, 10, 10};
  list.commands.push_back(panel);
  // The same picture stretched whole: its frame grows ten times wider.
  SpriteDraw plain = panel;
  plain.mode = SpriteDraw::Mode::Simple;
  plain.dest = {10, 120, 300, 60};
  list.commands.push_back(plain);
  offscreen.Draw(list);

  EXPECT_TRUE(PixelIs(offscreen, 14, 60, kRed));   // left border, 10 px
  EXPECT_TRUE(PixelIs(offscreen, 25, 60, kBlue));  // already the middle
  EXPECT_TRUE(PixelIs(offscreen, 295, 60, kBlue));
  EXPECT_TRUE(PixelIs(offscreen, 305, 60, kRed));
  EXPECT_TRUE(PixelIs(offscreen, 160, 14, kRed));  // top border
  EXPECT_TRUE(PixelIs(offscreen, 25, 150, kRed));  // stretched: still the frame
  EXPECT_TRUE(PixelIs(offscreen, 160, 150, kBlue));
}

TEST_F(RendererTest, ColourTintsPicturesAndGlyphsAreDrawnInTheirColour) {
  SpriteDraw tinted;
  tinted.sprite = "art/frame.svg";
  tinted.dest = {10, 10, 90, 90};
  tinted.color = {1, 1, 1, 0.5f};  // half transparent over black
  list.commands.push_back(tinted);
  // Debian's bootstrap-icons glyph, painted in currentColor, takes the draw's colour.
  SpriteDraw glyph;
  glyph.sprite = "glyph:square-fill";
  glyph.dest = {200, 20, 80, 80};
  glyph.color = kGreen;
  list.commands.push_back(glyph);
  offscreen.Draw(list);
  EXPECT_TRUE(PixelIs(offscreen, 15, 55, {0.5f, 0, 0, 1}));
  EXPECT_TRUE(PixelIs(offscreen, 240, 60, kGreen));
}

TEST_F(RendererTest, PngPicturesKeepTheirSizeAndScaleWhenDrawn) {
  SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 0, 255, 0, 255));
  ASSERT_EQ(IMG_SavePNG(png, (root / "art" / "pic.png").c_str()), 0);
  SDL_FreeSurface(png);
  EXPECT_EQ(SpriteLibrary::Instance().NaturalSize("art/pic.png"), (Vec2{20, 10}));
  SpriteDraw d;
  d.sprite = "art/pic.png";
  d.dest = {100, 100, 80, 40};
  list.commands.push_back(d);
  offscreen.Draw(list);
  EXPECT_TRUE(PixelIs(offscreen, 175, 135, kGreen));
  EXPECT_TRUE(PixelIs(offscreen, 185, 135, kBack));
}

TEST_F(RendererTest, TextInksOnlyInsideItsRunAndTakesItsColour) {
  TextDraw text;
  text.pixel_size = 48;
  text.color = kGreen;
  FontFace& face = offscreen.shaper().Face("", true, 48);
  float pen = 20;
  for (char32_t c : std::u32string(U"ЖЖ")) {
    text.glyphs.push_back({c, pen, 100});
    pen += face.Advance(c);
  }
  list.commands.push_back(text);
  offscreen.Draw(list);
  int inked = 0, stray = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      const Color c = offscreen.PixelAt(x, y);
      const bool ink = c.g > 0.5f;
      const bool inside = x >= 18 && x <= static_cast<int>(pen) + 2 && y >= 100 - 48 && y <= 104;
      if (ink && inside) ++inked;
      if (ink && !inside) ++stray;
      if (ink) {
        EXPECT_LT(c.r + c.b, 0.1f);
      }
    }
  }
  EXPECT_GT(inked, 300);
  EXPECT_EQ(stray, 0);
  EXPECT_EQ(offscreen.frame().glyphs().pages(), 1);
}

TEST_F(RendererTest, EmojiAreLaidOutAsTheirPicturesAndDrawnInTheirOwnColours) {
  // Stand-ins for the icon set's rocket (solid red) and a joined sequence, the man at his
  // laptop (solid blue), whatever the text's colour.
  fs::create_directories(root / "icons" / "twemoji");
  const auto picture = [&](const char* name, const char* colour) {
    std::ofstream(root / "icons" / "twemoji" / (std::string(name) + ".svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="36" height="36" viewBox="0 0 36 36">)"
        << R"(<rect width="36" height="36" fill=")" << colour << R"("/></svg>)";
  };
  picture("1f680", "#ff0000");
  picture("1f468-200d-1f4bb", "#0000ff");
  const std::u32string text = U"\U0001F680\uFE0F \U0001F468\u200D\U0001F4BB";
  TextLayoutParams params;
  params.pixel_size = 40;
  params.width = 600;
  params.height = 100;
  const TextLayoutResult layout =
      LayoutText(StyledText{text, std::vector<bool>(text.size(), false)}, params, offscreen.shaper());
  ASSERT_EQ(layout.runs.size(), 1u);
  const auto& glyphs = layout.runs[0].glyphs;
  // Two pictures and nothing else: the selector and the joined parts take no room of their own.
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].picture, "emoji:1f680");
  EXPECT_EQ(glyphs[1].picture, "emoji:1f468-200d-1f4bb");

  TextDraw draw;
  draw.pixel_size = 40;
  draw.color = kGreen;
  draw.glyphs = glyphs;
  for (GlyphDraw& g : draw.glyphs) g.x += 100, g.y += 100;
  list.commands.push_back(draw);
  offscreen.Draw(list);
  const int rocket = static_cast<int>(glyphs[0].x) + 100 + 20, job = static_cast<int>(glyphs[1].x) + 100 + 20;
  const int above = static_cast<int>(glyphs[0].y) + 100 - 15;
  EXPECT_TRUE(PixelIs(offscreen, rocket, above, kRed));
  EXPECT_TRUE(PixelIs(offscreen, job, above, kBlue));
}

TEST_F(RendererTest, SpritesRasteriseOnceAtTheSizeShown) {
  SpriteDraw d;
  d.sprite = "art/frame.svg";
  d.dest = {0, 0, 60, 60};
  list.commands.push_back(d);
  offscreen.Draw(list);
  offscreen.Draw(list);
  EXPECT_EQ(offscreen.frame().sprites().rasterised(), 1);
  std::get<SpriteDraw>(list.commands[0]).dest = {0, 0, 90, 90};
  offscreen.Draw(list);
  EXPECT_EQ(offscreen.frame().sprites().rasterised(), 2);

  // Animated sizes snap to quarter-octave steps; quality scales the raster down.
  SpriteDraw a;
  a.dest = {0, 0, 33, 33};
  a.animated = true;
  const RasterSize s1 = RasterSizeFor(a, {30, 30}, 1.0f);
  a.dest = {0, 0, 34, 34};
  const RasterSize s2 = RasterSizeFor(a, {30, 30}, 1.0f);
  EXPECT_EQ(s1.w, s2.w);
  EXPECT_EQ(s1.w, 36);  // 30 px times 2^(1/4), rounded
  a.animated = false;
  EXPECT_EQ(RasterSizeFor(a, {30, 30}, RasterScaleForQuality(0)).w, 17);
}

// A splash over the whole screen hides what is under it: those commands are not drawn, and
// their pictures not rasterised, until the splash lets something through.
TEST_F(RendererTest, WhatAnOpaqueColourCoversIsNeitherDrawnNorRasterised) {
  struct Case {
    const char* what;
    Rect cover;
    float alpha;
    bool picture_drawn;
  };
  const Case cases[] = {
      {"the whole screen, opaque", {0, 0, 320, 200}, 1.0f, false},
      {"larger than the screen", {-10, -10, 400, 300}, 1.0f, false},
      {"fading out", {0, 0, 320, 200}, 0.99f, true},
      {"a strip left open", {0, 1, 320, 199}, 1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OffscreenRenderer fresh{320, 200};
    DrawList frame = list;
    SpriteDraw picture;
    picture.sprite = "art/frame.svg";
    picture.dest = {0, 0, 60, 60};
    frame.commands = {picture, Solid(c.cover, {kGreen.r, kGreen.g, kGreen.b, c.alpha})};
    fresh.Draw(frame);
    EXPECT_EQ(fresh.frame().sprites().rasterised(), c.picture_drawn ? 1 : 0);
    EXPECT_TRUE(PixelIs(fresh, 30, 30, kGreen));
    if (c.cover.y > 0) {
      EXPECT_TRUE(PixelIs(fresh, 30, 0, kRed));  // the picture shows in the strip
    }
    // What comes after the cover is drawn over it.
    frame.commands.push_back(Solid({100, 100, 10, 10}, kBlue));
    fresh.frame().Invalidate();
    fresh.Draw(frame);
    EXPECT_TRUE(PixelIs(fresh, 105, 105, kBlue));
  }
}

// The largest difference of a colour channel between two frames, in bytes.
int LargestDifference(const OffscreenRenderer& a, const OffscreenRenderer& b, int w, int h) {
  int largest = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Color p = a.PixelAt(x, y), q = b.PixelAt(x, y);
      for (float d : {p.r - q.r, p.g - q.g, p.b - q.b})
        largest = std::max(largest, int(std::lround(std::fabs(d) * 255)));
    }
  return largest;
}

// The ways round SDL's slow paths draw what the plain way draws: a room whose solid tiles hide
// the sky behind it (what lies under them is neither drawn nor rasterised), a panel whose
// opaque middle is copied without blending, a large translucent fill made of copies.
TEST_F(RendererTest, ShortcutsDrawWhatThePlainWayDraws) {
  // A room larger than the screen, solid but for a window; a panel with rounded corners.
  std::ofstream(root / "art" / "room.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="240" viewBox="0 0 400 240">)"
      << R"(<path fill-rule="evenodd" fill="#c04020" d="M0 0H400V240H0Z M100 40H200V100H100Z"/></svg>)";
  std::ofstream(root / "art" / "card.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">)"
      << R"(<rect width="60" height="60" rx="12" fill="#f0d020"/></svg>)";
  std::ofstream(root / "art" / "mark.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"><rect width="20" height="20" fill="#00ff00"/></svg>)";
  SpriteLibrary::Instance().Reset();
  SpriteDraw room = Solid({-40, -20, 400, 240}, {1, 1, 1, 1});
  room.sprite = "art/room.svg";
  SpriteDraw hidden = Solid({250, 150, 20, 20}, {1, 1, 1, 1});  // under the solid wall
  hidden.sprite = "art/frame.svg";
  SpriteDraw seen = Solid({80, 40, 20, 20}, {1, 1, 1, 1});  // through the window
  seen.sprite = "art/frame.svg";
  SpriteDraw card = Solid({40, 60, 200, 120}, {1, 1, 1, 1});
  card.sprite = "art/card.svg";
  card.mode = SpriteDraw::Mode::Sliced;
  card.border = {15, 15, 15, 15};
  const SpriteDraw scrim = Solid({0, 0, 320, 200}, {0.1f, 0.2f, 0.4f, 0.6f});
  std::vector<DrawCommand> strips;  // the same fill in pieces too small for the shortcut
  for (int y = 0; y < 200; y += 50) strips.push_back(Solid({0, float(y), 320, 50}, scrim.color));
  // Nearly opaque draws take the plain way, and differ from opaque ones by a byte at most.
  const auto plain = [](SpriteDraw d) {
    d.color.a = 0.999f;
    return d;
  };
  std::vector<DrawCommand> room_and_strips{room};
  room_and_strips.insert(room_and_strips.end(), strips.begin(), strips.end());
  struct Case {
    const char* what;
    std::vector<DrawCommand> fast, reference;
  };
  const Case cases[] = {
      {"the room over the sky",
       {Solid({0, 0, 320, 200}, kBlue), hidden, seen, room},
       {Solid({0, 0, 320, 200}, kBlue), hidden, seen, plain(room)}},
      {"a panel's opaque middle", {room, card}, {room, plain(card)}},
      {"a translucent fill", {room, scrim}, room_and_strips},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OffscreenRenderer fast{320, 200}, reference{320, 200};
    DrawList a = list, b = list;
    a.commands = c.fast;
    b.commands = c.reference;
    for (int frame = 0; frame < 2; ++frame) {  // the second frame finds the room's tiles ready
      fast.frame().Invalidate();
      fast.Draw(a);
    }
    reference.Draw(b);
    EXPECT_LE(LargestDifference(fast, reference, 320, 200), 2);
  }
  // A new picture under the solid wall is not rasterised; one in the window is.
  OffscreenRenderer fast{320, 200};
  DrawList a = list;
  a.commands = {Solid({0, 0, 320, 200}, kBlue), hidden, seen, room};
  fast.Draw(a);
  const long before = fast.frame().sprites().rasterised();
  std::get<SpriteDraw>(a.commands[1]).sprite = "art/mark.svg";
  fast.frame().Invalidate();
  fast.Draw(a);
  EXPECT_EQ(fast.frame().sprites().rasterised(), before);
  std::get<SpriteDraw>(a.commands[2]).sprite = "art/mark.svg";
  fast.frame().Invalidate();
  fast.Draw(a);
  EXPECT_EQ(fast.frame().sprites().rasterised(), before + 1);
  EXPECT_TRUE(PixelIs(fast, 150, 50, kBlue));  // the sky through the window
  EXPECT_TRUE(PixelIs(fast, 90, 50, kGreen));
}

// A slow fade of a picture over the whole screen and a slow drift of a small one, as the sky
// behind a window moves: frames that differ only below a byte of colour or a pixel of place
// are not drawn again, and every frame still matches the frame drawn whole.
TEST_F(RendererTest, ChangesBelowAByteOrAPixelAreNotDrawnAgainYetEveryFrameMatchesAWholeOne) {
  SpriteDraw sky;
  sky.sprite = "art/frame.svg";
  sky.dest = {0, 0, 320, 200};
  sky.color = {1, 1, 1, 0.5f};
  SpriteDraw sun;
  sun.sprite = "art/frame.svg";
  sun.dest = {40.2f, 30.0f, 30, 30};
  long skipped = 0;
  for (int frame = 0; frame < 60; ++frame) {
    list.commands = {Solid({0, 0, 320, 200}, {0.2f, 0.4f, 0.6f, 1}), sky, sun};
    offscreen.Draw(list);
    if (frame > 0 && offscreen.frame().stats().last_redrawn_share == 0.0) ++skipped;
    if (frame % 10 == 9) {
      OffscreenRenderer whole(320, 200);
      whole.Draw(list);
      EXPECT_EQ(DifferingPixels(offscreen, whole, 320, 200), 0) << "frame " << frame;
    }
    sky.color.a -= 0.0005f;  // an eighth of a byte a frame
    sun.dest.x += 0.1f;
  }
  EXPECT_GT(skipped, 30) << "frames that look the same were drawn again";
  EXPECT_LT(offscreen.frame().stats().full_redraws, 15);
}

// A sky's vertical gradient, a horizontal one and a flat shade are kept a column, a row and a
// pixel large, and still draw exactly the pixels of the whole picture: on the screen, past its
// edge and clipped.
TEST_F(RendererTest, PicturesAlikeInEveryColumnOrRowAreKeptSmallAndDrawnPixelForPixel) {
  const auto gradient = [this](const char* name, const char* x2, const char* y2) {
    std::ofstream(root / "art" / name)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200"><defs>)"
        << R"(<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2=")" << x2 << R"(" y2=")" << y2
        << R"(">)"
        << R"(<stop offset="0" stop-color="#103070"/><stop offset="1" stop-color="#f0b060"/></linearGradient></defs>)"
        << R"svg(<rect width="300" height="200" fill="url(#g)"/></svg>)svg";
  };
  gradient("sky.svg", "0", "200");
  gradient("dawn.svg", "300", "0");
  std::ofstream(root / "art" / "shade.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200">)"
      << R"(<rect width="300" height="200" fill="#1b2350" fill-opacity="0.5"/></svg>)";
  SpriteLibrary::Instance().Reset();
  struct Case {
    const char* sprite;
    Rect dest;
    bool clipped;
  };
  const Case cases[] = {
      {"art/sky.svg", {10, 10, 300, 180}, false},
      {"art/sky.svg", {-120, -30, 500, 260}, false},  // past every edge of the screen
      {"art/dawn.svg", {-40, 20, 420, 150}, true},
      {"art/shade.svg", {0, 0, 320, 200}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    SpriteDraw stretched = Solid(c.dest, {1, 1, 1, 1});
    stretched.sprite = c.sprite;
    stretched.clipped = c.clipped;
    stretched.clip = {30, 40, 200, 100};
    // A horizontal fill of the whole is drawn from the picture in full: the reference.
    SpriteDraw whole = stretched;
    whole.mode = SpriteDraw::Mode::Filled;
    whole.fill_amount = 1.0f;
    OffscreenRenderer small(320, 200), full(320, 200);
    DrawList a = list, b = list;
    a.commands = {Solid({0, 0, 320, 200}, {0.3f, 0.6f, 0.3f, 1}), stretched};
    b.commands = {Solid({0, 0, 320, 200}, {0.3f, 0.6f, 0.3f, 1}), whole};
    small.Draw(a);
    full.Draw(b);
    EXPECT_LT(small.frame().sprites().bytes(), 4u * 500) << "kept a column, a row or a pixel large";
    EXPECT_GT(full.frame().sprites().bytes(), 4u * 20000) << "the reference holds the whole picture";
    EXPECT_FALSE(Near(small.PixelAt(100, 80), {0.3f, 0.6f, 0.3f, 1}, 0.01f)) << "the picture is drawn";
    EXPECT_EQ(DifferingPixels(small, full, 320, 200), 0);
  }
}

// The cache keeps what is on the screen, drawn again or not, and lets go of what has left it:
// a picture no longer in the frames, and the other size of one that is.
TEST_F(RendererTest, PicturesOffTheScreenAreLetGoAndPicturesOnItAreKept) {
  const auto picture = [this](Rect dest) {
    SpriteDraw d = Solid(dest, {1, 1, 1, 1});
    d.sprite = "art/frame.svg";
    return DrawCommand(d);
  };
  const SpriteCache& cache = offscreen.frame().sprites();
  // A backdrop big enough that the cache holds more than it keeps regardless.
  const DrawCommand backdrop = picture({-1000, -1000, 2200, 2200});
  list.commands = {backdrop, picture({10, 10, 40, 40}), picture({100, 10, 30, 30})};
  offscreen.Draw(list);
  ASSERT_EQ(cache.count(), 3u);
  list.commands = {backdrop, picture({10, 10, 41, 41})};  // the second picture a pixel larger
  offscreen.Draw(list);
  ASSERT_EQ(cache.count(), 4u);
  for (int frame = 0; frame < 700; ++frame) offscreen.Draw(list);  // a still frame: nothing redrawn
  EXPECT_EQ(cache.count(), 2u) << "the picture that left and the old size of the one that grew are let go";
  const long rasterised = cache.rasterised();
  list.commands.push_back(picture({200, 100, 20, 20}));
  offscreen.Draw(list);
  EXPECT_EQ(cache.rasterised(), rasterised + 1) << "the pictures still shown were kept";
}

}  // namespace
}  // namespace engine::sdl

namespace engine::sdl {
namespace {

// Frames drawn region by region (only where commands changed) must equal frames drawn whole.
TEST(IncrementalFrameTest, RedrawnRegionsMatchAWholeFrame) {
  OffscreenRenderer incremental(200, 120), whole(200, 120);
  ASSERT_TRUE(incremental.ok() && whole.ok());
  DrawList list;
  list.screen = {200, 120};
  list.clear_color = {0.1f, 0.2f, 0.3f, 1};
  auto solid = [](Rect r, Color c) {
    SpriteDraw d;
    d.dest = r;
    d.color = c;
    return DrawCommand(d);
  };
  list.commands = {solid({0, 0, 200, 60}, {1, 1, 0, 1}), solid({20, 20, 40, 40}, {1, 0, 0, 0.5f}),
                   solid({100, 30, 50, 50}, {0, 1, 0, 1}), solid({90, 10, 30, 100}, {0, 0, 1, 0.5f})};
  TextDraw text;
  text.pixel_size = 20;
  text.color = {1, 1, 1, 1};
  text.glyphs = {{U'A', 10, 100}, {U'Ж', 24, 100}};
  list.commands.push_back(text);
  incremental.Draw(list);
  // A sprite moves under a half-transparent one, a text changes, the rest stays.
  std::get<SpriteDraw>(list.commands[2]).dest = {110, 40, 50, 50};
  std::get<TextDraw>(list.commands[4]).glyphs[1].codepoint = U'Б';
  incremental.Draw(list);
  EXPECT_LT(incremental.frame().stats().last_redrawn_share, 0.6);
  EXPECT_EQ(incremental.frame().stats().full_redraws, 1);
  whole.Draw(list);
  EXPECT_EQ(DifferingPixels(incremental, whole, 200, 120), 0);
  // A frame with another number of commands is drawn whole.
  list.commands.pop_back();
  incremental.Draw(list);
  EXPECT_EQ(incremental.frame().stats().full_redraws, 2);
}

}  // namespace
}  // namespace engine::sdl
