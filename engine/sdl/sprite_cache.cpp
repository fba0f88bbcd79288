/*
 * Turns sprite references into textures of one renderer and decides how long each is kept. Get and
 * GetSliced look in entries_ first; on a miss they make room, produce an ARGB surface (Rasterise,
 * or nine parts of a raster in bases_) and pass it to Keep, which turns it into a texture and an
 * entry. frame_ is the clock for ageing: lookups stamp entries with it, MarkShown stamps names,
 * and EndFrame advances it before dropping what is old. A returned pointer refers into its entry,
 * so it holds only until that entry is dropped.
 */
#include "engine/sdl/sprite_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/ui/sprite_library.h"

namespace engine::sdl {
namespace {

// How much of a rectangle of the surface is covered: 0 nothing, 1 partly, 2 fully.
unsigned char Coverage(SDL_Surface* s, int x0, int y0, int x1, int y1) {
  // An empty rectangle has no pixel to disprove `all` and so counts as 2.
  bool any = false, all = true;
  for (int y = y0; y < y1; ++y) {
    // pitch is in bytes and may be more than w * 4, so rows are reached by bytes and not by
    // counting pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = x0; x < x1; ++x) {
      // In ARGB8888 the alpha is the top byte: 0x80FF0000 gives 0x80, which is partly covered.
      // Surfaces of another format must go through ToArgb first.
      const Uint32 a = row[x] >> 24;
      any = any || a != 0;
      all = all && a == 0xFF;
    }
  }
  return all ? 2 : (any ? 1 : 0);
}

SDL_Surface* ToArgb(SDL_Surface* s) {
  // Takes over the surface passed in: it is returned as it is or freed after the conversion, so a
  // caller may go on only with the result. Null comes back for a null surface and for a failed
  // conversion.
  if (s == nullptr || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return argb;
}

// Copies (not blends) a part of one surface onto another, stretching it when the sizes differ.
void Put(SDL_Surface* from, SDL_Rect src, SDL_Surface* to, SDL_Rect dst) {
  // A border of 0, or borders that together exceed the panel, give strips of no or negative size;
  // they are skipped.
  if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
  if (src.w == dst.w && src.h == dst.h) {
    // Without this the alpha of the source would be blended with what is below instead of being
    // written over it.
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(from, &src, to, &dst);
  } else {
    SDL_SoftStretchLinear(from, &src, to, &dst);
  }
}

}  // namespace

SpriteCache::~SpriteCache() {
  // The cache has to go before its renderer, because SDL2 destroys a renderer's textures along
  // with it.
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture.texture);
  for (auto& [key, s] : bases_) SDL_FreeSurface(s);
}

SDL_Surface* SpriteCache::Rasterise(const std::string& ref, int w, int h) {
  const SpriteSource* source = SpriteLibrary::Instance().Find(ref);
  // Failure is remembered by name alone, so a sprite that failed at one size is not tried at
  // another. For pictures that are not SVGs w and h are ignored. The caller owns the surface
  // returned.
  if (source == nullptr || failed_.count(ref) != 0) return nullptr;
  SDL_Surface* surface = nullptr;
  if (source->svg) {
    SDL_RWops* rw = source->svg_text.empty()
                        ? SDL_RWFromFile(source->file.c_str(), "rb")
                        : SDL_RWFromConstMem(source->svg_text.data(), static_cast<int>(source->svg_text.size()));
    if (rw != nullptr) {
      surface = IMG_LoadSizedSVG_RW(rw, w, h);
      // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not the
      // picture was read.
      SDL_RWclose(rw);
    }
  } else {
    surface = IMG_Load(source->file.c_str());
  }
  surface = ToArgb(surface);
  if (surface == nullptr) {
    failed_[ref] = true;
    Log::Error("Sprite \"" + ref + "\" could not be read from " + source->file + ": " + IMG_GetError());
    return nullptr;
  }
  ++rasterised_;
  // The reader keeps the picture's aspect; a picture stretched out of it is stretched here,
  // once, rather than at every draw.
  if (source->svg && (surface->w != w || surface->h != h)) {
    SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // If this surface cannot be made, the unstretched one is returned; that is why Keep and
    // GetSliced read the size from the surface instead of relying on what was asked.
    if (exact != nullptr) {
      Put(surface, {0, 0, surface->w, surface->h}, exact, {0, 0, w, h});
      SDL_FreeSurface(surface);
      surface = exact;
    }
  }
  return surface;
}

