// The purchase button of a business.
#include "scene/town/business_updater.h"

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scene/scene_util.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void BusinessUpdater::Reflect(engine::TypeBuilder<BusinessUpdater>& type) {
  using T = BusinessUpdater;
  type.Field("current_business", &T::current_business)
      .Field("latest_state", &T::latest_state)
      .Op("UpdateState", &T::UpdateState);
}

void BusinessUpdater::OnEnable() {
  if (LocalizationManager* locale = LocalizationManager::Instance())
    locale_changed_ = locale->OnLocaleChanged.SubscribeScoped(this, &BusinessUpdater::Redraw);
  // The language may have changed while the place was closed.
  Redraw();
}

void BusinessUpdater::OnDisable() { locale_changed_.Reset(); }

// The two pointers are null until this runs, so a redraw from an earlier OnEnable could not reach
// the button or the label. The forced update here draws them whatever latest_state holds.
void BusinessUpdater::Start() {
  _btn = gameObject()->GetComponent<engine::Button>();
  _txt = gameObject()->GetComponentInChildren<engine::Text>(true);
  UpdateState(true);
}

// Ownership is polled, so a purchase made anywhere shows up without an event; UpdateState returns
// early on frames where nothing changed.
void BusinessUpdater::Update(float) { UpdateState(false); }

void BusinessUpdater::UpdateState(bool force_update) {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const BusinessStates& business = manager->Model().business;
  bool owned = false;
  bool known = true;
  switch (current_business) {
    case 0:
      owned = business.has_bar;
      break;
    case 1:
      owned = business.has_store;
      break;
    case 2:
      owned = business.has_consulting;
      break;
    default:
      known = false;  // drawn only when forced, as not owned
      break;
  }
  bool changed = false;
  // When the bar is bought, has_bar is true while latest_state is still false, so this frame
  // redraws; on the next one they are equal and nothing is drawn. An unknown business never
  // touches latest_state.
  if (known && owned != latest_state) {
    latest_state = owned;
    changed = true;
  }
  if (!force_update && !changed) return;
  // An owned business cannot be pressed, and the label below switches with the same flag.
  if (_btn != nullptr) _btn->SetInteractable(!owned);
  widgets::SetLabel(_txt, widgets::Tr(owned ? "BUSINESS_BUY1" : "BUSINESS_BUY0"));
}

}  // namespace gigsmith
