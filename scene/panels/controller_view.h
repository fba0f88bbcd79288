#pragma once

#include <vector>

#include "engine/core/field_value.h"
#include "engine/core/game_object.h"

namespace gigsmith {

// What the panels read of the game scene's controller, beside calling its operations by name
// (panel_util.h): the logo list of the companies and the product type chosen on the design
// screen. The controller derives from it; the panels look for it on the object they are
// configured with, so they load and work (without those two readings) before it does.
class ControllerView {
 public:
  // The logos of the companies and products, by logo index.
  virtual const std::vector<engine::SpriteRef>& CompanyLogoSprites() const = 0;
  // The product type chosen on the design screen: 0 game, 1 app.
  virtual int DesignProductType() const = 0;

  // The view on one of the object's components, or null.
  static const ControllerView* On(const engine::GameObject* object);

 protected:
  ~ControllerView() = default;
};

}  // namespace gigsmith
