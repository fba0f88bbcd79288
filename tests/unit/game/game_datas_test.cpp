// The catalogue as the game requires it, and the clear errors when it is not.
#include "core/game_datas.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/file_util.h"

namespace gigsmith {
namespace {

// Feeds catalogue and content texts to ReadGameDatas and checks both the GameDatas it fills and
// the list of errors it reports. The texts come from the shipped assets or from the test fixtures;
// the broken cases parse a good fixture, spoil one value and dump it again, so each differs from a
// valid input in one place. A broken requirement still returns true and shows up in errors, while
// a catalogue that does not parse returns false. A file that cannot be read becomes an empty text,
// so a wrong path ends in failed expectations.
std::string ReadText(const std::string& path) { return engine::ReadWholeFile(path).value_or(""); }

std::string Fixture(const char* name) { return ReadText(std::string(GIGSMITH_TEST_DATA) + "/catalogue/" + name); }

TEST(GameDatasTest, TheShippedCatalogueMeetsTheGamesRequirements) {
  const std::string root = std::string(GIGSMITH_SOURCE_DIR) + "/assets/catalogue/";
  GameDatas datas;
  std::vector<std::string> errors;
  ASSERT_TRUE(ReadGameDatas(ReadText(root + "catalogue.json"), ReadText(root + "content.json"), datas, errors));
  // The message calls errors.front(), which is only evaluated when the expectation fails, and then
  // the list has a first element.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_TRUE(datas.loaded);
  EXPECT_EQ(datas.CompanyNames.size(), 20u);
  EXPECT_EQ(datas.PerksDB.size(), 8u);
}

TEST(GameDatasTest, TheTestCatalogueReadsWithItsReferencesAndContent) {
  GameDatas datas;
  std::vector<std::string> errors;
  ASSERT_TRUE(ReadGameDatas(Fixture("catalogue.json"), Fixture("content.json"), datas, errors));
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(datas.Components.size(), 2u);
  EXPECT_EQ(datas.Components[1]->DetailSprite.path, "icon:kind_site");
  EXPECT_EQ(datas.Components[0]->Needs, (std::vector<PerksNeeds>{{0, 8}, {1, 12}}));
  EXPECT_EQ(datas.PlayerAvatars[1].path, "art/avatars/avatar_1.svg");
  // The pointers are compared by address: category 1 must be the Genres list inside this datas,
  // not a copy of it.
  EXPECT_EQ(datas.ResearchCategory(1), &datas.Genres);
  EXPECT_EQ(datas.ResearchCategory(4), nullptr);
  EXPECT_EQ(datas.LogoCount, 20);
  EXPECT_EQ(datas.CompanyHeads[19], "Tia Tate");
  ASSERT_NE(datas.Office(2), nullptr);
  EXPECT_EQ(datas.Office(2)->seats, 4);
  EXPECT_EQ(datas.Office(3)->exp, 2400.0);
  EXPECT_EQ(datas.Office(4), nullptr);
  // Ids on both sides of the valid range give null, so a caller has to check the pointer before
  // using it.
  EXPECT_EQ(datas.Office(-1), nullptr);
}

TEST(GameDatasTest, EachBrokenRequirementIsReported) {
  using Json = nlohmann::ordered_json;
  // The spoil member is a plain function pointer, so its lambdas may not capture anything. The
  // reported text is only a part of the expected message, enough to tell which entry was blamed.
  struct Case {
    const char* what;
    void (*spoil)(Json&);
    const char* reported;
  };
  const Case cases[] = {
      {"a weaker last case", [](Json& j) { j["PC_Blocks"][2]["power"] = 1; },
       "PC_Blocks[2] \"Server\" слабее предыдущего"},
      {"a weaker monitor", [](Json& j) { j["PC_Monitors"][1]["graphics"] = 0; }, "PC_Monitors[1]"},
      {"an unknown skill", [](Json& j) { j["PerksDB"][3]["Code"] = "cooking"; }, "PerksDB[3]: \"cooking\""},
      {"four needs",
       [](Json& j) {
         // Skills 0 to 3 are all known ones, so only the number of needs can be at fault here.
         j["Components"][1]["Needs"] = Json::parse(R"([{"perkID":0},{"perkID":1},{"perkID":2},{"perkID":3}])");
       },
       "Components[1]: 4 требований"},
      {"a need of no skill", [](Json& j) { j["Components"][0]["Needs"][0]["perkID"] = 8; }, "perkID 8 вне списка"},
      {"no genres", [](Json& j) { j["Genres"] = Json::array(); }, "список Genres пуст"},
      {"no themes", [](Json& j) { j["Themes"] = Json::array(); }, "список Themes пуст"},
      {"a quest of no key", [](Json& j) { j["QuestsDB"][1]["type"] = "Money_Earn"; }, "QuestsDB[1]: \"Money_Earn\""},
      {"three offices", [](Json& j) { j["Offices"].erase(3); }, "нужно 4 офиса, а дано 3"},
      {"an office out of place", [](Json& j) { j["Offices"][1]["office_id"] = 2; }, "Offices[1]: office_id 2"},
      {"more desks than seats", [](Json& j) { j["Offices"][3]["seats"] = 6; }, "офисы дают 15 мест"},
  };
  const std::string content = Fixture("content.json");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Parsed anew for each case, so that one spoiled value never carries over into the next.
    Json catalogue = Json::parse(Fixture("catalogue.json"));
    c.spoil(catalogue);
    GameDatas datas;
    std::vector<std::string> errors;
    ASSERT_TRUE(ReadGameDatas(catalogue.dump(), content, datas, errors));
    // Exactly one error: the spoiled value must not set off a second check, and nothing else in
    // the fixture may be wrong.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.reported), std::string::npos) << errors[0];
  }
  // The content's campaigns: one that would pay the player, one that promises nothing.
  for (const auto& [field, value] : {std::pair{"Cost", -5.0}, std::pair{"GainMax", 500.0}}) {
    SCOPED_TRACE(field);
    Json offers = Json::parse(content);
    offers["FansCampaigns"][0][field] = value;
    GameDatas datas;
    std::vector<std::string> errors;
    ASSERT_TRUE(ReadGameDatas(Fixture("catalogue.json"), offers.dump(), datas, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("FansCampaigns[0]"), std::string::npos) << errors[0];
  }
  GameDatas datas;
  std::vector<std::string> errors;
  // An empty content text is no failed read: the call returns true and the gaps are reported as
  // errors.
  ASSERT_TRUE(ReadGameDatas(Fixture("catalogue.json"), "", datas, errors));
  // Without the content document the companies and the town's offers are missing.
  const char* missing[] = {"нужно 20 названий компаний", "список BarOffers пуст", "нужно 3 предложения Businesses",
                           "нужно 6 предложений MallItems", "список Energizers пуст"};
  // The sizes must match before the loop below indexes errors, which also fixes the order of the
  // messages.
  ASSERT_EQ(errors.size(), std::size(missing));
  for (std::size_t i = 0; i < std::size(missing); ++i)
    EXPECT_NE(errors[i].find(missing[i]), std::string::npos) << errors[i];
  GameDatas unread;
  // The array is never closed, so the text is not JSON; this is the case that returns false and
  // leaves loaded false.
  EXPECT_FALSE(ReadGameDatas("{\"PC_Blocks\": [", "", unread, errors));
  EXPECT_FALSE(unread.loaded);
}

TEST(GameDatasTest, QuestKeysAreTheLifetimeCounters) {
  for (const char* key : {"contract_complete", "money_earn", "wait_new_quests", "ads_launched"})
    EXPECT_TRUE(IsQuestKey(key));
  // The match is exact: a capital letter is enough to make a key unknown, and so is an empty text.
  for (const char* key : {"", "Money_earn", "is_paused"}) EXPECT_FALSE(IsQuestKey(key));
}

}  // namespace
}  // namespace gigsmith
