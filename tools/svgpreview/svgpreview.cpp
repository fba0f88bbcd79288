// svgpreview: looks at the game's SVG art through the same reader the game
// uses (SDL_image), so what it shows is what a player will see.
//
//   svgpreview render  [--scale S] [--out DIR] FILE.svg...
//       one PNG per file, rasterised at S times its authored size.
//   svgpreview sheet   [--out FILE.png] [--cell PX] [--cols N] [--bg COLOUR]
//                      [--root DIR] PATH...
//       every SVG under the paths, fitted into cells, captioned with its name.
//   svgpreview compose [--out FILE.png] [--ppu PX] LAYOUT.txt
//       places sprites at world positions, as a scene would, to judge a room.
//
// Layout files: `view X0 Y0 X1 Y1` (world rectangle shown), `bg COLOUR`,
// then one sprite a line: `PATH X Y [bottom|center|top-left] [OPACITY]`,
// drawn in file order (later lines in front). Paths are relative to --root.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Opened only by the sheet mode, for its captions; --font overrides it.
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";

// Lets unique_ptr release surfaces through SDL, so they are freed on each return path without
// explicit calls.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Font = std::unique_ptr<TTF_Font, FontDeleter>;

// Ends the process with status 1, so callers treat the code after a failed check as unreachable.
// std::exit does not unwind the stack: destructors of locals in the callers and the Quit calls in
// main do not run on this path.
void fail(const std::string& message) {
  std::fprintf(stderr, "svgpreview: %s\n", message.c_str());
  std::exit(1);
}

// Takes ownership of raw and frees it even when the conversion fails, so the caller must not touch
// it afterwards. A null input gives a null result, which lets load and text-render calls be passed
// in directly and checked once.
Surface toArgb(SDL_Surface* raw) {
  if (!raw) return nullptr;
  Surface converted(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
  SDL_FreeSurface(raw);
  // Blending makes later blits mix by alpha; without it, transparent pixels would overwrite what
  // is already on the canvas.
  if (converted) SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_BLEND);
  return converted;
}

// The authored size, as the game's reader sees it.
Surface loadNatural(const fs::path& file) {
  Surface s = toArgb(IMG_Load(file.string().c_str()));
  if (!s) fail("cannot read " + file.string() + ": " + IMG_GetError());
  return s;
}

// Rasterises the SVG directly at the target size rather than stretching a finished bitmap, so
// edges stay sharp when enlarged.
Surface loadSized(const fs::path& file, int width, int height) {
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) fail("cannot open " + file.string());
  // A small drawing at a small scale can round down to 0 pixels; the clamp keeps each side at 1 or
  // more.
  Surface s = toArgb(IMG_LoadSizedSVG_RW(rw, std::max(1, width), std::max(1, height)));
  // The load call leaves the stream open, so it is closed here, before the failure check, to cover
  // both outcomes.
  SDL_RWclose(rw);
  if (!s) fail("cannot rasterise " + file.string() + ": " + IMG_GetError());
  return s;
}

Surface loadScaled(const fs::path& file, double scale) {
  Surface natural = loadNatural(file);
  if (std::abs(scale - 1.0) < 1e-9) return natural;
  return loadSized(file, static_cast<int>(std::lround(natural->w * scale)),
                   static_cast<int>(std::lround(natural->h * scale)));
}

// The colour is written as a raw pixel value, which works because the canvas format is ARGB8888,
// the same layout parseColour returns. The fill does not blend, so a value of 0 leaves the canvas
// fully transparent.
Surface makeCanvas(int width, int height, Uint32 argb) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) fail("cannot allocate a " + std::to_string(width) + "x" + std::to_string(height) + " canvas");
  SDL_FillRect(s.get(), nullptr, argb);
  return s;
}

// Returns 0xAARRGGBB. The leading # is optional, and hex colours come out fully opaque; "none" is
// the one transparent choice.
Uint32 parseColour(const std::string& text) {
  if (text == "light") return 0xFFF4EFE6;
  if (text == "dark") return 0xFF2B2632;
  if (text == "none") return 0x00000000;
  std::string hex = text[0] == '#' ? text.substr(1) : text;
  if (hex.size() != 6) fail("colour must be light, dark, none or #rrggbb: " + text);
  return 0xFF000000u | static_cast<Uint32>(std::stoul(hex, nullptr, 16));
}

