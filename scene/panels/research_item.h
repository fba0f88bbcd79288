#pragma once

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace gigsmith {

class GameController;
class ProductController;
struct ResearchDetail;

// One research item: a platform, genre, technology or add-on with its icon, name, what it
// suits, its price in research points and money, and the action button. In the research
// window (`choosable` false) it offers the item for research and hides once it is
// researched; on the product design screen (`choosable` true) it offers a researched item
// that suits the chosen product type as a choice, and hides otherwise.
class ResearchItem : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ResearchItem";
  static void Reflect(engine::TypeBuilder<ResearchItem>& type);

  int category = 0;  // 0 platform, 1 genre, 2 technology, 3 (and any other) add-on
  int item = 0;      // index in the category's catalogue
  bool choosable = false;
  engine::Image* Icon = nullptr;
  engine::Text* Headline = nullptr;
  engine::Text* Desc = nullptr;  // may be absent
  engine::Text* PointsUI = nullptr;
  engine::Text* PriceUI = nullptr;  // may be absent
  engine::Button* OpenButton = nullptr;
  // The game scene's controller: it buys the research.
  GameController* GI_Instance = nullptr;
  // On the design screen, the design being composed: it takes the choice and says which
  // product type the items must suit.
  ProductController* Design = nullptr;

  void UpdateItem();
  // The research window's button: the controller checks the price and starts the research.
  void BuyResearch();
  // The design screen's button: records the choice with its cost and moves to the next tab.
  void ChooseResearch();

  // Whether the panel has a place where it is: in the window an item still to research, on
  // the design screen a researched one that suits the product type (-1: no type to check).
  static bool IsOffered(const ResearchDetail& detail, bool researched, bool choosable, int product_type);
  // The key of the line that says what an entry suits.
  static const char* SuitsKey(const ResearchDetail& detail);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  EventSubscription locale_changed_;
};

}  // namespace gigsmith
