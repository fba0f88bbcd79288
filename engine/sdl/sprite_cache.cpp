#include "engine/sdl/sprite_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/sprite_library.h"

namespace engine::sdl {

SpriteCache::~SpriteCache() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture.texture);
}

const SpriteCache::Texture* SpriteCache::Get(const std::string& ref, int w, int h) {
  const SpriteSource* source = SpriteLibrary::Instance().Find(ref);
  if (source == nullptr) return nullptr;
  w = std::clamp(w, 1, 4096);
  h = std::clamp(h, 1, 4096);
  if (!source->svg) w = h = 0;  // pictures have one size
  const auto key = std::make_tuple(ref, w, h);
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.last_used = frame_;
    return &it->second.texture;
  }
  if (failed_.count(ref) != 0) return nullptr;

  SDL_Surface* surface = nullptr;
  if (source->svg) {
    SDL_RWops* rw = source->svg_text.empty()
                        ? SDL_RWFromFile(source->file.c_str(), "rb")
                        : SDL_RWFromConstMem(source->svg_text.data(), static_cast<int>(source->svg_text.size()));
    if (rw != nullptr) {
      surface = IMG_LoadSizedSVG_RW(rw, w, h);
      SDL_RWclose(rw);
    }
  } else {
    surface = IMG_Load(source->file.c_str());
  }
  if (surface == nullptr) {
    failed_[ref] = true;
    Log::Error("Sprite \"" + ref + "\" could not be read from " + source->file + ": " + IMG_GetError());
    return nullptr;
  }
  ++rasterised_;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const int tw = surface->w, th = surface->h;
  SDL_FreeSurface(surface);
  if (texture == nullptr) {
    Log::Error("Sprite \"" + ref + "\": no texture: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  Entry& e = entries_[key];
  e.texture = {texture, tw, th};
  e.bytes = static_cast<std::size_t>(tw) * static_cast<std::size_t>(th) * 4;
  e.last_used = frame_;
  bytes_ += e.bytes;
  return &e.texture;
}

void SpriteCache::EndFrame() {
  ++frame_;
  if (bytes_ <= budget_) return;
  std::vector<std::pair<long, decltype(entries_)::iterator>> by_age;
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it->second.last_used < frame_ - 1) by_age.emplace_back(it->second.last_used, it);
  std::sort(by_age.begin(), by_age.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [age, it] : by_age) {
    if (bytes_ <= budget_) break;
    bytes_ -= it->second.bytes;
    SDL_DestroyTexture(it->second.texture.texture);
    entries_.erase(it);
  }
}

}  // namespace engine::sdl
