// The game data, settings and error log files: writing, reading back, damaged files and
// failed writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/base64.h"
#include "core/model_json.h"
#include "core/save_date.h"
#include "engine/core/utf8.h"
#include "unit/game/support/manager_fixture.h"
#include "unit/game/support/sample_models.h"

namespace gigsmith {
namespace {

using testing::ManagerFixture;

// Runs the game manager against real files: a test writes a file or lets the manager save one,
// starts the game, and checks the loaded data, the logged messages and what lies on disk. A file
// must be in place before StartGame, since that is when it is read. Saves are Base64 of JSON, and
// Encoded and ReadSavedModel convert in the two directions without going through the manager.
// Stopping and starting again on the same folder shows what survives a restart. Damaged content is
// moved aside or replaced by a backup, and values out of range are repaired after loading.
class SaveFilesTest : public ManagerFixture {
 protected:
  static std::string Encoded(const GameModel& model) { return EncodeBase64(GameModelToJson(model)); }
  // A file that does not decode or parse is reported as a test failure, but the function still
  // returns a model, so later checks may fail as well.
  GameModel ReadSavedModel() {
    GameModel model;
    const auto json = DecodeBase64(Read("game_datas.wxd"));
    EXPECT_TRUE(json && GameModelFromJson(*json, model));
    return model;
  }
};

TEST_F(SaveFilesTest, ASavedGameIsBase64OfCompactJsonAndLoadsBackIdentical) {
  GameManager& manager = StartGame();
  manager.game_data = testing::LateGameModel();
  // Without this, loading would reset the indices that are out of range, and the comparison after
  // the restart would fail.
  manager.RepairIndices();  // the test catalogue is smaller than the late game's
  manager.SaveGame();
  const std::string file = Read("game_datas.wxd");
  EXPECT_EQ(file.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  // rfind with position 0 tests only the beginning of the text: it fixes the order of the first
  // keys and the absence of spaces.
  EXPECT_EQ(DecodeBase64(file)->rfind("{\"is_paused\":false,\"game_state\":{", 0), 0u);
  EXPECT_TRUE(
      LoggedContaining(engine::LogType::Log, "Файл конфигураций успешно сохранен в: " + Path("game_datas.wxd")));
  // Copied after the save, because saving stamps latest_date into the live data. A copy taken
  // before would differ from what is loaded.
  const GameModel saved = manager.game_data;
  EXPECT_EQ(saved.game_state.latest_date, FormatSaveDate(engine::LocalClock::Now()));
  StopGame();

  GameManager& again = StartGame();
  EXPECT_EQ(again.game_data, saved);
}

TEST_F(SaveFilesTest, SettingsAreWrittenOnlyBySaveSettings) {
  GameManager& manager = StartGame();
  manager.SaveGame();
  EXPECT_FALSE(Exists("game_settings.wxd"));
  manager.game_settings.quality_mode = 1;
  manager.SaveSettings();
  SettingsModel read;
  ASSERT_TRUE(SettingsFromJson(*DecodeBase64(Read("game_settings.wxd")), read));
  EXPECT_EQ(read, manager.game_settings);
  EXPECT_EQ(read.current_language_id, 0) << "the language chosen at start is stored with it";
}

TEST_F(SaveFilesTest, SeatsAreMadeAnewWhenThereAreFewerThanFourteen) {
  // 13 and 14 are the two sides of the limit. Below it all seats are replaced by empty ones,
  // including those that were filled; from 14 on the list is kept as it is, even with 15.
  for (const std::size_t seats : {0u, 13u, 14u, 15u}) {
    SCOPED_TRACE(seats);
    GameModel model;
    model.team.members.assign(seats, TeamMemeber{true, "Old", 1});
    Write("game_datas.wxd", Encoded(model));
    GameManager& manager = StartGame();
    const auto& members = manager.game_data.team.members;
    if (seats < 14) {
      ASSERT_EQ(members.size(), 14u);
      for (const TeamMemeber& seat : members) EXPECT_EQ(seat, TeamMemeber{});
    } else {
      ASSERT_EQ(members.size(), seats);
      EXPECT_EQ(members.back().name, "Old");
    }
    StopGame();
  }
}

// Files that exist but cannot be read are set aside, and the game starts anyway.
TEST_F(SaveFilesTest, DamagedFilesAreSetAsideAndTheGameStarts) {
  const std::string good = Encoded(testing::LateGameModel());
  // The contents fail at different stages: decoding the Base64, parsing the JSON, or finding an
  // object at the root. The last case is whole Base64 around JSON cut after 5000 bytes, so only
  // the parser can notice it.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"not Base64", "{\"is_paused\":false}"},
      {"Base64 of text that is not JSON", EncodeBase64("hello, world")},
      {"a JSON array at the root", EncodeBase64("[1,2,3]")},
      {"truncated", good.substr(0, good.size() / 2)},
      {"a torn write of the JSON", EncodeBase64(GameModelToJson(testing::LateGameModel()).substr(0, 5000))},
  };
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    messages.clear();
    Write("game_datas.wxd", content);
    Write("game_settings.wxd", content);
    GameManager& manager = StartGame();
    EXPECT_EQ(manager.game_data.player_info.money, 5000.0) << "defaults";
    EXPECT_EQ(manager.game_data.companies.list.size(), 20u);
    EXPECT_EQ(manager.game_settings.quality_mode, -1);
    EXPECT_FALSE(Exists("game_datas.wxd"));
    const auto aside = FilesStartingWith("game_datas.wxd.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // The suffix is the date and time at which the file was set aside, 2026-12-23 03:08:04, so
    // this check depends on the test's clock standing at that moment.
    EXPECT_EQ(aside[0], "game_datas.wxd.corrupt-20261223-030804");
    EXPECT_EQ(Read(aside[0]), content) << "kept as it was, for inspection";
    EXPECT_EQ(FilesStartingWith("game_settings.wxd.corrupt-").size(), 1u);
    EXPECT_TRUE(LoggedContaining(engine::LogType::Error, "\"" + Path("game_datas.wxd") + "\" повреждён"));
    StopGame();
    // Clears saves, settings, set-aside copies and the log alike. A copy left behind would break
    // the count of exactly one in the next case, and a leftover backup could be loaded in place of
    // the defaults.
    for (const auto& file : FilesStartingWith("game_")) std::filesystem::remove(Path(file));
  }
}

TEST_F(SaveFilesTest, ADamagedFileGivesWayToItsBackup) {
  GameManager& manager = StartGame();
  manager.game_data.player_info.money = 111.0;
  manager.SaveGame();
  manager.game_data.player_info.money = 222.0;
  manager.SaveGame();  // the first save is now the backup
  // Stopping must not save: another write of 222 would push 111 out of the backup.
  StopGame();
  // The exclamation mark is not a Base64 character, so decoding already fails and the backup is
  // used.
  Write("game_datas.wxd", "garbage!");
  GameManager& again = StartGame();
  EXPECT_EQ(again.game_data.player_info.money, 111.0);
  EXPECT_TRUE(LoggedContaining(engine::LogType::Warning, "восстановлен из резервной копии"));
  EXPECT_EQ(FilesStartingWith("game_datas.wxd.corrupt-").size(), 1u);
}

TEST_F(SaveFilesTest, AFailedWriteIsLoggedAsAFailureAndKeepsTheLastGoodFile) {
  GameManager& manager = StartGame();
  manager.game_data.player_info.money = 111.0;
  manager.SaveGame();
  // The temporary file's name is taken by a folder: the write cannot happen.
  std::filesystem::create_directory(Path("game_datas.wxd.tmp"));
  // Drops the success message of the first save, which would otherwise make the check for its
  // absence fail.
  messages.clear();
  manager.game_data.player_info.money = 222.0;
  manager.SaveGame();
  EXPECT_TRUE(
      LoggedContaining(engine::LogType::Error, "Не удалось сохранить файл конфигураций в: " + Path("game_datas.wxd")));
  EXPECT_FALSE(LoggedContaining(engine::LogType::Log, "успешно сохранен"));
  // New content goes to the temporary name first, so a failure there leaves the real file with
  // 111.
  EXPECT_EQ(ReadSavedModel().player_info.money, 111.0);

  std::filesystem::remove(Path("game_datas.wxd.tmp"));
  // The failed save did not roll back the data in memory, so 222 is still there to be written.
  manager.SaveGame();  // the game went on; the next save works
  EXPECT_EQ(ReadSavedModel().player_info.money, 222.0);
}

TEST_F(SaveFilesTest, TheErrorLogKeepsTheLastReportOfAnErrorKind) {
  StartGame();
  engine::Log::Write(engine::LogType::Error, "first failure", "frame one");
  engine::Log::Write(engine::LogType::Error, "second failure", "frame two\nframe three");
  // The whole file is compared: the second report replaces the first instead of being appended to
  // it.
  EXPECT_EQ(Read("game_log.wxd"),
            "Game Error Type: Script Error\n\n================================== \n\nsecond failure. \n\n Stack Trace: "
            "frame two\nframe three");

  const std::pair<engine::LogType, const char*> kinds[] = {{engine::LogType::Assert, "Script Assert"},
                                                           {engine::LogType::Exception, "Script Exception"},
                                                           {static_cast<engine::LogType>(42), "Unknown Error Type"}};
  // The handler is called directly here, which allows a type value outside the named ones; 42 must
  // fall through to the unknown kind.
  for (const auto& [type, name] : kinds) {
    GameManager::Instance()->HandleLog("x", "", type);
    EXPECT_EQ(Read("game_log.wxd").rfind(std::string("Game Error Type: ") + name + "\n\n", 0), 0u) << name;
  }

  // Warnings and plain messages must leave the last error report untouched.
  const std::string before = Read("game_log.wxd");
  engine::Log::Warning("only a warning");
  engine::Log::Message("only a message");
  EXPECT_EQ(Read("game_log.wxd"), before);
}

TEST_F(SaveFilesTest, AnErrorLogThatCannotBeWrittenDoesNotRecurseNorClaimItWasWritten) {
  StartGame();
  // A folder at the temporary name makes writing the log fail. That failure is itself logged as an
  // error, which would call the handler again and again if it did not guard against re-entry.
  std::filesystem::create_directory(Path("game_log.wxd.tmp"));
  // The console must be switched on for the captured streams to hold anything; it is silenced
  // again once they have been read.
  engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::All);
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  engine::Log::Error("disk trouble");
  const std::string out = ::testing::internal::GetCapturedStdout();
  const std::string err = ::testing::internal::GetCapturedStderr();
  engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::None);
  EXPECT_NE(err.find("Не удалось сохранить файл конфигураций в: " + Path("game_log.wxd")), std::string::npos) << err;
  EXPECT_EQ(out.find("Лог ошибки записан"), std::string::npos) << out;
  EXPECT_FALSE(Exists("game_log.wxd"));

