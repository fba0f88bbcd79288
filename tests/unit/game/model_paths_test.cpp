// Scripts address the model by save-file key paths.
#include "core/model_paths.h"

#include <gtest/gtest.h>

#include "unit/game/support/sample_models.h"

namespace gigsmith {
namespace {

// Values are expected as the text GetModelValue produces: a double keeps its digits
// (98765432.10987654), a bool becomes "false", a string such as design has no quotes, and a record
// comes out as compact JSON. A list also answers to length, which is computed from its entries.
TEST(ModelPathsTest, ReadsFieldsByTheirKeyPaths) {
  const GameModel model = testing::LateGameModel();
  const std::pair<const char*, const char*> cases[] = {
      {"player_info.money", "98765432.10987654"},
      {"player_info.time", "123.456"},
      {"player_info.tutorial_launched", "false"},
      {"player_info.level", "27"},
      {"team.members[3].power", "6"},
      {"team.members.length", "14"},
      {"companies.list[19].my_percentage", "1"},
      {"work_info.currentContract.contractType.index", "6"},
      {"work_info.generatedContract[1]", R"({"perkID":2,"NeedValue":96})"},
      {"work_info.edu_perk", "design"},
      {"quest_state", R"({"current_quest":17,"cuest_counter":3})"},
  };
  // value and error are fresh for each path, so text left by an earlier row can't make a later one
  // pass.
  for (const auto& [path, expected] : cases) {
    std::string value, error;
    EXPECT_TRUE(GetModelValue(model, path, value, error)) << path << ": " << error;
    EXPECT_EQ(value, expected) << path;
  }
}

TEST(ModelPathsTest, WritesScalarsAndWholeRecordsFromText) {
  GameModel model;
  std::string error;
  ASSERT_TRUE(SetModelValue(model, "player_info.money", "100", error)) << error;
  ASSERT_TRUE(SetModelValue(model, "team.members[0].power", "20", error)) << error;
  ASSERT_TRUE(SetModelValue(model, "player_info.name", "Ada Lovelace", error)) << error;
  ASSERT_TRUE(SetModelValue(model, "player_info.is_sleep", "true", error)) << error;
  // A list is written from JSON text and takes its length from it, so two records in the text
  // leave exactly two entries.
  ASSERT_TRUE(SetModelValue(model, "team.available_team", R"([{"name":"A"},{"name":"B"}])", error)) << error;
  EXPECT_EQ(model.player_info.money, 100.0);
  EXPECT_EQ(model.team.members[0].power, 20);
  EXPECT_EQ(model.player_info.name, "Ada Lovelace");
  EXPECT_TRUE(model.player_info.is_sleep);
  ASSERT_EQ(model.team.available_team.size(), 2u);
  EXPECT_EQ(model.team.available_team[1].name, "B");
}

// A contract points at its kind instead of holding the fields itself. A write through the path
// must therefore show 9 in the contract while entry keeps 2, or changing one contract would change
// the kind for whoever else holds that entry.
TEST(ModelPathsTest, WritingIntoAContractKindLeavesTheCatalogueEntryAlone) {
  GameModel model;
  auto entry = testing::SampleContractKind(2);
  model.work_info.currentContract.contractType = entry;
  std::string error;
  ASSERT_TRUE(SetModelValue(model, "work_info.currentContract.contractType.index", "9", error)) << error;
  EXPECT_EQ(model.work_info.currentContract.contractType->index, 9);
  EXPECT_EQ(entry->index, 2);
}

// Each reason is searched for inside the message, so the rest of its wording may change freely. A
// default model has 14 members, so the valid indices are 0 to 13 and 14 is the first one refused.
TEST(ModelPathsTest, BadPathsAndValuesAreRefusedWithAReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"player_info.wealth", "no field \"wealth\""},
      {"team.members[14].power", "index 14 is past the list's 14 entries"},
      {"team.members[x]", "an index is not a number"},
      {"player_info.money.cents", "a value has no field \"cents\""},
      {"player_info[0]", "a record has no index"},
      {"player_info.", "it ends with a dot"},
      {"", "it is empty"},
  };
  GameModel model;
  for (const auto& [path, reason] : cases) {
    std::string value, error;
    EXPECT_FALSE(GetModelValue(model, path, value, error)) << path;
    EXPECT_NE(error.find(reason), std::string::npos) << path << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(SetModelValue(model, "player_info.level", "high", error));
  EXPECT_NE(error.find("\"high\" is not an int"), std::string::npos) << error;
  // length can be read but not set, and "[{" is broken JSON. The two checks after these writes
  // show that a refused write leaves the list at 14 entries and the level at its default of 1.
  EXPECT_FALSE(SetModelValue(model, "team.members.length", "3", error));
  EXPECT_FALSE(SetModelValue(model, "team.members", "[{", error));
  EXPECT_EQ(model.team.members.size(), 14u);
  EXPECT_EQ(model.player_info.level, 1);
}

}  // namespace
}  // namespace gigsmith
