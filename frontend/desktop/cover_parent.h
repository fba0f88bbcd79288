#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"

namespace gigsmith {

// Grows a full-screen picture (a town backdrop, centred at its authored size) so it covers its
// parent however large the window is for the interface scale: `width` covers the parent's
// width, `height` its height. It never shrinks the picture; the parent's mask cuts what passes
// its edges. The town map covers the width only (a taller screen sees more sky and pavement, the
// map's own colours); a place's backdrop covers both. What stands on the picture (the mall's
// stands) goes in a full-screen object of its own with the same CoverParent and the picture's
// size as `area`, so it grows with the picture about the same centre.
class CoverParent : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CoverParent";
  static void Reflect(engine::TypeBuilder<CoverParent>& type);

  bool width = true;
  bool height = true;
  engine::Vec2 area{};  // the picture's size when it is not this object's own (zero: its own)

  // The scale that makes a picture of `size` cover `area` in the asked directions (at least 1).
  static float CoverScale(float picture_w, float picture_h, float area_w, float area_h, bool width, bool height);

 protected:
  void OnEnable() override { Fit(); }
  void Update(float) override { Fit(); }

 private:
  void Fit();
};

}  // namespace gigsmith