  std::filesystem::remove(Path("game_log.wxd.tmp"));
  // The guard against re-entry has to be released after a failed write too, or this error would
  // never reach the file.
  engine::Log::Error("later failure");
  EXPECT_NE(Read("game_log.wxd").find("later failure"), std::string::npos) << "the handler still works";
}

TEST_F(SaveFilesTest, ADisabledManagerLeavesTheErrorLogAlone) {
  GameManager& manager = StartGame();
  // Disabling stops the manager from handling log messages, and enabling it must bring that back
  // without a restart.
  manager.SetEnabled(false);
  engine::Log::Error("while disabled");
  EXPECT_FALSE(Exists("game_log.wxd"));
  manager.SetEnabled(true);
  engine::Log::Error("while enabled");
  EXPECT_TRUE(Exists("game_log.wxd"));
}

// Indices read from a file that point outside the catalogue are put back to their defaults.
TEST_F(SaveFilesTest, IndicesOutsideTheCatalogueAreResetAfterLoading) {
  // Breaks many fields at once in an otherwise valid model, so one load has to repair each without
  // giving up on the file.
  GameModel model = testing::LateGameModel();
  model.player_info.avatar = 99;
  // Indices start at 0, so 3 is the first value past the end and tests the exact limit.
  model.room_state.pc_box = 3;  // the test catalogue has 3 cases
  model.room_state.pc_monitor = -7;
  model.room_state.pc_tune = -4;
  model.game_state.current_room = 9;
  model.quest_state = {999, 5000};
  model.work_info.res_cat_id = 7;
  model.work_info.res_item_id = 3;
  model.work_info.generatedContract = {{12, 5}};
  model.team.members[2].skin = 5;
  model.team.available_team[0].skin = -1;
  model.project.project_platform = 40;
  model.project.project_theme = 2;
  model.project.project_logo = 20;
  model.trands.current.popular_genre = 99;
  model.trands.my.popular_addon = -2;
  // Two entries name items that exist, {0, 0} and {1, 1}; {1, 2} and {9, 0} do not. Bad entries
  // are dropped from the list, not reset, since a reset could create a duplicate.
  model.research.list = {{0, 0, true, 0}, {1, 1, true, 0}, {1, 2, true, 0}, {9, 0, true, 0}};
  model.companies.list.resize(3);
  Write("game_datas.wxd", Encoded(model));

  GameManager& manager = StartGame();
  const GameModel& m = manager.game_data;
  EXPECT_EQ(m.player_info.avatar, 0);
  // Computer parts fall back to -1, which means none is owned. Index 0 would hand the player a
  // real part.
  EXPECT_EQ(m.room_state.pc_box, -1);
  EXPECT_EQ(m.room_state.pc_monitor, -1);
  EXPECT_EQ(m.room_state.pc_tune, 0) << "a negative level would make tuning pay";
  EXPECT_EQ(m.game_state.current_room, 0);
  EXPECT_EQ(m.quest_state.current_quest, 2) << "past the chain's end is its end";
  // The file's counter of 5000 is cut to 1, the target of the quest at index 2.
  EXPECT_EQ(m.quest_state.cuest_counter, 1) << "held within the quest's target";
  EXPECT_EQ(m.work_info.res_cat_id, 0);
  EXPECT_EQ(m.work_info.res_item_id, 0);
  EXPECT_EQ(m.work_info.generatedContract[0].perkID, 0);
  EXPECT_EQ(m.team.members[2].skin, 0);
  EXPECT_EQ(m.team.available_team[0].skin, 0);
  EXPECT_EQ(m.project.project_platform, 0);
  EXPECT_EQ(m.project.project_theme, 0);
  EXPECT_EQ(m.project.project_logo, 0);
  EXPECT_EQ(m.trands.current.popular_genre, 0);
  EXPECT_EQ(m.trands.my.popular_addon, 0);
  EXPECT_EQ(m.research.list, (std::vector<RI_Value>{{0, 0, true, 0}, {1, 1, true, 0}}));
  ASSERT_EQ(m.companies.list.size(), 20u) << "a list without 20 companies is made anew";
  EXPECT_EQ(m.companies.list[7].name, "Heron Data");
  // What was in range stays.
  EXPECT_EQ(m.player_info.money, model.player_info.money);
  // Seat 3 was not touched above and must come through whole, although seat 2 beside it was
  // repaired.
  EXPECT_EQ(m.team.members[3], model.team.members[3]);
}