SDL_Surface* SpriteCache::Collapse(SDL_Surface* s) {
  if (s->w * s->h < 64 * 64) return s;  // small pictures are not worth the look
  SDL_LockSurface(s);
  const auto row = [s](int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
  };
  bool columns_alike = true, rows_alike = true;
  for (int y = 0; y < s->h && (columns_alike || rows_alike); ++y) {
    const Uint32* r = row(y);
    // Columns are alike when each row holds one colour throughout, rows when each equals the
    // first. A vertical gradient of 300 x 200 becomes 1 x 200, a flat colour 1 x 1.
    if (columns_alike) columns_alike = std::all_of(r + 1, r + s->w, [first = r[0]](Uint32 p) { return p == first; });
    if (rows_alike && y > 0) rows_alike = std::equal(r, r + s->w, row(0));
  }
  const int w = columns_alike ? 1 : s->w, h = rows_alike ? 1 : s->h;
  SDL_Surface* small = nullptr;
  if (w != s->w || h != s->h) small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (small != nullptr) {
    for (int y = 0; y < h; ++y) {
      auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(small->pixels) + y * small->pitch);
      // What is dropped repeats what is kept, so the first w pixels of the first h rows are
      // enough.
      std::copy(row(y), row(y) + w, to);
    }
  }
  SDL_UnlockSurface(s);
  // Nothing to shrink, or no memory for the copy: the whole surface is still valid and is
  // returned. Otherwise it is freed, so the caller must use only the result.
  if (small == nullptr) return s;
  SDL_FreeSurface(s);
  return small;
}

