#pragma once

// A started manager for the market, team and company rules, with a catalogue of three entries
// per product choice and a twin of the game's generator: a test seeds both alike and replays
// on the twin the draws the rules must make, in their written order.

#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/core/random.h"
#include "unit/game/support/manager_fixture.h"

namespace gigsmith::testing {

// Counts the raises of one notification.
struct RaiseCounter {
  void Count() { ++raises; }
  int raises = 0;
};

class MarketFixture : public ManagerFixture {
 protected:
  MarketFixture() : manager(StartGame()), model(manager.game_data) {
    GameDatas& d = manager.game_database;
    d.Platforms.resize(3);
    d.Genres.resize(3);
    d.Techologies.resize(3);
    d.Other.resize(3);
    // Theme 0 suits platform 1, genre 2, add-on 1 and technology 2; the others suit index 0.
    d.Themes = {ThemeDetail{true, true, 1, 2, 1, 2}, ThemeDetail{true, true, 0, 0, 0, 0},
                ThemeDetail{true, true, 0, 0, 0, 0}};
    model.game_state.has_kitty = false;  // money arrives as earned unless a test owns the cat
  }

  // Seeds the game's generator and the twin with the same seed.
  void Seed(std::uint64_t seed) {
    engine::Random::Global().Seed(seed);
    twin.Seed(seed);
  }

  // Makes `type` the running quest, with nothing counted yet.
  void RunQuest(const std::string& type) {
    manager.game_database.QuestsDB = {QuestItem{type, 1000, 0.0, 0.0, 0.0}};
    model.quest_state.current_quest = 0;
    model.quest_state.cuest_counter = 0;
  }

  // Adds a text to the current language's table.
  void AddText(const std::string& key, const std::string& value) {
    LocalizationManager* locale = LocalizationManager::Instance();
    ASSERT_NE(locale, nullptr);
    for (Language& language : locale->languages)
      if (language.languageID == locale->currentLanguageID) language.textKeyValueList.push_back({key, value});
  }

  GameManager& manager;
  GameModel& model;
  engine::Random twin;
};

}  // namespace gigsmith::testing
