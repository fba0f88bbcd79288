#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/audio_device.h"

namespace engine {

// Plays a clip: `sfx/<name>` or `music/<name>` (the file <name>.ogg under the asset roots;
// music streams, effects are decoded once). Setting the time before Play starts the clip
// there (the menu music starts 20.3 s in). Disabling the source stops it; playOnAwake starts
// it whenever it is enabled. A missing file is logged, naming it.
class AudioSource : public Component {
 public:
  static constexpr const char* kTypeName = "AudioSource";
  static void Reflect(TypeBuilder<AudioSource>& t);

  SoundRef clip;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;

  void Play();
  void Stop();
  bool isPlaying() const;
  // Seconds into the clip; while stopped, where the next Play starts.
  float time() const;
  void set_time(float seconds);
  void SetVolume(float v);
  void SetClip(std::string path);

  // The file a sound reference names, or "" when it is missing (logged once).
  static std::string ResolveFile(const std::string& ref);
  static bool IsMusic(const std::string& ref) { return ref.rfind("music/", 0) == 0; }

  // The player's volume of all music or of all effects (0 to 1), applied on top of each
  // source's own volume: a source muted to 0 stays silent at any mix volume.
  static void SetMixVolume(bool music, float volume);
  static float MixVolume(bool music);

  std::string DebugText() const override { return isPlaying() ? "playing " + clip.path : ""; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  AudioDevice::Voice voice_ = 0;
  float start_ = 0.0f;
  float applied_volume_ = -1.0f;  // the volume the voice plays at: volume x the mix volume

  float EffectiveVolume() const;
};

}  // namespace engine
