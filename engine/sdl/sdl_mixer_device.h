#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/audio_device.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace engine::sdl {

// Sound through SDL_mixer: music streamed from its file on the music channel, effects decoded
// into chunks on mixing channels. Positions of music come from the stream; effects count
// from when they started.
class SdlMixerDevice : public AudioDevice {
 public:
  SdlMixerDevice();
  ~SdlMixerDevice() override;
  SdlMixerDevice(const SdlMixerDevice&) = delete;
  SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

  bool ok() const { return open_; }
  const std::string& error() const { return error_; }

  Voice Play(const std::string& file, bool music, double start, bool loop, float volume) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  double Position(Voice voice) const override;
  void SetVolume(Voice voice, float volume) override;
  void Preload(const std::string& file, bool music) override;
  std::vector<VoiceInfo> Playing() const override;
  void Adopt(const VoiceInfo& voice) override;

 private:
  struct Effect {
    int channel = -1;
    unsigned long long started = 0;  // performance counter
    double length = 0.0;
    bool loop = false;
  };
  Mix_Music* Music(const std::string& file);
  Mix_Chunk* Chunk(const std::string& file);
  bool Start(Voice id, const std::string& file, bool music, double start, bool loop, float volume);

  bool open_ = false;
  std::string error_;
  int frequency_ = 44100;
  int channels_ = 2;
  int sample_bytes_ = 2;
  std::map<std::string, Mix_Music*> music_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, bool> failed_;
  Voice music_voice_ = 0;
  Mix_Music* playing_music_ = nullptr;
  std::map<Voice, Effect> effects_;
  std::vector<Voice> channel_owner_;
  std::map<Voice, VoiceInfo> started_;  // what each voice was started with
};

}  // namespace engine::sdl
