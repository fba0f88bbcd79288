#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// Where sounds play. The window runs on SDL_mixer; headless runs (and tests) on the virtual
// mixer, which plays nothing but keeps every voice's position by frame time, so that what
// depends on a track ending (the music rotation) runs the same.
class AudioDevice {
 public:
  using Voice = int;  // 0 is no voice

  virtual ~AudioDevice() = default;
  // Music streams from its file, one track at a time (a new one stops the old); effects are
  // decoded once and mix freely. `start` is seconds into the clip.
  virtual Voice Play(const std::string& file, bool music, double start, bool loop, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  // Seconds into the clip.
  virtual double Position(Voice voice) const = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  // Loads a clip ahead of its first play.
  virtual void Preload(const std::string&, bool) {}
  // Real seconds passed (the virtual mixer's clock; a real device keeps its own).
  virtual void Advance(double) {}

  // What plays, so that another device can carry on with it.
  struct VoiceInfo {
    Voice id = 0;
    std::string file;
    bool music = false;
    bool loop = false;
    float volume = 1.0f;
    double position = 0.0;
  };
  virtual std::vector<VoiceInfo> Playing() const { return {}; }
  // Plays a voice taken over from another device under its own id.
  virtual void Adopt(const VoiceInfo&) {}

  // The device in use: the one set by the backend, else the process's virtual mixer. A new
  // device takes over what the old one plays (a window opens its sound device after the
  // first frame, when the scene's music may already run).
  static AudioDevice& Current();
  static void SetCurrent(AudioDevice* device);

 protected:
  // Voice ids are unique across devices, so that a voice keeps its id when it moves.
  static Voice NextVoice();
};

// Plays silently by the clock: positions advance by Advance, a clip that plays once ends at
// its length (read from the Ogg file), a loop wraps.
class VirtualMixer : public AudioDevice {
 public:
  Voice Play(const std::string& file, bool music, double start, bool loop, float volume) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  double Position(Voice voice) const override;
  void SetVolume(Voice voice, float volume) override;
  void Advance(double seconds) override;
  std::vector<VoiceInfo> Playing() const override;
  void Adopt(const VoiceInfo& voice) override;

  float Volume(Voice voice) const;
  int playing_count() const;

 private:
  struct VoiceState {
    std::string file;
    bool music = false;
    bool loop = false;
    float volume = 1.0f;
    double position = 0.0;
    double length = 0.0;
  };
  std::map<Voice, VoiceState> voices_;
  std::map<std::string, double> lengths_;
};

// The length in seconds of an Ogg Vorbis file, from its headers and last page; below 0 when
// the file is not one.
double OggVorbisSeconds(const std::string& file);

}  // namespace engine
