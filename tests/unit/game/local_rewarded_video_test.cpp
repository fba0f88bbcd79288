// The local rewarded videos: what the listeners hear, when, and in which order.
#include "services/local_rewarded_video.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/services.h"

namespace gigsmith {
namespace {

struct RecordingListener : RewardedVideoListener {
  std::vector<std::string> heard;
  void OnAdsReady(const std::string& p) override { heard.push_back("ready " + p); }
  void OnAdsDidStart(const std::string& p) override { heard.push_back("start " + p); }
  void OnAdsDidError(const std::string&) override { heard.push_back("error"); }
  void OnAdsDidFinish(const std::string& p, ShowResult r) override {
    heard.push_back(std::string(r == ShowResult::Finished  ? "finished "
                                : r == ShowResult::Skipped ? "skipped "
                                                           : "failed ") +
                    p);
  }
};

struct FakeBreak : RewardedBreakPresenter {
  float seconds = -1.0f;
  std::function<void(bool)> ended;
  void PresentBreak(float s, std::function<void(bool)> e) override {
    seconds = s;
    ended = std::move(e);
  }
};

class LocalRewardedVideoTest : public ::testing::Test {
 protected:
  LocalRewardedVideoTest() {
    video.AddListener(&listener);
    Services::InstallBreakPresenter(&screen);
  }
  ~LocalRewardedVideoTest() override { Services::RemoveBreakPresenter(&screen); }

  std::vector<std::string> Deliver() {
    video.DeliverReports();
    std::vector<std::string> heard;
    heard.swap(listener.heard);
    return heard;
  }

  LocalRewardedVideo video{3.0f};
  RecordingListener listener;
  FakeBreak screen;
};

using Heard = std::vector<std::string>;

TEST_F(LocalRewardedVideoTest, ReadinessComesOnceAndLaterThanTheCall) {
  EXPECT_FALSE(video.IsReady("rewardedVideo"));
  video.Initialize("game", false);
  video.Initialize("game", false);
  EXPECT_TRUE(listener.heard.empty()) << "nothing is said inside the call";
  EXPECT_EQ(Deliver(), Heard{"ready rewardedVideo"});
  EXPECT_TRUE(video.IsReady("rewardedVideo"));
  EXPECT_FALSE(video.IsReady("banner"));
  EXPECT_EQ(Deliver(), Heard{});
}

// A break watched to its end finishes; one closed early is skipped; either way the service is
// ready for the next one, and the break lasts what the service was made with.
TEST_F(LocalRewardedVideoTest, ABreakStartsThenFinishesOrIsSkipped) {
  video.Initialize("game", false);
  Deliver();
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched);
    video.Show("rewardedVideo");
    EXPECT_EQ(screen.seconds, 3.0f);
    EXPECT_FALSE(video.IsReady("rewardedVideo")) << "not while a break shows";
    EXPECT_EQ(Deliver(), Heard{"start rewardedVideo"});
    screen.ended(watched);
    EXPECT_TRUE(video.IsReady("rewardedVideo"));
    EXPECT_EQ(Deliver(), Heard{watched ? "finished rewardedVideo" : "skipped rewardedVideo"});
  }
}

// What cannot be shown gets an error and a failed finish, so a listener waiting for the end
// of its request is never left waiting; a second request during a break gets the error only.
TEST_F(LocalRewardedVideoTest, WhatCannotBeShownFails) {
  video.Show("rewardedVideo");
  EXPECT_EQ(Deliver(), (Heard{"error", "failed rewardedVideo"})) << "before Initialize";
  video.Initialize("game", false);
  Deliver();
  video.Show("interstitial");
  EXPECT_EQ(Deliver(), (Heard{"error", "failed interstitial"}));
  Services::RemoveBreakPresenter(&screen);
  video.Show("rewardedVideo");
  EXPECT_EQ(Deliver(), (Heard{"error", "failed rewardedVideo"})) << "no scene can show it";
  EXPECT_FALSE(screen.ended);

  Services::InstallBreakPresenter(&screen);
  video.Show("rewardedVideo");
  video.Show("rewardedVideo");
  EXPECT_EQ(Deliver(), (Heard{"start rewardedVideo", "error"}));
  screen.ended(true);
  EXPECT_EQ(Deliver(), Heard{"finished rewardedVideo"});
}

TEST_F(LocalRewardedVideoTest, AListenerThatLeavesHearsNoMore) {
  struct Leaver : RecordingListener {
    LocalRewardedVideo* video = nullptr;
    RecordingListener* other = nullptr;
    void OnAdsReady(const std::string& p) override {
      RecordingListener::OnAdsReady(p);
      video->RemoveListener(other);
    }
  };
  RecordingListener second;
  Leaver first;
  first.video = &video;
  first.other = &second;
  video.RemoveListener(&listener);
  video.AddListener(&first);
  video.AddListener(&second);
  video.Initialize("game", false);
  video.DeliverReports();
  EXPECT_EQ(first.heard, Heard{"ready rewardedVideo"});
  EXPECT_TRUE(second.heard.empty()) << "removed by the first listener before its turn";
}

}  // namespace
}  // namespace gigsmith