const SpriteCache::Texture* SpriteCache::Keep(const Key& key, SDL_Surface* surface, const std::string& ref, bool draft,
                                              bool collapsed, const int* middle) {
  // Takes over the surface and frees it even when no texture can be made. The key must not be in
  // entries_ yet: both callers have just missed it, and replacing an entry here would lose its
  // texture and count its bytes twice.
  SDL_LockSurface(surface);
  const bool opaque = Coverage(surface, 0, 0, surface->w, surface->h) == 2;
  int core[4] = {0, 0, 0, 0};
  if (!opaque && middle != nullptr) {
    // A panel of 200 x 100 with insets 10, 20, 10, 20 has its middle from (10, 20) to (190, 80),
    // kept as the core 10, 20, 180, 60 if all of it is opaque.
    const int x0 = middle[0], y0 = middle[1], x1 = surface->w - middle[2], y1 = surface->h - middle[3];
    // Worth it when the middle is a good part of the panel.
    if (x1 - x0 >= 16 && y1 - y0 >= 16 && Coverage(surface, x0, y0, x1, y1) == 2)
      core[0] = x0, core[1] = y0, core[2] = x1 - x0, core[3] = y1 - y0;
  }
  std::vector<unsigned char> tiles;
  int tiles_x = 0;
  // Tiles are made from 65536 pixels up, and only without a core. They are stored row by row: 300
  // x 256 gives 3 columns and 2 rows, the last column 44 pixels wide.
  if (!opaque && core[2] == 0 && surface->w * surface->h >= 4 * kTile * kTile) {
    tiles_x = (surface->w + kTile - 1) / kTile;
    const int tiles_y = (surface->h + kTile - 1) / kTile;
    for (int ty = 0; ty < tiles_y; ++ty)
      for (int tx = 0; tx < tiles_x; ++tx)
        tiles.push_back(Coverage(surface, tx * kTile, ty * kTile, std::min(surface->w, (tx + 1) * kTile),
                                 std::min(surface->h, (ty + 1) * kTile)));
  }
  SDL_UnlockSurface(surface);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const int tw = surface->w, th = surface->h;
  SDL_FreeSurface(surface);
  // A large picture leaves its raster and the rasteriser's own parts free in the heap: given
  // back at once, so that a frame rasterising many does not pile them up.
  if (static_cast<long>(tw) * th >= 256 * 256) Platform::ReleaseFreeMemory();
  if (texture == nullptr) {
    Log::Error("Sprite \"" + ref + "\": no texture: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // A picture kept a column wide or a row high is stretched back pixel for pixel.
  SDL_SetTextureScaleMode(texture, collapsed ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  // Drafts go only now that the texture exists; had it failed, they would still be there to draw.
  // A pointer to a draft of this picture is no longer valid after this.
  if (!draft) DropDrafts(ref);
  Entry& e = entries_[key];
  e.texture = {texture, tw, th, opaque, std::move(tiles), tiles_x, {core[0], core[1], core[2], core[3]}};
  e.bytes = static_cast<std::size_t>(tw) * static_cast<std::size_t>(th) * 4;
  e.last_used = frame_;
  e.draft = draft;
  bytes_ += e.bytes;
  return &e.texture;
}

// Erasing from a std::map leaves iterators to other entries valid, which EndFrame and
// DropAboveBudget need when they drop from a list collected beforehand.
SpriteCache::Entries::iterator SpriteCache::Drop(Entries::iterator it) {
  bytes_ -= it->second.bytes;
  SDL_DestroyTexture(it->second.texture.texture);
  return entries_.erase(it);
}

void SpriteCache::DropDrafts(const std::string& ref) {
  // Keys sort by name first, so a name's entries lie together, and INT_MIN in the other fields
  // starts the walk at the first of them.
  for (auto it = entries_.lower_bound(Key{ref, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
       it != entries_.end() && std::get<0>(it->first) == ref;) {
    if (!it->second.draft) {
      ++it;
      continue;
    }
    it = Drop(it);
  }
}

const SpriteCache::Texture* SpriteCache::Get(const std::string& ref, int w, int h, bool draft, bool stretchable) {
  const SpriteSource* source = SpriteLibrary::Instance().Find(ref);
  if (source == nullptr) return nullptr;
  w = std::clamp(w, 1, 4096);
  h = std::clamp(h, 1, 4096);
  if (!source->svg) w = h = 0;  // pictures have one size
  // The four -1 stand for a plain picture and keep it apart from a panel of the same size whose
  // borders are 0.
  const Key key{ref, w, h, -1, -1, -1, -1};
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.last_used = frame_;
    return &it->second.texture;
  }
  DropAboveBudget();  // before the new picture adds to it
  SDL_Surface* surface = Rasterise(ref, w, h);
  if (surface == nullptr) return nullptr;
  bool collapsed = false;
  if (stretchable && !draft && source->svg) {
    // Read beforehand, as Collapse may free this surface.
    const int whole_w = surface->w, whole_h = surface->h;
    surface = Collapse(surface);
    collapsed = surface->w != whole_w || surface->h != whole_h;
  }
  return Keep(key, surface, ref, draft, collapsed);
}

bool SpriteCache::Has(const std::string& ref, int w, int h) const {
  w = std::clamp(w, 1, 4096);
  h = std::clamp(h, 1, 4096);
  // The second key finds pictures that are not SVGs, which Get keeps under 0 x 0. Asking here does
  // not count as a use.
  return entries_.count(Key{ref, w, h, -1, -1, -1, -1}) != 0 || entries_.count(Key{ref, 0, 0, -1, -1, -1, -1}) != 0;
}

const SpriteCache::Texture* SpriteCache::Peek(const std::string& ref, int w, int h) const {
  // Does not renew last_used, so a texture that is only peeked at goes on ageing.
  const auto it = entries_.find(Key{ref, std::clamp(w, 1, 4096), std::clamp(h, 1, 4096), -1, -1, -1, -1});
  return it == entries_.end() ? nullptr : &it->second.texture;
}

const SpriteCache::Texture* SpriteCache::GetSliced(const std::string& ref, const Insets& border, float scale, int w,
                                                   int h, const int db[4]) {
  const SpriteSource* source = SpriteLibrary::Instance().Find(ref);
  if (source == nullptr) return nullptr;
  w = std::clamp(w, 1, 4096);
  h = std::clamp(h, 1, 4096);
  const Key key{ref, w, h, db[0], db[1], db[2], db[3]};
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.last_used = frame_;
    return &it->second.texture;
  }
  const int bw = std::max(1, static_cast<int>(std::lround(source->size.x * scale)));
  const int bh = std::max(1, static_cast<int>(std::lround(source->size.y * scale)));
  // An SVG has a raster for each scaled size; any other picture has a single one, under 0 x 0.
  const auto base_key = std::make_tuple(ref, source->svg ? bw : 0, source->svg ? bh : 0);
  // A reference to the slot in bases_, which is created null if new and filled on the next line. A
  // failed slot is erased again so that the map holds no null.
  SDL_Surface*& base = bases_[base_key];
  if (base == nullptr) base = source->svg ? Rasterise(ref, bw, bh) : Rasterise(ref, 0, 0);
  if (base == nullptr) {
    bases_.erase(base_key);
    return nullptr;
  }
  DropAboveBudget();
  SDL_Surface* panel = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (panel == nullptr) return nullptr;
  // From authored to raster pixels: a sprite 100 wide at scale 1.5 has a raster of 150 and kx 1.5,
  // so borders of 10 put the cuts at 0, 15, 135 and 150.
  const float kx = static_cast<float>(base->w) / source->size.x, ky = static_cast<float>(base->h) / source->size.y;
  const int sx[4] = {0, static_cast<int>(std::lround(border.left * kx)),
                     base->w - static_cast<int>(std::lround(border.right * kx)), base->w};
  const int sy[4] = {0, static_cast<int>(std::lround(border.top * ky)),
                     base->h - static_cast<int>(std::lround(border.bottom * ky)), base->h};
  // With w 400 and borders of 20 the cuts are 0, 20, 380 and 400: the left part goes from 15
  // pixels to 20, the middle from 120 to 360.
  const int dx[4] = {0, db[0], w - db[2], w};
  const int dy[4] = {0, db[1], h - db[3], h};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      Put(base, {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]}, panel,
          {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]});
  return Keep(key, panel, ref, false, false, db);
}

void SpriteCache::EndFrame() {
  ++frame_;
  if (bases_.size() > 64) {  // window sizes came and went: start over
    // Panels already composed have textures of their own and are not affected; rasters still
    // needed are made again.
    for (auto& [k, surface] : bases_) SDL_FreeSurface(surface);
    bases_.clear();
  }
  if (bytes_ > kKeepBytes && frame_ % 60 == 0) {
    // A picture on the screen keeps the texture it was last drawn with; its other sizes (a
    // drift rounded the other way, a window of another size) go like pictures off the screen.
    // Everything is decided before anything goes: the names looked at belong to the entries.
    std::unordered_map<std::string_view, long> newest;
    for (const auto& [key, entry] : entries_) {
      long& n = newest[std::get<0>(key)];
      n = std::max(n, entry.last_used);
    }
    std::vector<Entries::iterator> gone;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      const std::string& ref = std::get<0>(it->first);
      const auto shown = shown_.find(ref);
      long last = it->second.last_used;
      // Being shown counts only for the size used last. At frame 1200, with sizes last used at 100
      // and 500 and the picture shown at 1199, the first is 1100 frames old and goes, the second
      // counts as 1199 and stays.
      if (shown != shown_.end() && last == newest[ref]) last = std::max(last, shown->second);
      if (frame_ - last > kForgetAfterFrames) gone.push_back(it);
    }
    for (const auto& it : gone) Drop(it);
  }
  DropAboveBudget();
}