// Keeps the order of the arguments and expands each folder in place. Only folder contents are
// filtered by the .svg extension; a file named directly is taken as it is. No paths give an empty
// list.
std::vector<fs::path> collectSvgs(const std::vector<std::string>& paths) {
  std::vector<fs::path> files;
  for (const auto& p : paths) {
    if (fs::is_directory(p)) {
      std::vector<fs::path> found;
      for (const auto& entry : fs::recursive_directory_iterator(p))
        if (entry.is_regular_file() && entry.path().extension() == ".svg") found.push_back(entry.path());
      // Directory iteration order is unspecified, so sorting keeps the output the same from run to
      // run.
      std::sort(found.begin(), found.end());
      files.insert(files.end(), found.begin(), found.end());
    } else if (fs::is_regular_file(p)) {
      files.emplace_back(p);
    } else {
      fail("no such file or folder: " + p);
    }
  }
  return files;
}

void savePng(SDL_Surface* s, const fs::path& out) {
  // A bare file name has an empty parent path, which must not be passed on as a folder to create.
  if (out.has_parent_path()) fs::create_directories(out.parent_path());
  if (IMG_SavePNG(s, out.string().c_str()) != 0) fail("cannot write " + out.string() + ": " + IMG_GetError());
}

struct Args {
  std::vector<std::string> positional;
  std::string out;
  std::string bg = "light";
  std::string root;
  std::string font = kDefaultFont;
  double scale = 1.0;
  double ppu = 50.0;
  int cell = 200;
  int cols = 8;
};

// Starts at index first, past the program and mode names. Options and paths may be mixed, and an
// argument that matches no option is kept as a path. All modes share this one set, and each reads
// just the fields it needs.
Args parseArgs(int argc, char** argv, int first) {
  Args a;
  for (int i = first; i < argc; ++i) {
    std::string arg = argv[i];
    // Captures i by reference, so taking a value also advances the loop and the value is not
    // parsed again as an argument.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) fail(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--out")
      a.out = value();
    else if (arg == "--bg")
      a.bg = value();
    else if (arg == "--root")
      a.root = value();
    else if (arg == "--font")
      a.font = value();
    else if (arg == "--scale")
      a.scale = std::stod(value());
    else if (arg == "--ppu")
      a.ppu = std::stod(value());
    else if (arg == "--cell")
      a.cell = std::stoi(value());
    else if (arg == "--cols")
      a.cols = std::max(1, std::stoi(value()));
    else
      a.positional.push_back(arg);
  }
  return a;
}

int runRender(const Args& a) {
  const fs::path outDir = a.out.empty() ? fs::path(".") : fs::path(a.out);
  for (const auto& file : collectSvgs(a.positional)) {
    Surface s = loadScaled(file, a.scale);
    // Only the file name is kept, so files found in subfolders all land directly in outDir.
    fs::path out = outDir / file.filename().replace_extension(".png");
    savePng(s.get(), out);
    std::printf("%s -> %s (%dx%d)\n", file.string().c_str(), out.string().c_str(), s->w, s->h);
  }
  return 0;
}

// With root "art", "art/props/cup.svg" is captioned "props/cup.svg". A file outside the root gives
// a relative path starting with "..", which the dot test rejects in favour of the plain file name.
std::string captionFor(const fs::path& file, const std::string& root) {
  if (!root.empty()) {
    std::error_code ec;
    fs::path rel = fs::relative(file, root, ec);
    if (!ec && !rel.empty() && rel.native()[0] != '.') return rel.string();
  }
  return file.filename().string();
}

