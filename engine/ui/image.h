#pragma once

#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
template <>
struct EnumNames<ImageType> {
  static constexpr std::array<std::pair<const char*, ImageType>, 3> kNames{{
      {"simple", ImageType::Simple},
      {"sliced", ImageType::Sliced},
      {"filled", ImageType::Filled},
  }};
};

// A picture (or, without a sprite, a plain colour) filling its rectangle.
//   simple  stretched to the rectangle (preserveAspect fits it inside instead);
//   sliced  a 9-slice panel: the borders (the `border` field, else the slice manifest) keep
//           their size in reference pixels, the middle stretches;
//   filled  only the fillAmount fraction is shown, horizontally, vertically or radially
//           (a clock sweep from fillOrigin, clockwise unless fillClockwise is false).
class Image : public Graphic {
 public:
  static constexpr const char* kTypeName = "Image";
  static void Reflect(TypeBuilder<Image>& t);

  SpriteRef sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  Insets border;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  bool flipX = false;
  bool flipY = false;

  // Values outside 0 to 1 are clamped, as the bars of the game expect.
  void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
  float GetFillAmount() const { return fillAmount; }
  void SetSprite(const SpriteRef& s) { sprite = s; }
  void SetSpritePath(std::string path) { sprite.path = std::move(path); }
  // Makes its RectTransform the sprite's authored size.
  void SetNativeSize();

  void Emit(UiDrawContext& ctx, const UiNode& node) override;
  void AddDrawState(StateHash& h) const override;
};

}  // namespace engine