TEST_F(SaveFilesTest, AContractKindReadBackTakesAMissingPictureFromTheCatalogue) {
  GameModel model;
  ContractInfo offer;
  auto kind = std::make_shared<ProductionDetail>();
  // The picture is left unset, so after loading it can only come from catalogue entry 1. The needs
  // are set here and must come from the file.
  kind->index = 1;
  kind->Needs = {{2, 10}};
  offer.contractType = kind;
  model.work_info.available_contracts = {offer};
  Write("game_datas.wxd", Encoded(model));
  GameManager& manager = StartGame();
  const auto& read = manager.game_data.work_info.available_contracts.at(0).contractType;
  ASSERT_TRUE(read);
  EXPECT_EQ(read->DetailSprite.path, "icon:kind_site");
  EXPECT_EQ(read->Needs, kind->Needs);
}

// Hostile save files: whatever a file holds, the game never writes a save it cannot read back.
TEST_F(SaveFilesTest, AHugeBalanceThatOverflowsKeepsTheLargestAmountInTheNextSave) {
  // Adding the largest double to itself gives infinity, which JSON has no number for, so an
  // unchecked sum could not be written and read back.
  constexpr double kMax = std::numeric_limits<double>::max();
  GameModel model;
  model.player_info.money = kMax;
  model.player_info.diamonds = kMax;
  model.player_info.exp = kMax;
  model.game_state.has_kitty = true;  // doubles the gain as well
  model.stats.money_earn = kMax;
  Write("game_datas.wxd", Encoded(model));
  GameManager& manager = StartGame();
  ASSERT_EQ(manager.game_data.player_info.money, kMax);
  manager.AddMoney(kMax, false);
  manager.AddDiamonds(kMax, false);
  manager.AddExp(kMax, false);
  manager.SetPlayerGlobalStats("money_earn", kMax);
  const BasePlayer& player = manager.game_data.player_info;
  EXPECT_EQ(player.money, kMax);
  EXPECT_EQ(player.diamonds, kMax);
  // Only finiteness is required of the experience, unlike the balances, which must stay exactly at
  // the maximum.
  EXPECT_TRUE(std::isfinite(player.exp));
  EXPECT_EQ(manager.game_data.stats.money_earn, kMax);
  // Near the maximum of about 1.8e308, neighbouring doubles lie about 2e292 apart. Taking away a
  // small amount would be rounded off without effect; 1e300 is large enough to show.
  manager.AddMoney(-1e300, false);
  EXPECT_LT(player.money, kMax) << "the balance still moves";
  // Goes back to the maximum and saves this time, so the restart below reads the extreme value
  // from the file.
  manager.AddMoney(kMax, true);
  StopGame();

  GameManager& again = StartGame();
  EXPECT_EQ(again.game_data.player_info.money, kMax) << "not 0: the fortune survives the save";
  EXPECT_EQ(again.game_data.player_info.diamonds, kMax);
  EXPECT_EQ(again.game_data.stats.money_earn, kMax);
}