int runSheet(const Args& a) {
  const auto files = collectSvgs(a.positional);
  if (files.empty()) fail("no SVG files given");
  Font font(TTF_OpenFont(a.font.c_str(), 13));
  if (!font) fail("cannot open font " + a.font + ": " + TTF_GetError());

  const int pad = 10;
  const int captionHeight = 50;
  // Fewer files than columns narrows the sheet. The result is at least 1, since parseArgs clamps
  // cols and an empty list was refused above, so the divisions by cols are safe from zero.
  const int cols = std::min<int>(a.cols, static_cast<int>(files.size()));
  // Rounds up: 17 files in 8 columns give (17 + 7) / 8 = 3 rows.
  const int rows = static_cast<int>((files.size() + cols - 1) / cols);
  const int cellW = a.cell + 2 * pad;
  const int cellH = a.cell + 2 * pad + captionHeight;
  const Uint32 bg = parseColour(a.bg);
  Surface sheet = makeCanvas(cols * cellW, rows * cellH, bg);
  // Sums the three channels against about half of their maximum of 765: "dark" gives 43 + 38 + 50
  // = 131, "light" gives 713. The alpha test makes "none" use the light palette, though its
  // channels sum to 0.
  const bool darkBg = ((bg >> 16 & 0xFF) + (bg >> 8 & 0xFF) + (bg & 0xFF)) < 384 && (bg >> 24) != 0;
  const SDL_Color ink = darkBg ? SDL_Color{235, 228, 220, 255} : SDL_Color{60, 50, 64, 255};
  const Uint32 frame = darkBg ? 0xFF3A3442 : 0xFFE6DED2;

  for (size_t i = 0; i < files.size(); ++i) {
    const int cx = static_cast<int>(i % cols) * cellW;
    const int cy = static_cast<int>(i / cols) * cellH;
    // Inset by half the padding on each side, which leaves a 10 pixel strip of background between
    // neighbouring frames.
    SDL_Rect box{cx + pad / 2, cy + pad / 2, cellW - pad, cellH - pad};
    SDL_FillRect(sheet.get(), &box, frame);

    Surface natural = loadNatural(files[i]);
    // The smaller ratio makes the whole drawing fit and keeps its proportions. With a cell of 200,
    // 400 x 100 gives min(0.5, 2) = 0.5, so 200 x 50; small drawings are enlarged by the same
    // rule.
    const double fit = std::min(static_cast<double>(a.cell) / natural->w, static_cast<double>(a.cell) / natural->h);
    Surface art = loadSized(files[i], static_cast<int>(natural->w * fit), static_cast<int>(natural->h * fit));
    SDL_Rect dst{cx + pad + (a.cell - art->w) / 2, cy + pad + (a.cell - art->h) / 2, art->w, art->h};
    SDL_BlitSurface(art.get(), nullptr, sheet.get(), &dst);

    const std::string caption = captionFor(files[i], a.root);
    const std::string size = std::to_string(natural->w) + " x " + std::to_string(natural->h);
    int textY = cy + a.cell + 2 * pad - 4;
    // The size line shows the authored dimensions, not the fitted ones. textY moves down by each
    // label's real height, so a caption that wraps pushes the size line lower.
    for (const std::string& text : {caption, size}) {
      Surface label = toArgb(TTF_RenderUTF8_Blended_Wrapped(font.get(), text.c_str(), ink, cellW - 2 * pad));
      if (!label) continue;
      SDL_Rect at{cx + (cellW - std::min(label->w, cellW)) / 2, textY, label->w, label->h};
      SDL_BlitSurface(label.get(), nullptr, sheet.get(), &at);
      textY += label->h;
    }
  }
  const fs::path out = a.out.empty() ? fs::path("contact_sheet.png") : fs::path(a.out);
  savePng(sheet.get(), out);
  std::printf("%zu sprites -> %s (%dx%d)\n", files.size(), out.string().c_str(), sheet->w, sheet->h);
  return 0;
}

