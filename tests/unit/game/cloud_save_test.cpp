// Sign-in and the cloud copy, through the recording game service.
#include <gtest/gtest.h>

#include "core/base64.h"
#include "core/model_json.h"
#include "unit/game/support/manager_fixture.h"

namespace gigsmith {
namespace {

// Plays the game service by hand: the manager's requests wait in the recording service until a
// test answers them, so each test fixes the order of replies. Signing in starts a load, which is
// an open followed by a read, while a save is an open followed by a commit. The first load
// therefore has to be answered before a save can reach the cloud. Results are seen in the model,
// the local files, the recorded calls and the committed texts.
struct Counter {
  int calls = 0;
  void Count() { ++calls; }
};

class CloudSaveTest : public testing::ManagerFixture {
 protected:
  // Returns with the load's open request still unanswered; the test must answer it before anything
  // is read or committed.
  GameManager& SignedIn() {
    GameManager& manager = StartGame();
    services.game.AnswerSignIn(SignInStatus::Success);
    return manager;
  }
  SavedGame Slot() const { return SavedGame{"gigsmith_2", "Gigsmith save", 0.0, true}; }
};

TEST_F(CloudSaveTest, AFailedSignInLeavesItsResultFileAndTheGameGoesOn) {
  GameManager& manager = StartGame();
  services.game.AnswerSignIn(SignInStatus::Canceled);
  // The file is plain text with the status by name, unlike the Base64 saves.
  EXPECT_EQ(Read("signin_result.wxd"), "Cloud Service Result: Canceled");
  EXPECT_FALSE(manager.game_service_signed_in);
  manager.SaveGame();
  EXPECT_TRUE(Exists("game_datas.wxd"));
  EXPECT_TRUE(services.game.open_replies.empty()) << "not signed in: no cloud save";
}

TEST_F(CloudSaveTest, SigningInLoadsTheCloudCopyOverTheLocalModelAndKeepsTheLocalOne) {
  GameModel cloud;
  cloud.player_info.money = 777.0;
  // One member short of the 14 expected below, so the check fails if the start-up steps are
  // skipped after a cloud load.
  cloud.team.members.resize(13);
  GameManager& manager = SignedIn();
  manager.game_data.player_info.money = 123.0;
  EXPECT_TRUE(manager._is_authentication_done && manager.game_service_signed_in);
  EXPECT_EQ(services.game.calls.back(), "OpenSavedGame gigsmith_2 longest-playtime");
  services.game.AnswerOpen(RequestStatus::Success, Slot());
  EXPECT_EQ(services.game.calls.back(), "ReadSavedGame gigsmith_2");
  Counter room;
  // Subscribed after the game has started and just before the read is answered, so only the raise
  // caused by the cloud load is counted.
  const EventSubscription room_subscription = manager.OnRoomObjectsChanged.SubscribeScoped(&room, &Counter::Count);
  services.game.AnswerRead(RequestStatus::Success, GameModelToJson(cloud));

  EXPECT_EQ(manager.game_data.player_info.money, 777.0);
  EXPECT_EQ(room.calls, 1) << "the room is told the cat and the posters are there";
  EXPECT_EQ(manager.game_data.team.members.size(), 14u) << "the start-up steps follow a cloud load";
  EXPECT_EQ(manager.game_data.companies.list.size(), 20u);
  EXPECT_TRUE(manager.game_data.game_state.has_kitty);
  GameModel kept;
  // The kept copy is Base64 around JSON, so it is decoded before parsing. Its 123 is the local
  // amount from before the cloud's 777 replaced it.
  ASSERT_TRUE(GameModelFromJson(*DecodeBase64(Read("game_datas.wxd.before-cloud")), kept));
  EXPECT_EQ(kept.player_info.money, 123.0) << "the replaced progress can be restored";
}

TEST_F(CloudSaveTest, ACloudCopyThatIsNoModelIsIgnored) {
  // In turn: nothing, text that is not JSON, valid JSON that is an array and not an object, and an
  // object cut off in the middle.
  for (const char* text : {"", "not json at all", "[1,2]", "{\"player_info\":"}) {
    SCOPED_TRACE(text);
    GameManager& manager = SignedIn();
    manager.game_data.player_info.money = 123.0;
    // The rejected text cannot supply members, so growing from 3 back to 14 must come from the
    // start-up steps.
    manager.game_data.team.members.resize(3);
    services.game.AnswerOpen(RequestStatus::Success, Slot());
    services.game.AnswerRead(RequestStatus::Success, text);
    EXPECT_EQ(manager.game_data.player_info.money, 123.0);
    EXPECT_EQ(manager.game_data.team.members.size(), 14u) << "the start-up steps still run";
    StopGame();
  }
}

TEST_F(CloudSaveTest, EverySaveWhileSignedInCommitsTheModelToTheCloud) {
  GameManager& manager = SignedIn();
  services.game.AnswerOpen(RequestStatus::Success, Slot());
  // An empty reply ends the load without changing the money, so the next open request belongs to a
  // save.
  services.game.AnswerRead(RequestStatus::Success, "");
  manager.game_data.player_info.money = 4321.0;
  manager.SaveGame();
  EXPECT_TRUE(Exists("game_datas.wxd")) << "the local file is written first";
  // SaveGame only asks for the open; the commit follows once that open is answered with success.
  services.game.AnswerOpen(RequestStatus::Success, Slot());
  EXPECT_EQ(services.game.calls.back(), "CommitSavedGame gigsmith_2");
  ASSERT_EQ(services.game.committed.size(), 1u);
  EXPECT_EQ(services.game.committed[0], GameModelToJson(manager.game_data)) << "plain JSON, no Base64";
  EXPECT_FALSE(services.game.last_update.change_description || services.game.last_update.change_played_time);

  manager.SaveGame();
  // Earlier messages are dropped so that the text looked for must come from the failed open.
  messages.clear();
  services.game.AnswerOpen(RequestStatus::NetworkError, Slot());
  EXPECT_TRUE(LoggedContaining(engine::LogType::Log, "Failed to Open Saved Game"));
  // Still the one commit from before: a save whose open fails sends nothing.
  EXPECT_EQ(services.game.committed.size(), 1u);
}

// A save while the sign-in's load is still opening would, taken literally, turn the load into a
// write and put this computer's fresh model over the progress kept in the cloud. It waits for
// the load instead, then writes the model as the load left it; so it does after a failed load.
TEST_F(CloudSaveTest, ASaveDuringTheFirstLoadWaitsForItAndNeverOverwritesTheCloudCopy) {
  for (const bool load_fails : {false, true}) {
    SCOPED_TRACE(load_fails ? "the load's open fails" : "the load reads the cloud copy");
    GameModel cloud;
    cloud.player_info.money = 777.0;
    GameManager& manager = SignedIn();
    manager.game_data.player_info.money = 5.0;
    manager.SaveGame();
    // The single waiting request is the load's own, since the save has been held back.
    ASSERT_EQ(services.game.open_replies.size(), 1u) << "no second open while the load's is under way";

    if (load_fails) {
      services.game.AnswerOpen(RequestStatus::NetworkError, Slot());
    } else {
      services.game.AnswerOpen(RequestStatus::Success, Slot());
      EXPECT_EQ(services.game.calls.back(), "ReadSavedGame gigsmith_2") << "the load stays a load";
      EXPECT_TRUE(services.game.committed.empty());
      services.game.AnswerRead(RequestStatus::Success, GameModelToJson(cloud));
      EXPECT_EQ(manager.game_data.player_info.money, 777.0);
    }
    // The load's request has been answered, so this one is new and comes from the held save.
    ASSERT_EQ(services.game.open_replies.size(), 1u) << "the waiting save opens now";
    services.game.AnswerOpen(RequestStatus::Success, Slot());
    ASSERT_EQ(services.game.committed.size(), 1u);
    // After a good load the committed model carries the cloud's 777; after a failed one it carries
    // the local 5.
    EXPECT_EQ(services.game.committed[0], GameModelToJson(manager.game_data));
    EXPECT_TRUE(services.game.open_replies.empty());
    StopGame();
    // The recording service outlives the stopped game, and the next pass expects exactly one
    // commit.
    services.game.committed.clear();
  }
}

TEST_F(CloudSaveTest, RepliesAfterTheManagerIsGoneAreDropped) {
  StartGame();
  // A copy of the callback, kept so that it can still be called after the manager is gone.
  auto reply = services.game.sign_in_replies.front();
  StopGame();
  // While the manager lives, a Canceled reply writes signin_result.wxd; the missing file shows
  // that the late reply did nothing.
  reply(SignInStatus::Canceled);
  EXPECT_FALSE(Exists("signin_result.wxd"));
}

}  // namespace
}  // namespace gigsmith