TEST_F(SaveFilesTest, InvalidUtf8InASaveIsRepairedSoEverySaveIsValidUtf8) {
  const std::string bad = "Jos\xE9 \xF0\x9F\x9A \xED\xA0\x80\xC0!";  // Latin-1, cut short, surrogate, overlong
  GameModel model;
  model.player_info.name = "@bad@";
  // A full set of 14 seats, because a shorter list would be made anew on loading and the damaged
  // name would be lost.
  model.team.members.assign(14, TeamMemeber{});
  model.team.members[2] = TeamMemeber{true, "@bad@", 3};
  // As another writer could have put it: the raw bytes inside the JSON strings.
  std::string json = GameModelToJson(model);
  // The markers are replaced after the JSON is built, so the raw bytes reach the file without
  // passing through the writer. The loop ends because the replacement does not contain the marker;
  // 5 is the marker's length.
  for (std::size_t at; (at = json.find("@bad@")) != std::string::npos;) json.replace(at, 5, bad);
  Write("game_datas.wxd", EncodeBase64(json));
  GameManager& manager = StartGame();
  // The lone Latin-1 byte becomes one replacement character and so does the sequence cut short.
  // The three surrogate bytes and the overlong byte become one each, which makes the four at the
  // end.
  const std::string repaired = "Jos\uFFFD \uFFFD \uFFFD\uFFFD\uFFFD\uFFFD!";
  EXPECT_EQ(manager.game_data.player_info.name, repaired);
  EXPECT_EQ(manager.game_data.team.members[2].name, repaired);
  manager.SaveGame();
  const auto saved = DecodeBase64(Read("game_datas.wxd"));
  ASSERT_TRUE(saved);
  EXPECT_TRUE(engine::IsValidUtf8(*saved));
  EXPECT_NE(saved->find("\"name\":\"" + repaired + "\""), std::string::npos);
  EXPECT_TRUE(nlohmann::json::accept(*saved)) << "a strict parser reads it";
}

}  // namespace
}  // namespace gigsmith
