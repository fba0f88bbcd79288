#pragma once

#include <initializer_list>
#include <vector>

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class Text;
}

namespace gigsmith {

class GameManager;

// A display widget: shows one value of the game model in the label on its own object and
// redraws it whenever the manager raises one of its events. It draws itself as soon as it is
// first shown and unsubscribes when it is destroyed.
class ModelLabel : public engine::Component {
 public:
  engine::Text* _text = nullptr;

  // Draws the value now.
  virtual void Redraw() = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;

  // Subscribes Redraw to these events of the manager (called from Listen).
  void Follow(GameManager& manager, std::initializer_list<Event GameManager::*> events);
  // Subscribes Redraw to a change of language too.
  void FollowLanguage();
  // The events a widget redraws on; the default draws once.
  virtual void Listen(GameManager& manager);

 private:
  std::vector<EventSubscription> subscriptions_;
};

}  // namespace gigsmith
