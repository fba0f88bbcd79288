#pragma once

// A started manager with a plain player for the career rules: tutorial over, every need full,
// no cat and no posters (the start sets both; tests that want them say so), a level whose
// threshold no single reward reaches, and counters of the notifications and saves.

#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "engine/core/random.h"
#include "unit/game/support/manager_fixture.h"

namespace gigsmith::testing {

// Counts the raises of one notification.
struct RaiseCounter {
  int count = 0;
  void Hit() { ++count; }
};

class CareerFixture : public ManagerFixture {
 protected:
  void SetUp() override {
    manager = &StartGame();
    GameModel& m = manager->game_data;
    m.game_state.has_kitty = false;
    m.game_state.has_posters = false;
    m.player_info.tutorial_launched = false;
    m.player_info.tutorial_step = 21;
    m.player_info.level = 5;
    m.player_info.day_number = 10;
    m.trands.current.update_day = 1000;  // trends drawn and not due
    engine::Random::Global().Seed(7);
    messages.clear();
  }

  GameModel& model() { return manager->game_data; }
  BasePlayer& player() { return manager->game_data.player_info; }
  WorkState& work() { return manager->game_data.work_info; }

  // Counts a notification from now on.
  RaiseCounter& Count(Event GameManager::*event) {
    for (auto& counted : counters_)
      if (counted.event == event) return *counted.counter;
    auto& counted = counters_.emplace_back();
    counted.event = event;
    counted.counter = std::make_unique<RaiseCounter>();
    counted.subscription = (manager->*event).SubscribeScoped(counted.counter.get(), &RaiseCounter::Hit);
    return *counted.counter;
  }

  // Game data files written since the fixture started (or since `messages` was cleared).
  int Saves() const {
    int saves = 0;
    const std::string saved = "Файл конфигураций успешно сохранен в: " + Path("game_datas.wxd");
    for (const auto& m : messages)
      if (m.text == saved) ++saves;
    return saves;
  }

  // One frame of the game clock of `seconds`.
  void Frame(float seconds) {
    engine().time().delta_time = seconds;
    manager->UpdateGameTime();
  }
  // Runs frames until one state tick has happened: the timer is due now.
  void Tick() {
    manager->states_update_timer = 0.0f;
    Frame(0.0f);
  }

  // A contract of one kind with the given needs, running since `day`.
  void RunContract(std::vector<PerksNeeds> needs, int size, int max_points, double money = 1000.0, double exp = 50.0,
                   int deadline_day = 10) {
    auto kind = std::make_shared<ProductionDetail>();
    kind->index = 4;
    kind->Needs = std::move(needs);
    WorkState& w = work();
    w.work_started = true;
    w.is_contract = true;
    w.currentContract.contractType = CatalogueRef<ProductionDetail>(kind);
    w.currentContract.contractValue = size;
    w.currentContract.moneyAdds = money;
    w.currentContract.expAdds = exp;
    w.contract_deadline = deadline_day;
    w.current_points = 0;
    w.max_points = max_points;
    player().is_work = true;
  }

  // Fills seat `seat` with an employee of `power`, at work or on holiday.
  void Hire(int seat, int power, bool on_holiday = false) {
    TeamMemeber& member = model().team.members[static_cast<std::size_t>(seat)];
    member.has_employer = true;
    member.power = power;
    member.in_otpusk = on_holiday;
  }

  void SetNeeds(int happy, int eat, int sleep, int heal, int communication) {
    BasePlayer& p = player();
    p.happy = happy;
    p.eat = eat;
    p.sleep = sleep;
    p.heal = heal;
    p.communication = communication;
  }

  GameManager* manager = nullptr;

 private:
  struct Counted {
    Event GameManager::*event = nullptr;
    std::unique_ptr<RaiseCounter> counter;
    EventSubscription subscription;  // ends before its counter
  };
  std::vector<Counted> counters_;
};

}  // namespace gigsmith::testing
