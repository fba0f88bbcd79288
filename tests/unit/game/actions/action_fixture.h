#pragma once

// The fixture of the player actions: a started manager (the career fixture's plain player) and
// a journal of what an action did, in order: each save of the game file and each notification.
// An action is expected to save once and to raise its notifications after that save.

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/model_json.h"
#include "engine/core/type_registry.h"
#include "unit/game/careers/career_fixture.h"

namespace gigsmith::testing {

class ActionFixture : public CareerFixture {
 protected:
  void SetUp() override {
    CareerFixture::SetUp();
    for (const GameManager::NamedEvent& named : GameManager::kEvents)
      journal_hooks_.push_back(std::make_unique<Hook>(this, named.name, manager->*named.event));
  }

  // Asks the query, then runs the action: both give `expected`, and a refusal leaves the model
  // as it was, with nothing saved and nothing raised.
  template <class Query, class Action>
  void ExpectOutcome(Refusal expected, Query query, Action action) {
    Journal();
    EXPECT_EQ(query(), expected) << "the query";
    const std::string before = GameModelToJson(model());
    EXPECT_EQ(action(), expected) << "the action";
    if (expected == Refusal::None) return;
    EXPECT_EQ(GameModelToJson(model()), before) << "a refusal changes nothing";
    EXPECT_TRUE(Journal().empty()) << "a refusal saves and raises nothing";
  }

  // What happened since the last call: "save" for a written game file, else the notification's
  // name ("OnMoneyChanged").
  std::vector<std::string> Journal() {
    std::vector<std::string> out;
    std::size_t seen_messages = 0;
    std::size_t seen_raises = 0;
    // Interleave by position: each raise recorded how many messages had been logged before it.
    for (const Raise& raise : raises_) {
      for (; seen_messages < raise.messages_before && seen_messages < messages.size(); ++seen_messages)
        if (IsSave(messages[seen_messages].text)) out.push_back("save");
      out.push_back(raise.name);
      ++seen_raises;
    }
    for (; seen_messages < messages.size(); ++seen_messages)
      if (IsSave(messages[seen_messages].text)) out.push_back("save");
    raises_.clear();
    messages.clear();
    return out;
  }

 private:
  struct Raise {
    std::string name;
    std::size_t messages_before;
  };
  struct Hook {
    Hook(ActionFixture* owner, std::string name, Event& event) : owner(owner), name(std::move(name)) {
      subscription = event.SubscribeScoped(this, &Hook::Hit);
    }
    void Hit() { owner->raises_.push_back({name, owner->messages.size()}); }
    ActionFixture* owner;
    std::string name;
    EventSubscription subscription;
  };

  bool IsSave(const std::string& text) const {
    return text == "Файл конфигураций успешно сохранен в: " + Path("game_datas.wxd");
  }

  std::vector<std::unique_ptr<Hook>> journal_hooks_;
  std::vector<Raise> raises_;
};

}  // namespace gigsmith::testing