int runCompose(const Args& a) {
  if (a.positional.size() != 1) fail("compose takes one layout file");
  std::ifstream in(a.positional[0]);
  if (!in) fail("cannot read " + a.positional[0]);
  const fs::path root = a.root.empty() ? fs::path(".") : fs::path(a.root);

  // World bounds used when the layout has no view line; at the default 50 pixels per unit they
  // give an 890 x 500 canvas.
  double x0 = -8.9, y0 = -5, x1 = 8.9, y1 = 5;
  Surface canvas;
  Uint32 bg = parseColour("dark");
  std::string line;
  int lineNo = 0;
  // Creation waits until the first sprite so that view and bg lines can set the size and colour.
  // Those lines therefore belong before the sprites: a later one no longer resizes or refills the
  // canvas.
  auto ensureCanvas = [&]() {
    if (!canvas)
      canvas = makeCanvas(static_cast<int>(std::lround((x1 - x0) * a.ppu)),
                          static_cast<int>(std::lround((y1 - y0) * a.ppu)), bg);
  };
  while (std::getline(in, line)) {
    ++lineNo;
    // A # starts a comment anywhere in the line, so a hex colour on a bg line is written as six
    // bare digits.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string head;
    if (!(words >> head)) continue;
    if (head == "view") {
      if (!(words >> x0 >> y0 >> x1 >> y1)) fail("line " + std::to_string(lineNo) + ": view X0 Y0 X1 Y1");
      continue;
    }
    if (head == "bg") {
      std::string c;
      words >> c;
      bg = parseColour(c);
      continue;
    }
    double x = 0, y = 0, opacity = 1.0;
    std::string anchor = "bottom";
    if (!(words >> x >> y)) fail("line " + std::to_string(lineNo) + ": PATH X Y [anchor] [opacity]");
    // Both are optional: when the line ends early the defaults stay. They are read by position, so
    // an opacity needs an anchor before it.
    words >> anchor >> opacity;
    ensureCanvas();
    // Authored at 100 px per world unit: scale to the preview's ppu.
    Surface art = loadScaled(root / head, a.ppu / 100.0);
    // Applies on top of the drawing's own alpha. The clamp keeps the product within a byte; 0.5
    // becomes 127 after truncation.
    SDL_SetSurfaceAlphaMod(art.get(), static_cast<Uint8>(std::clamp(opacity, 0.0, 1.0) * 255));
    const double px = (x - x0) * a.ppu;
    // World y grows upwards and pixel y downwards, hence the subtraction from the top edge: with
    // the default view, y = 5 maps to row 0 and y = -5 to row 500.
    const double py = (y1 - y) * a.ppu;
    SDL_Rect dst{0, 0, art->w, art->h};
    if (anchor == "center") {
      dst.x = static_cast<int>(std::lround(px - art->w / 2.0));
      dst.y = static_cast<int>(std::lround(py - art->h / 2.0));
    } else if (anchor == "top-left") {
      dst.x = static_cast<int>(std::lround(px));
      dst.y = static_cast<int>(std::lround(py));
    } else {
      // The default places the middle of the sprite's bottom edge at the point, so y is the level
      // it stands on. Any unrecognised anchor word ends up here too.
      dst.x = static_cast<int>(std::lround(px - art->w / 2.0));
      dst.y = static_cast<int>(std::lround(py - art->h));
    }
    SDL_BlitSurface(art.get(), nullptr, canvas.get(), &dst);
  }
  // A layout without sprites has not created the canvas yet; this yields a plain background image
  // instead of a null surface.
  ensureCanvas();
  const fs::path out = a.out.empty() ? fs::path("compose.png") : fs::path(a.out);
  savePng(canvas.get(), out);
  std::printf("%s -> %s (%dx%d)\n", a.positional[0].c_str(), out.string().c_str(), canvas->w, canvas->h);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: svgpreview render [--scale S] [--out DIR] FILE...\n"
                 "       svgpreview sheet [--out FILE] [--cell PX] [--cols N] [--bg light|dark|#rrggbb] "
                 "[--root DIR] PATH...\n"
                 "       svgpreview compose [--out FILE] [--ppu PX] [--root DIR] LAYOUT\n");
    return 2;
  }
  // No subsystems are requested, since all drawing is done on in-memory surfaces and no window is
  // opened.
  if (SDL_Init(0) != 0) fail(SDL_GetError());
  if (IMG_Init(IMG_INIT_PNG) == 0) fail(IMG_GetError());
  if (TTF_Init() != 0) fail(TTF_GetError());

  const std::string mode = argv[1];
  const Args args = parseArgs(argc, argv, 2);
  // Each run function owns its surfaces and font locally, so they are released before the
  // libraries are shut down below. A font must be closed before TTF_Quit.
  int rc = 2;
  if (mode == "render")
    rc = runRender(args);
  else if (mode == "sheet")
    rc = runSheet(args);
  else if (mode == "compose")
    rc = runCompose(args);
  else
    fail("unknown mode " + mode);

  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return rc;
}
