#pragma once

#include <vector>

#include "core/game_event.h"
#include "engine/core/component.h"

namespace gigsmith {

class GameController;
class GameManager;

// A feature of the game scene (the quests, the product, the town, the events, the company...):
// a component of its own, in files of its own (scene/<feature>/), on the GameController object
// beside the controller. That object routes: a button bound to target "GameController" and
// op "X", a typed call (engine::OperationRef) whose object is "GameController", and a script's
// `call GameController X` all find X on whichever component of the object declares it. Two
// kinds of component declaring the same name fail the scene's load, so features built side by
// side cannot shadow each other. docs/architecture.md ("Features of the game scene") shows
// one from start to end.
class ControllerFeature : public engine::Component {
 public:
  // The controller on this object, or null when the feature stands on an object without one.
  GameController* Controller() const;

 protected:
  // The running manager, or null in a scene opened without the loader.
  static GameManager* Manager();

  // Follows a notification of the manager for as long as the feature lives (call it from Start).
  template <class T>
  void Follow(Event& event, void (T::*handler)()) {
    subscriptions_.push_back(event.SubscribeScoped(static_cast<T*>(this), handler));
  }
  void OnDestroy() override { subscriptions_.clear(); }

  // Shows the controller's shared "not enough money" panel.
  void ShowBank() const;

 private:
  std::vector<EventSubscription> subscriptions_;
};

}  // namespace gigsmith
