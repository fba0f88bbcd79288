/*
 * Builds a GameModel from fixed values, section by section, so repeated calls give the same
 * numbers and texts, though each call allocates its own contract kinds. Later sections draw on
 * earlier ones: the current contract is copied from the offers, and the last company takes the
 * player's name, so their order matters. PrintTo stands in the model's own namespace because
 * GoogleTest finds it by argument-dependent lookup.
 */
#pragma once

// Models for tests and benchmarks: a late game with every list filled, and values chosen to
// catch lossy number writing (thirds, tiny and huge magnitudes, floats that are not doubles).

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "core/game_model.h"
#include "core/model_json.h"

namespace gigsmith {
// Failed comparisons print the model as its JSON.
inline void PrintTo(const GameModel& model, std::ostream* out) { *out << GameModelToJson(model); }
}  // namespace gigsmith

namespace gigsmith::testing {

inline std::shared_ptr<const ProductionDetail> SampleContractKind(int index) {
  auto kind = std::make_shared<ProductionDetail>();
  kind->index = index;
  kind->DetailSprite.path = "icon:kind_" + std::to_string(index);
  // One to three needs, by index: kind 8 gets 1 + 8 % 3 = 3 of them, {0, 36}, {1, 37} and {2, 38}.
  for (int n = 0; n < 1 + index % 3; ++n) kind->Needs.push_back({n, 4 * (index + 1) + n});
  return kind;
}

// A game some hundred days in: 20 companies held, 14 employees, 4 candidates, 7 offers and
// 40 finished research items.
inline GameModel LateGameModel() {
  GameModel m;
  m.game_state.privacy_shown = true;
  m.game_state.welcome_shown = true;
  m.game_state.latest_ads_day = 97;
  m.game_state.has_boombox = m.game_state.has_lamp = m.game_state.has_kitty = true;
  m.game_state.has_posters = m.game_state.has_vinyl = true;
  m.game_state.latest_date = "12/23/26 03:08:04";
  m.game_state.current_fans = 1234567.0 / 3.0;
  m.game_state.latest_project_release_day = 91;
  m.game_state.current_room = 3;
  m.game_state.office_0 = m.game_state.office_1 = m.game_state.office_2 = true;

  BasePlayer& p = m.player_info;
  p.player_created = true;
  // Quotes, a backslash and a newline must be escaped in JSON; the Cyrillic and the emoji take two
  // and four bytes a character in UTF-8.
  p.name = "Ada \"the\" Coder\\ Лавлейс 🚀\n";
  p.avatar = 4;
  // Fits a double but lies far below the range of a float, where it would become zero.
  p.player_scores = 1e-300;
  p.tutorial_launched = false;
  p.tutorial_step = 21;
  p.diamonds = 250.0 + 1.0 / 7.0;
  p.money = 98765432.10987654;
  p.day_number = 103;
  p.time = 123.456f;
  p.level = 27;
  // The sum is 0.30000000000000004, so a writer that stops at 15 digits gives 0.3, which is
  // another double.
  p.exp = 0.1 + 0.2;
  p.happy = 57;
  p.eat = 0;
  p.sleep = 100;
  p.heal = 33;
  p.communication = 71;
  p.is_work = true;
  p.speed = 44;
  p.development = 61;
  p.design = 12;
  p.art = 9;
  p.marketing = 30;
  p.management = 18;
  p.apps = 25;
  p.games = 52;
  p.energizer_time = -3;

  WorkState& w = m.work_info;
  w.has_new_contracts = true;
  w.latest_generation_day = 103;
  for (int i = 0; i < 7; ++i) {
    ContractInfo c;
    c.contractType = SampleContractKind(i * 2);
    c.contractValue = 1 + i;
    c.contractDeadline = 2 + i % 4;
    c.moneyAdds = 15000.0 * (i + 1) / 3.0;
    c.expAdds = 120.0 * (i + 1) + 0.25;
    w.available_contracts.push_back(c);
  }
  w.work_started = true;
  w.is_contract = true;
  w.deadline_complete = false;
  w.latest_money = -3750.125;
  w.latest_exp = 512.5;
  w.contract_deadline = 106;
  // Needs the loop above to have run. Offer 3 has kind 6, value 4, deadline 5, money 20000 and
  // experience 480.25.
  w.currentContract = w.available_contracts[3];
  // Set by hand, not derived from the current contract, whose kind 6 has the single need {0, 28}.
  w.generatedContract = {{0, 48}, {2, 96}, {5, 12}};
  w.current_points = 401;
  w.max_points = 1337;
  w.edu_perk = "design";
  w.edu_value = 3;
  w.res_cat_id = 2;
  w.res_item_id = 5;

  // Filled by position, so reordering the struct's fields can move these values without a compile
  // error.
  m.room_state = {true, false, 6, 7, 135, 192, 4, true};
  m.quest_state = {17, 3};
  m.business = {true, true, false};
  m.research.points = 58;
  // The first two numbers form a distinct pair for each entry, 4 groups of 10: entry 13 is {1, 3}.
  for (int i = 0; i < 40; ++i) m.research.list.push_back({i % 4, i / 4, true, 0});

  double counter = 1.0;
  // Each stat gets its own value (1.1, 3.3, 9.9 and so on), so a swapped or dropped field shows up
  // in a comparison. A field added to the visited list is filled without a change here.
  ForEachField<player_stats>([&](const auto& field) {
    m.stats.*(field.member) = counter * 1.1;
    counter *= 3.0;
  });

  m.team.max_team = 9;
  for (int i = 0; i < TeamInfo::kSeats; ++i) {
    TeamMemeber& e = m.team.members[static_cast<std::size_t>(i)];
    e.has_employer = true;
    e.name = "Employee " + std::to_string(i);
    e.skin = i % 3;
    e.level = 1 + i % 5;
    // Sevenths have no exact binary form; the price is whole only where i + 1 is a multiple of 7,
    // as 1500 at seat 6.
    e.update_price = 1500.0 * (i + 1) / 7.0;
    e.salary = 800.0 + i * 12.5;
    e.power = 3 + i;
    e.energy = 40 + i;
    e.energy_max = 100 + 10 * (i % 3);
    e.in_otpusk = i % 4 == 0;
  }
  // Fields not set here, such as level and energy, keep their defaults, unlike those of the
  // employees.
  for (int i = 0; i < 4; ++i) {
    TeamMemeber candidate;
    candidate.has_employer = true;
    candidate.name = "Кандидат " + std::to_string(i);
    candidate.skin = i % 3;
    candidate.salary = 900.0 + i / 3.0;
    candidate.power = 4 + i;
    m.team.available_team.push_back(candidate);
  }
  m.team.latest_generation_day = 101;

  m.trands.current = {105, 3, 6, 11, 2};
  m.trands.my = {98, 1, 2, 3, 4};

  m.companies.generated = true;
  m.companies.payouts = 4.9406564584124654e-324;  // the smallest double above zero
  // Rounded up to fewer digits, as 1.8e308, this would exceed the range of a double and no longer
  // read back.
  m.companies.payments = std::numeric_limits<double>::max();
  for (int i = 0; i < 20; ++i) {
    CompanyInfo c;
    c.company_logo = i;
    c.my_company = i == 19;
    c.name = "Company " + std::to_string(i);
    // The last company is the player's, so the awkward characters of the name occur in a list
    // entry too.
    c.ceo_name = i == 19 ? p.name : "Head " + std::to_string(i);
    c.capital = 150e9 / (i + 1) + 0.3;
    c.profit = 35 - i;
    // Company 0 gets negative zero, which compares equal to zero but may be written as -0.
    c.clients = -1234.5 * i;
    c.my_percentage = i == 19 ? 1.0f : 0.1f * static_cast<float>(i % 4) + 0.001f;
    m.companies.list.push_back(c);
  }

  ProjectInfo& pr = m.project;
  pr.is_released = true;
  pr.project_name = "Pixel Pirates\t2";
  pr.project_logo = 13;
  pr.project_price = 4.99;
  pr.project_points = 900;
  pr.project_score = 87;
  pr.project_reviews = 412;
  pr.project_installs = 250000.0 / 3.0;
  // Beyond the range of a 64-bit integer, about 9.2e18, so a writer that goes through one would
  // lose it.
  pr.project_revenue = 1e21;
  pr.project_type = 1;
  pr.project_platform = 2;
  pr.project_genre = 4;
  pr.project_theme = 9;
  pr.project_tech = 3;
  pr.project_other = 5;
  pr.steps_to_review = -1;
  return m;
}

}  // namespace gigsmith::testing
