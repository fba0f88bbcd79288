// Draws the launcher's SVG icon into a square PNG of the given size, for the raster folders of
// the hicolor icon theme (menus, docks and software centres that want 48x48 or 128x128 pixels
// rather than the scalable picture). The same SVG reader as the game's art: SDL_image.
//   icon_png SVG SIZE PNG
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <stdexcept>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: icon_png SVG SIZE PNG\n");
    return 2;
  }
  int size = 0;
  try {
    size = std::stoi(argv[2]);
  } catch (const std::exception&) {
  }
  if (size < 16 || size > 1024) {
    std::fprintf(stderr, "icon_png: the size must be 16 to 1024 pixels, not %s\n", argv[2]);
    return 2;
  }
  SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
  if (in == nullptr) {
    std::fprintf(stderr, "icon_png: cannot read %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, size, size);
  SDL_RWclose(in);
  if (picture == nullptr || picture->w != size || picture->h != size) {
    std::fprintf(stderr, "icon_png: cannot draw %s at %dx%d: %s\n", argv[1], size, size, IMG_GetError());
    if (picture != nullptr) SDL_FreeSurface(picture);
    return 1;
  }
  const int saved = IMG_SavePNG(picture, argv[3]);
  SDL_FreeSurface(picture);
  if (saved != 0) {
    std::fprintf(stderr, "icon_png: cannot write %s: %s\n", argv[3], IMG_GetError());
    return 1;
  }
  return 0;
}
