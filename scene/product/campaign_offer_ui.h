#pragma once

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class Text;
}

namespace gigsmith {

// One campaign on the advertising or the fans window: its price and what it may bring, as the
// rules price it. The window's button runs it through the product controller.
class CampaignOfferUI : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CampaignOfferUI";
  static void Reflect(engine::TypeBuilder<CampaignOfferUI>& type);

  bool is_fans = false;  // a fan campaign, else advertising
  int campaign = 0;      // 0 to 2
  engine::Text* Price = nullptr;
  engine::Text* Gain = nullptr;  // "5,000 – 10,000"

  void UpdateOffer();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  EventSubscription locale_changed_;  // the digits' grouping follows the language
};

}  // namespace gigsmith
