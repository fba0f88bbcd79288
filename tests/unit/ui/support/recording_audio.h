#pragma once

// An audio device that records what is played, for as long as it lives, with stand-in clip
// files for the sound references the scenes name.

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/audio_device.h"

namespace gigsmith::testing {

class RecordingAudio final : public engine::AudioDevice {
 public:
  struct Played {
    std::string clip;  // "music/menu_theme", from the file name
    double start = 0.0;
  };

  RecordingAudio() { engine::AudioDevice::SetCurrent(this); }
  ~RecordingAudio() override { engine::AudioDevice::SetCurrent(nullptr); }

  // Writes empty clip files under `root` for these references ("sfx/menu_tap").
  static void WriteClips(const std::filesystem::path& root, const std::vector<std::string>& refs) {
    for (const std::string& ref : refs) {
      const auto file = root / (ref + ".ogg");
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << "clip";
    }
  }

  Voice Play(const std::string& file, bool, double start, bool, float) override {
    const std::filesystem::path path(file);
    played.push_back({path.parent_path().filename().string() + "/" + path.stem().string(), start});
    playing[next_] = played.back().clip;
    return next_++;
  }
  void Stop(Voice voice) override { playing.erase(voice); }
  bool IsPlaying(Voice voice) const override { return playing.count(voice) != 0; }
  double Position(Voice) const override { return 0.0; }
  void SetVolume(Voice, float) override {}

  int TimesPlayed(const std::string& clip) const {
    int n = 0;
    for (const Played& p : played)
      if (p.clip == clip) ++n;
    return n;
  }
  bool IsPlaying(const std::string& clip) const {
    for (const auto& [voice, name] : playing)
      if (name == clip) return true;
    return false;
  }

  std::vector<Played> played;
  std::map<Voice, std::string> playing;

 private:
  Voice next_ = 1;
};

}  // namespace gigsmith::testing
