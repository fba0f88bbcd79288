/*
 * Plays one clip at a time on the current audio device and remembers it by voice id. Play turns
 * the clip's path into a file and asks the device for a voice, and the other methods act through
 * that id, where 0 means nothing was started. The volume sent to the device is the source's own
 * times a shared mix volume, and Update sends it again when either has changed.
 */
#include "engine/ui/audio_source.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/core/platform.h"

namespace engine {

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Op("Play", &AudioSource::Play)
      .Op("Stop", &AudioSource::Stop)
      .Op("SetTime", &AudioSource::set_time)
      .Op("SetVolume", &AudioSource::SetVolume)
      .Op("SetClip", &AudioSource::SetClip);
}

namespace {
// Shared by all sources; a playing source picks up a change in its next Update.
float g_music_mix = 1.0f;
float g_effects_mix = 1.0f;
}  // namespace

void AudioSource::SetMixVolume(bool music, float volume) {
  (music ? g_music_mix : g_effects_mix) = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::MixVolume(bool music) { return music ? g_music_mix : g_effects_mix; }

// A volume of 0.5 under a mix of 0.4 plays at 0.2.
float AudioSource::EffectiveVolume() const { return volume * MixVolume(IsMusic(clip.path)); }

std::string AudioSource::ResolveFile(const std::string& ref) {
  static std::set<std::string> reported;
  const std::string relative = ref + ".ogg";
  std::string file = Platform::FindAsset(relative);
  // insert reports true only the first time, so each missing sound is logged once however often it
  // is played.
  if (file.empty() && reported.insert(ref).second) Log::Error("Sound \"" + ref + "\" is missing: assets/" + relative);
  return file;
}

void AudioSource::Awake() {
  if (clip.empty()) return;
  const std::string file = ResolveFile(clip.path);
  if (!file.empty()) AudioDevice::Current().Preload(file, IsMusic(clip.path));
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

// The position is not kept: with playOnAwake set, enabling again starts the clip afresh.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  AudioDevice& device = AudioDevice::Current();
  if (voice_ != 0) device.Stop(voice_);
  voice_ = 0;
  // The pending start is used up even if the clip turns out to be empty or missing, so a later
  // Play begins at 0 unless a new time is set.
  const float start = start_;
  start_ = 0.0f;
  if (clip.empty()) return;
  const std::string file = ResolveFile(clip.path);
  if (file.empty()) return;
  // Recorded so that the next Update sees no difference and sends nothing.
  applied_volume_ = EffectiveVolume();
  voice_ = device.Play(file, IsMusic(clip.path), start, loop, applied_volume_);
}

void AudioSource::Stop() {
  if (voice_ != 0) AudioDevice::Current().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ != 0 && AudioDevice::Current().IsPlaying(voice_); }

float AudioSource::time() const {
  if (isPlaying()) return static_cast<float>(AudioDevice::Current().Position(voice_));
  // While silent this reports where the next Play will start.
  return start_;
}

void AudioSource::set_time(float seconds) {
  if (isPlaying()) {
    // Seeking a playing clip starts it again from there.
    start_ = seconds;
    Play();
    return;
  }
  // Kept until the next Play, which takes it as its starting point.
  start_ = seconds < 0.0f ? 0.0f : seconds;
}

void AudioSource::SetVolume(float v) {
  volume = v;
  // Recorded even without a voice; Play works it out again when it starts one.
  applied_volume_ = EffectiveVolume();
  if (voice_ != 0) AudioDevice::Current().SetVolume(voice_, applied_volume_);
}

void AudioSource::SetClip(std::string path) {
  // Stops the old clip but does not start the new one; the caller has to run Play.
  Stop();
  clip.path = std::move(path);
}

void AudioSource::Update(float) {
  // Scripts set the volume field directly (a mute by the settings), the player moves the
  // mix volume: pass it on.
  const float wanted = EffectiveVolume();
  if (voice_ != 0 && wanted != applied_volume_) {
    AudioDevice::Current().SetVolume(voice_, wanted);
    applied_volume_ = wanted;
  }
}

}  // namespace engine
