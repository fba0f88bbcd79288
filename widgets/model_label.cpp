/*
 * Gives value labels a shared life cycle: Awake finds the text, draws once and calls Listen, where
 * a subclass names its events through Follow or FollowLanguage.
 */
#include "widgets/model_label.h"

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/ui/text.h"

namespace gigsmith {

void ModelLabel::Awake() {
  _text = gameObject()->GetComponent<engine::Text>();
  GameManager* manager = GameManager::Instance();
  // Without a manager the label is neither drawn nor subscribed, and Awake does not try again
  // later.
  if (manager == nullptr) return;
  Redraw();
  Listen(*manager);
}

void ModelLabel::OnDestroy() { subscriptions_.clear(); }

void ModelLabel::Listen(GameManager&) {}

void ModelLabel::Follow(GameManager& manager, std::initializer_list<Event GameManager::*> events) {
  for (Event GameManager::*event : events)
    subscriptions_.push_back((manager.*event).SubscribeScoped(this, &ModelLabel::Redraw));
}

void ModelLabel::FollowLanguage() {
  if (LocalizationManager* locale = LocalizationManager::Instance())
    subscriptions_.push_back(locale->OnLocaleChanged.SubscribeScoped(this, &ModelLabel::Redraw));
}

}  // namespace gigsmith
