// Audio sources on the virtual mixer: play positions follow frame time, a clip that plays
// once ends at its length (read from the Ogg file), loops wrap, music replaces music.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/ui/audio_source.h"
#include "tests/unit/engine/ui_test_scene.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::UiTestScene;

// The two pages of an Ogg Vorbis file that give its length: the identification header with
// the sample rate, and a last page whose granule position counts the samples; `middle` pages
// of 255 bytes at half the length lie between them.
void WriteOgg(const fs::path& file, std::uint32_t rate, std::uint64_t samples, int middle = 0) {
  std::vector<unsigned char> bytes;
  auto page = [&](std::uint64_t granule, const std::vector<unsigned char>& packet) {
    const unsigned char head[] = {'O', 'g', 'g', 'S', 0, 2};
    bytes.insert(bytes.end(), head, head + 6);
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<unsigned char>(granule >> (8 * i)));
    bytes.insert(bytes.end(), 12, 0);  // serial, sequence, checksum
    bytes.push_back(1);
    bytes.push_back(static_cast<unsigned char>(packet.size()));
    bytes.insert(bytes.end(), packet.begin(), packet.end());
  };
  std::vector<unsigned char> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
  for (int i = 0; i < 4; ++i) id.push_back(static_cast<unsigned char>(rate >> (8 * i)));
  id.resize(30, 0);
  page(0, id);
  for (int i = 0; i < middle; ++i) page(samples / 2, std::vector<unsigned char>(255, 0));
  page(samples, std::vector<unsigned char>(40, 0));
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class UiAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("gigsmith_audio_" + std::to_string(::getpid()));
    fs::create_directories(root / "music");
    fs::create_directories(root / "sfx");
    WriteOgg(root / "music" / "theme.ogg", 44100, 44100ull * 30);  // 30 s
    WriteOgg(root / "music" / "other.ogg", 48000, 48000ull * 10);
    WriteOgg(root / "sfx" / "pop.ogg", 44100, 22050);  // 0.5 s
    Platform::SetAssetRoots({root.string()});
    ASSERT_NE(ui.Open(R"(<Scene>
      <Object name="Music"><AudioSource clip="music/theme"/></Object>
      <Object name="Radio"><AudioSource clip="music/other" loop="true"/></Object>
      <Object name="Pop"><AudioSource clip="sfx/pop" playOnAwake="true"/></Object>
    </Scene>)"),
              nullptr);
  }
  void TearDown() override { fs::remove_all(root); }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0f)); ++i) ui.Frame();
  }
  fs::path root;
  UiTestScene ui;
};

TEST_F(UiAudioTest, LengthsComeFromTheOggHeaders) {
  EXPECT_DOUBLE_EQ(OggVorbisSeconds((root / "music" / "theme.ogg").string()), 30.0);
  EXPECT_DOUBLE_EQ(OggVorbisSeconds((root / "sfx" / "pop.ogg").string()), 0.5);
  std::ofstream(root / "bad.ogg") << "not a sound";
  EXPECT_LT(OggVorbisSeconds((root / "bad.ogg").string()), 0.0);
  // A piece longer than the largest page is measured by its very last page all the same.
  WriteOgg(root / "long.ogg", 44100, 44100ull * 200, 1000);
  ASSERT_GT(fs::file_size(root / "long.ogg"), 256u * 1024u);
  EXPECT_DOUBLE_EQ(OggVorbisSeconds((root / "long.ogg").string()), 200.0);
}

TEST_F(UiAudioTest, PositionsFollowFrameTimeAndOnceClipsEnd) {
  auto* music = ui.Get<AudioSource>("Music");
  auto* pop = ui.Get<AudioSource>("Pop");
  EXPECT_TRUE(pop->isPlaying());  // played when it woke
  EXPECT_FALSE(music->isPlaying());
  // The menu's start, 20.3 s in, then 9 s of frames: still playing near the end.
  music->set_time(20.3f);
  music->Play();
  Run(9.0f);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 29.3f, 0.02f);
  EXPECT_FALSE(pop->isPlaying());  // 0.5 s are long over
  Run(1.0f);
  EXPECT_FALSE(music->isPlaying());  // the rotation would pick the next track now
  // The next Play starts from the beginning again.
  music->Play();
  EXPECT_NEAR(music->time(), 0.0f, 1e-6f);
}

TEST_F(UiAudioTest, LoopsWrapMusicReplacesMusicAndDisablingStops) {
  auto* radio = ui.Get<AudioSource>("Radio");
  auto* music = ui.Get<AudioSource>("Music");
  radio->Play();
  Run(12.5f);
  EXPECT_TRUE(radio->isPlaying());
  EXPECT_NEAR(radio->time(), 2.5f, 0.02f);
  music->Play();  // one music track at a time
  EXPECT_FALSE(radio->isPlaying());
  EXPECT_TRUE(music->isPlaying());
  ui.Find("Music")->SetActive(false);
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(UiAudioTest, ANewDeviceCarriesOnWithWhatPlays) {
  auto* music = ui.Get<AudioSource>("Music");
  music->set_time(5.0f);
  music->Play();
  Run(1.0f);
  VirtualMixer later;  // the window's sound device, opened after the first frame
  AudioDevice::SetCurrent(&later);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 6.0f, 0.02f);
  EXPECT_EQ(later.playing_count(), 1);
  Run(1.0f);
  EXPECT_NEAR(music->time(), 7.0f, 0.02f);
  AudioDevice::SetCurrent(nullptr);  // and back to the process's own mixer
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(later.playing_count(), 0);
}

TEST_F(UiAudioTest, AMissingClipNamesItsFile) {
  std::vector<std::string> logged;
  auto subscription = Log::Subscribe([&](const std::string& m, const std::string&, LogType) { logged.push_back(m); });
  auto* music = ui.Get<AudioSource>("Music");
  music->SetClip("music/nowhere");
  music->Play();
  EXPECT_FALSE(music->isPlaying());
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("assets/music/nowhere.ogg"), std::string::npos);
}

}  // namespace
}  // namespace engine
