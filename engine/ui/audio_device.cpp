#include "engine/ui/audio_device.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {
AudioDevice* g_device = nullptr;

std::uint64_t Le(const unsigned char* p, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}
}  // namespace

// The process's virtual mixer, for when no device is set.
static VirtualMixer& Fallback() {
  static VirtualMixer fallback;
  return fallback;
}

AudioDevice& AudioDevice::Current() { return g_device ? *g_device : Fallback(); }

void AudioDevice::SetCurrent(AudioDevice* device) {
  AudioDevice& old = Current();
  AudioDevice& next = device ? *device : Fallback();
  if (&old == &next) return;
  for (const VoiceInfo& v : old.Playing()) {
    old.Stop(v.id);
    next.Adopt(v);
  }
  g_device = device;
}

AudioDevice::Voice AudioDevice::NextVoice() {
  static Voice next = 1;
  return next++;
}

double OggVorbisSeconds(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return -1.0;
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The identification header follows the first page header: "\x01vorbis", version, channels,
  // then the sample rate.
  if (data.size() < 64 || data[0] != 'O' || data[1] != 'g' || data[2] != 'g' || data[3] != 'S') return -1.0;
  const std::size_t segments = data[26];
  const std::size_t packet = 27 + segments;
  if (packet + 16 > data.size() || data[packet] != 1 || std::string(data.begin() + packet + 1, data.begin() + packet + 7) != "vorbis")
    return -1.0;
  const std::uint64_t rate = Le(&data[packet + 12], 4);
  if (rate == 0) return -1.0;
  // The last page's granule position is the total number of samples.
  for (std::size_t i = data.size() - 27; i > 0; --i) {
    if (data[i] == 'O' && data[i + 1] == 'g' && data[i + 2] == 'g' && data[i + 3] == 'S') {
      const std::uint64_t granule = Le(&data[i + 6], 8);
      return static_cast<double>(granule) / static_cast<double>(rate);
    }
  }
  return -1.0;
}

AudioDevice::Voice VirtualMixer::Play(const std::string& file, bool music, double start, bool loop, float volume) {
  auto it = lengths_.find(file);
  if (it == lengths_.end()) {
    const double length = OggVorbisSeconds(file);
    if (length < 0.0) Log::Error("Sound file " + file + " is not an Ogg Vorbis file");
    it = lengths_.emplace(file, length).first;
  }
  if (it->second <= 0.0) return 0;
  if (music)
    for (auto v = voices_.begin(); v != voices_.end();) v = v->second.music ? voices_.erase(v) : std::next(v);
  const Voice id = NextVoice();
  VoiceState& v = voices_[id];
  v.file = file;
  v.music = music;
  v.loop = loop;
  v.volume = volume;
  v.length = it->second;
  v.position = std::max(0.0, start);
  if (v.position >= v.length) {
    if (!loop) {
      voices_.erase(id);
      return id;  // started past its end: over at once
    }
    v.position = std::fmod(v.position, v.length);
  }
  return id;
}

void VirtualMixer::Stop(Voice voice) { voices_.erase(voice); }

std::vector<AudioDevice::VoiceInfo> VirtualMixer::Playing() const {
  std::vector<VoiceInfo> out;
  for (const auto& [id, v] : voices_) out.push_back({id, v.file, v.music, v.loop, v.volume, v.position});
  return out;
}

void VirtualMixer::Adopt(const VoiceInfo& info) {
  const double length = OggVorbisSeconds(info.file);
  if (length <= 0.0 || (!info.loop && info.position >= length)) return;
  if (info.music)
    for (auto v = voices_.begin(); v != voices_.end();) v = v->second.music ? voices_.erase(v) : std::next(v);
  VoiceState& v = voices_[info.id];
  v.file = info.file;
  v.music = info.music;
  v.loop = info.loop;
  v.volume = info.volume;
  v.length = length;
  v.position = info.loop ? std::fmod(info.position, length) : info.position;
}
bool VirtualMixer::IsPlaying(Voice voice) const { return voices_.count(voice) != 0; }

double VirtualMixer::Position(Voice voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0 : it->second.position;
}

void VirtualMixer::SetVolume(Voice voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

float VirtualMixer::Volume(Voice voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}

int VirtualMixer::playing_count() const { return static_cast<int>(voices_.size()); }

void VirtualMixer::Advance(double seconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    VoiceState& v = it->second;
    v.position += seconds;
    if (v.position >= v.length) {
      if (!v.loop) {
        it = voices_.erase(it);
        continue;
      }
      v.position = std::fmod(v.position, v.length);
    }
    ++it;
  }
}

}  // namespace engine
