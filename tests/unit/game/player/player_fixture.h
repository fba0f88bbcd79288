#pragma once

// A started manager whose 35 notifications are recorded by name, in the order raised, with
// the quest chain under test's control.

#include <memory>
#include <string>
#include <vector>

#include "core/base64.h"
#include "core/model_json.h"
#include "unit/game/support/manager_fixture.h"

namespace gigsmith::testing {

class PlayerFixture : public ManagerFixture {
 protected:
  GameManager& Start() {
    GameManager& manager = StartGame();
    subscriptions_.clear();
    probes_.clear();
    for (const auto& named : GameManager::kEvents) {
      probes_.push_back(std::make_unique<Probe>(Probe{this, named.name}));
      subscriptions_.push_back((manager.*named.event).SubscribeScoped(probes_.back().get(), &Probe::Fire));
    }
    manager.game_data.game_state.has_kitty = false;  // the start places the cat; most tests want none
    raised.clear();
    services.analytics.events.clear();
    return manager;
  }

  // Makes `type` the current quest, with the given target, at count 0.
  static void SetQuest(GameManager& manager, const std::string& type, int counter_max) {
    manager.game_database.QuestsDB = {QuestItem{type, counter_max, 0.0, 0.0, 0.0}, QuestItem{"day_ended", 1}};
    manager.game_data.quest_state = {0, 0};
  }

  std::vector<std::string> raised;

 public:
  // The model as the game data file holds it now.
  GameModel Saved() const {
    GameModel model;
    const auto text = DecodeBase64(Read("game_datas.wxd"));
    EXPECT_TRUE(text && GameModelFromJson(*text, model)) << "the game data file reads as a model";
    return model;
  }

 private:
  struct Probe {
    PlayerFixture* owner;
    const char* name;
    void Fire() { owner->raised.emplace_back(name); }
  };
  std::vector<std::unique_ptr<Probe>> probes_;
  std::vector<EventSubscription> subscriptions_;  // after the probes: they go first
};

}  // namespace gigsmith::testing
