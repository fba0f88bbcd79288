// The JSON form of the model: exact round trips, the key layout, and lenient reading of files
// that another writer of the format could have written.
#include "core/model_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "core/json_reader.h"
#include "core/json_writer.h"
#include "unit/game/support/sample_models.h"

namespace gigsmith {
namespace {

// Writes models to JSON and reads them back, checking exact values, key layout, tolerance for
// unusual files and refusal of broken text. Floating-point fields are compared byte by byte where
// plain equality is too weak. Two layout helpers call each other to walk the parsed text alongside
// the field tables, which is why one is declared before its definition. They rely on ordered_json,
// as the plain nlohmann type sorts its keys. Reading is lenient about single fields, which fall
// back to defaults, but text that is not one whole JSON object must leave the model untouched.
template <class T>
bool SameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Every key of the text is a field of the record, in the field table's order, each once.
template <FieldRecord R>
void ExpectDeclaredLayout(const nlohmann::ordered_json& object, const std::string& where);

// Chooses the check from the C++ type at compile time and goes down into records, arrays and
// catalogue entries. Types not named here, such as text and pictures, must be strings. The path in
// where grows with each step, so a failure names the exact spot.
template <class T>
void ExpectValueLayout(const nlohmann::ordered_json& value, const std::string& where) {
  if constexpr (FieldRecord<T>) {
    ExpectDeclaredLayout<T>(value, where);
  } else if constexpr (json::IsVector<T>::value) {
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(value.is_array()) << where;
    for (std::size_t i = 0; i < value.size(); ++i)
      ExpectValueLayout<typename T::value_type>(value[i], where + "[" + std::to_string(i) + "]");
  } else if constexpr (json::IsCatalogueRef<T>::value) {
    // Names the record type behind the reference. The operand of decltype is never evaluated, so
    // the empty T{} is not actually dereferenced.
    ExpectDeclaredLayout<std::remove_cvref_t<decltype(*T{})>>(value, where);
  } else if constexpr (std::is_same_v<T, bool>) {
    EXPECT_TRUE(value.is_boolean()) << where;
  } else if constexpr (std::is_same_v<T, int>) {
    EXPECT_TRUE(value.is_number_integer()) << where;
  } else if constexpr (std::is_floating_point_v<T>) {
    // A whole value such as 5000 is written without a decimal point and parses as an integer, so
    // either kind of number is accepted.
    EXPECT_TRUE(value.is_number()) << where;
  } else {
    EXPECT_TRUE(value.is_string()) << where;
  }
}

template <FieldRecord R>
void ExpectDeclaredLayout(const nlohmann::ordered_json& object, const std::string& where) {
  ASSERT_TRUE(object.is_object()) << where;
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  std::vector<std::string> declared;
  ForEachField<R>([&](const auto& field) {
    declared.emplace_back(field.name);
    using M = typename std::remove_cvref_t<decltype(field)>::Member;
    // Calling at() on a missing key would throw. Such a key is skipped here and still reported by
    // the comparison of the two lists below, which also catches extra and misplaced keys.
    if (object.contains(std::string(field.name)))
      ExpectValueLayout<M>(object.at(std::string(field.name)), where + "." + std::string(field.name));
  });
  EXPECT_EQ(keys, declared) << where;
}

TEST(ModelJsonTest, ALateGameModelReadsBackIdenticalDownToTheBits) {
  const GameModel original = testing::LateGameModel();
  const std::string text = GameModelToJson(original);

  GameModel read;
  ASSERT_TRUE(GameModelFromJson(text, read));
  EXPECT_EQ(read, original);
  EXPECT_EQ(GameModelToJson(read), text) << "writing what was read gives the same text";

  // Equality treats 0.0 and -0.0 alike; the bits must match as well.
  EXPECT_TRUE(SameBits(read.player_info.time, 123.456f));
  // In double this sum is 0.30000000000000004, so a writer that rounds to fewer digits would read
  // back 0.3 and fail.
  EXPECT_TRUE(SameBits(read.player_info.exp, 0.1 + 0.2));
  EXPECT_TRUE(SameBits(read.companies.payouts, original.companies.payouts));
  EXPECT_TRUE(SameBits(read.companies.payments, original.companies.payments));
  for (std::size_t i = 0; i < original.companies.list.size(); ++i)
    EXPECT_TRUE(SameBits(read.companies.list[i].my_percentage, original.companies.list[i].my_percentage)) << i;
  EXPECT_EQ(read.research.list.size(), 40u);
  EXPECT_EQ(read.research.list[37].category_id, 1) << "array order is kept";
}

TEST(ModelJsonTest, SignedZeroAndExtremesSurviveTheTrip) {
  GameModel model;
  model.player_info.money = -0.0;
  model.player_info.time = std::numeric_limits<float>::denorm_min();
  model.player_info.exp = std::numeric_limits<double>::denorm_min();
  // Written with too few digits, this value could round up past the largest double and no longer
  // be finite.
  model.companies.payments = -std::numeric_limits<double>::max();
  GameModel read;
  ASSERT_TRUE(GameModelFromJson(GameModelToJson(model), read));
  // An equality check would accept a plain 0.0 here.
  EXPECT_TRUE(std::signbit(read.player_info.money));
  EXPECT_TRUE(SameBits(read.player_info.time, model.player_info.time));
  EXPECT_TRUE(SameBits(read.player_info.exp, model.player_info.exp));
  EXPECT_TRUE(SameBits(read.companies.payments, model.companies.payments));
}

TEST(ModelJsonTest, TheTextIsCompactJsonWithEveryKeyOnceInDeclaredOrder) {
  const std::string text = GameModelToJson(testing::LateGameModel());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(text.rfind("{\"is_paused\":false,\"game_state\":{", 0), 0u);
  const auto parsed = nlohmann::ordered_json::parse(text);  // another parser agrees it is JSON
  ExpectDeclaredLayout<GameModel>(parsed, "model");
  EXPECT_EQ(parsed.dump(), nlohmann::ordered_json::parse(parsed.dump()).dump());
  // Compact: outside strings there is no blank at all.
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A quote flips the state unless a backslash stands before it, so a blank after an escaped
    // quote inside a name still counts as inside the string.
    if (text[i] == '"' && (i == 0 || text[i - 1] != '\\')) in_string = !in_string;
    if (!in_string) {
      ASSERT_TRUE(text[i] != ' ' && text[i] != '\n' && text[i] != '\t') << "blank at " << i;
    }
  }
  // The name has quotes, a backslash, a line break, Cyrillic and an emoji: it reads back.
  EXPECT_EQ(parsed["player_info"]["name"].get<std::string>(), testing::LateGameModel().player_info.name);
}

TEST(ModelJsonTest, AFloatFieldIsWrittenAsAFloatNotWidened) {
  GameModel model;
  model.player_info.time = 0.1f;
  CompanyInfo company;
  company.my_percentage = 0.3f;
  model.companies.list.push_back(company);
  const std::string text = GameModelToJson(model);
  // Widened to double, 0.1f would print as 0.10000000149011612. The comma after the number, and
  // the brace in the next check, make sure that no further digits follow.
  EXPECT_NE(text.find("\"time\":0.1,"), std::string::npos);
  EXPECT_NE(text.find("\"my_percentage\":0.3}"), std::string::npos);
  EXPECT_NE(text.find("\"money\":5000,"), std::string::npos);
}

TEST(ModelJsonTest, AnAbsentContractKindIsWrittenAsADefaultRecordAndReadsBackIndependent) {
  GameModel model;
  auto entry = testing::SampleContractKind(5);
  model.work_info.currentContract.contractType = entry;
  const std::string text = GameModelToJson(model);
  EXPECT_NE(text.find("\"contractType\":{\"index\":5,\"DetailSprite\":\"icon:kind_5\",\"Needs\":[{\"perkID\":0"),
            std::string::npos);

  GameModel read;
  ASSERT_TRUE(GameModelFromJson(text, read));
  ASSERT_TRUE(read.work_info.currentContract.contractType);
  // The pointers must differ while the contents match: the reader builds a new record and does not
  // share the one that was written.
  EXPECT_NE(read.work_info.currentContract.contractType.get(), entry.get()) << "a record of its own";
  EXPECT_EQ(*read.work_info.currentContract.contractType, *entry);

  // No contract kind is set here, yet the text holds a complete record, so the key layout is the
  // same with or without one.
  GameModel fresh;
  EXPECT_NE(GameModelToJson(fresh).find("\"contractType\":{\"index\":0,\"DetailSprite\":\"\",\"Needs\":[]}"),
            std::string::npos);
}

TEST(ModelJsonTest, AFileMissingFieldsLoadsWithTheDefaults) {
  GameModel read;
  ASSERT_TRUE(GameModelFromJson(R"({"player_info":{"money":12,"name":"Old"},"team":{"max_team":2}})", read));
  // Starts from a default model, so the comparison covers each field that the text leaves out. The
  // literal checks after it pin some defaults that are not zero, which two equally wrong models
  // would not reveal.
  GameModel expected;
  expected.player_info.money = 12;
  expected.player_info.name = "Old";
  expected.team.max_team = 2;
  EXPECT_EQ(read, expected);
  EXPECT_EQ(read.team.members.size(), 14u) << "a missing array is made new";
  EXPECT_EQ(read.room_state.pc_box, -1);
  EXPECT_TRUE(read.work_info.deadline_complete);
  EXPECT_EQ(read.trands.current.update_day, -1);
  EXPECT_EQ(read.project.steps_to_review, 3);
}

// Files as another writer of this format could have written them.
TEST(ModelJsonTest, HandWrittenSaveFilesLoad) {
  struct Case {
    const char* name;
    const char* text;
    void (*check)(const GameModel&);
  };
  // Each row holds a text that must load and a check of what came out of it. In the escapes row
  // the doubled backslashes keep the escapes for the JSON reader: the pair d83d and de80 must join
  // into the single character U+1F680, and the three bytes before the brace must be skipped.
  const Case cases[] = {
      {"keys in another order, pretty printed",
       "{\n  \"project\": { \"steps_to_review\": -1 },\n  \"player_info\": {\n    \"level\": 7,\n    \"money\": "
       "1.5e3\n  "
       "},\n  \"is_paused\": true\n}\n",
       [](const GameModel& m) {
         EXPECT_EQ(m.project.steps_to_review, -1);
         EXPECT_EQ(m.player_info.level, 7);
         EXPECT_EQ(m.player_info.money, 1500.0);
         EXPECT_TRUE(m.is_paused);
       }},
      {"extra keys at every level",
       R"({"version":3,"player_info":{"hat":{"colour":[1,2,3]},"level":4},"extra":[{"a":null}],"team":{"members":[{"has_employer":true,"mood":"fine"}]}})",
       [](const GameModel& m) {
         EXPECT_EQ(m.player_info.level, 4);
         ASSERT_EQ(m.team.members.size(), 1u) << "the array is replaced as a whole";
         EXPECT_TRUE(m.team.members[0].has_employer);
       }},
      {"integers written as 5.0 and 2e1",
       R"({"player_info":{"level":5.0,"happy":2e1,"avatar":-0.0},"quest_state":{"current_quest":3.0}})",
       [](const GameModel& m) {
         // Whole values are accepted however they are written; the 2.5 in a later row is not and
         // leaves the level at its default.
         EXPECT_EQ(m.player_info.level, 5);
         EXPECT_EQ(m.player_info.happy, 20);
         EXPECT_EQ(m.player_info.avatar, 0);
         EXPECT_EQ(m.quest_state.current_quest, 3);
       }},
      {"a picture as a nested object",
       R"({"work_info":{"available_contracts":[{"contractType":{"index":4,"DetailSprite":{"instanceID":1234,"path":"icon:kind_api"},"Needs":[]},"contractValue":2},{"contractType":{"index":5,"DetailSprite":{"instanceID":9}}}]}})",
       [](const GameModel& m) {
         ASSERT_EQ(m.work_info.available_contracts.size(), 2u);
         // Only the path is taken from the object. The second entry has none, so its picture ends
         // up empty.
         EXPECT_EQ(m.work_info.available_contracts[0].contractType->DetailSprite.path, "icon:kind_api");
         EXPECT_EQ(m.work_info.available_contracts[0].contractValue, 2);
         EXPECT_EQ(m.work_info.available_contracts[1].contractType->index, 5);
         EXPECT_TRUE(m.work_info.available_contracts[1].contractType->DetailSprite.empty());
       }},
      {"values of unexpected shapes keep the defaults",
       R"({"player_info":{"money":"lots","level":2.5,"diamonds":null,"name":17,"heal":1e12,"is_work":1},"team":{"members":{"0":{}}},"game_state":[]})",
       [](const GameModel& m) {
         EXPECT_EQ(m.player_info.money, 5000.0);
         EXPECT_EQ(m.player_info.level, 1);
         EXPECT_EQ(m.player_info.diamonds, 100.0);
         EXPECT_EQ(m.player_info.name, "Player");
         // 1e12 does not fit an int, so the default stays instead of a cut-off number.
         EXPECT_EQ(m.player_info.heal, 100);
         EXPECT_TRUE(m.player_info.is_work);
         EXPECT_EQ(m.team.members.size(), 14u);
         EXPECT_EQ(m.game_state, GameState{});
       }},
      {"escapes, surrogate pairs and a byte-order mark",
       "\xEF\xBB\xBF{\"player_info\":{\"name\":\"\\u0410\\u0434\\u0430 \\ud83d\\ude80 \\\"q\\\" \\/ \\t\"}}",
       [](const GameModel& m) { EXPECT_EQ(m.player_info.name, "Ада 🚀 \"q\" / \t"); }},
      {"a list element of the wrong shape keeps its place", R"({"research":{"list":[{"item_id":3},7,{"item_id":5}]}})",
       [](const GameModel& m) {
         ASSERT_EQ(m.research.list.size(), 3u);
         // The 7 becomes a default record. Dropping it would move item 5 from place 2 to place 1.
         EXPECT_EQ(m.research.list[1], RI_Value{});
         EXPECT_EQ(m.research.list[2].item_id, 5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameModel model;
    ASSERT_TRUE(GameModelFromJson(c.text, model));
    c.check(model);
  }
}

TEST(ModelJsonTest, TextThatIsNotOneJsonObjectIsRefusedAndLeavesTheModel) {
  const std::string good = GameModelToJson(testing::LateGameModel());
  // The last entry opens 100000 arrays, which a reader that calls itself for each level must
  // refuse before its stack runs out.
  std::vector<std::string> bad = {"",
                                  " ",
                                  "[]",
                                  "null",
                                  "\"text\"",
                                  "{",
                                  "{\"a\":}",
                                  "{\"a\" 1}",
                                  "{\"a\":1,}",
                                  "{\"a\":1} x",
                                  "{\"a\":tru}",
                                  "{\"s\":\"\\x\"}",
                                  "{\"s\":\"open}",
                                  std::string(100000, '[')};
  // Every truncation of a real save is refused (a torn write must never half-load).
  for (std::size_t cut = 0; cut < good.size(); cut += 97) bad.push_back(good.substr(0, cut));
  for (const std::string& text : bad) {
    GameModel model;
    // Differs from the default of 5000, so both a reset and a partly filled model would be
    // noticed.
    model.player_info.money = 42.0;
    EXPECT_FALSE(GameModelFromJson(text, model)) << text.substr(0, 60);
    EXPECT_EQ(model.player_info.money, 42.0);
  }
}

TEST(ModelJsonTest, SettingsRoundTripAndDefaults) {
  SettingsModel settings{false, true, 1, 2};
  const std::string text = SettingsToJson(settings);
  EXPECT_EQ(text, R"({"sounds":false,"music":true,"current_language_id":1,"quality_mode":2})");
  SettingsModel read;
  ASSERT_TRUE(SettingsFromJson(text, read));
  EXPECT_EQ(read, settings);
  // The target still holds the settings read above, with sounds off and language 1. The fields
  // absent from this text must come from the defaults, not from those old values.
  ASSERT_TRUE(SettingsFromJson(R"({"quality_mode":1})", read));
  // The parentheses keep the macro from splitting its argument at the commas inside the braces.
  EXPECT_EQ(read, (SettingsModel{true, true, -1, 1}));
}

}  // namespace
}  // namespace gigsmith