void SpriteCache::DropAboveBudget() {
  if (bytes_ <= budget_) return;
  // Above the budget the least recently used go first, but never what the screen shows: a
  // picture drawn in this frame or the last, or on the screen there without being drawn again.
  std::unordered_map<std::string_view, long> newest;
  for (const auto& [key, entry] : entries_) {
    long& n = newest[std::get<0>(key)];
    n = std::max(n, entry.last_used);
  }
  std::vector<std::pair<long, Entries::iterator>> by_age;
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    // EndFrame has already advanced frame_, so from there frame_ - 1 is the frame just drawn; from
    // Get and GetSliced it is the one before the current. This also keeps textures already looked
    // up for the current frame from being dropped here.
    if (it->second.last_used >= frame_ - 1) continue;
    const std::string& ref = std::get<0>(it->first);
    const auto shown = shown_.find(ref);
    if (shown != shown_.end() && shown->second >= frame_ - 1 && it->second.last_used == newest[ref]) continue;
    by_age.emplace_back(it->second.last_used, it);
  }
  // Compared by age alone, as map iterators have no order.
  std::sort(by_age.begin(), by_age.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [age, it] : by_age) {
    // With a budget of 32 MB and 40 held, dropping 6 leaves 34 and dropping 4 more leaves 30,
    // where it stops. If what is left is all in use, the cache stays above its budget.
    if (bytes_ <= budget_) break;
    Drop(it);
  }
}

}  // namespace engine::sdl
