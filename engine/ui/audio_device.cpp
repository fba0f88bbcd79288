/*
 * Chooses the device that sounds play on, measures Ogg Vorbis files, and implements a mixer that
 * plays by arithmetic alone. The virtual mixer stores a position and a length for each voice; Play
 * creates the entry, and Advance moves it on and drops or wraps it at the length. Voice ids come
 * from one counter shared by all devices, so SetCurrent can hand running voices to another device
 * while their holders keep using the same ids.
 */
#include "engine/ui/audio_device.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {
// Not owned: nothing here deletes it, so the device must outlive its time as the current one. Null
// selects the virtual mixer.
AudioDevice* g_device = nullptr;

// Reads a little-endian number by starting at the highest byte: 44 AC 00 00 in hexadecimal gives
// 0xAC44, which is 44100.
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

// The outgoing device is still asked for its voices and told to stop them, so it must be alive
// during this call, also when null is passed to return to the virtual mixer.
void AudioDevice::SetCurrent(AudioDevice* device) {
  AudioDevice& old = Current();
  AudioDevice& next = device ? *device : Fallback();
  if (&old == &next) return;
  // Playing returns a list by value, so stopping voices inside the loop does not disturb the
  // iteration.
  for (const VoiceInfo& v : old.Playing()) {
    old.Stop(v.id);
    next.Adopt(v);
  }
  g_device = device;
}

AudioDevice::Voice AudioDevice::NextVoice() {
  // Starts at 1 because 0 means no voice.
  static Voice next = 1;
  return next++;
}

// Divides the last page's sample count by the header's sample rate: 88200 samples at 44100 per
// second give 2.0 seconds.
double OggVorbisSeconds(const std::string& file) {
  // Opened at the end so that tellg gives the file size.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return -1.0;
  const std::streamoff size = in.tellg();
  // Only the first page and the last one matter, and a page is at most 27 + 255 + 255 * 255
  // bytes: reading just the head and that much of the tail spares reading whole pieces of music.
  constexpr std::streamoff kHead = 27 + 255 + 16;
  constexpr std::streamoff kTail = 27 + 255 + 255 * 255;
  const auto read = [&](std::streamoff from, std::streamoff count) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(count));
    in.seekg(from);
    in.read(reinterpret_cast<char*>(bytes.data()), count);
    // Shrinks to the bytes really read, so the size checks below also catch a short read.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
  };
  if (size < 64) return -1.0;
  const std::vector<unsigned char> head = read(0, std::min(size, kHead));
  // The identification header follows the first page header: "\x01vorbis", version, channels,
  // then the sample rate.
  if (head.size() < 64 || head[0] != 'O' || head[1] != 'g' || head[2] != 'g' || head[3] != 'S') return -1.0;
  // Byte 26 counts the segment table entries that follow the 27 fixed header bytes. With one entry
  // the packet starts at 28 and its sample rate at 40. kHead leaves room for the largest table,
  // 255 entries, plus 16 packet bytes.
  const std::size_t segments = head[26];
  const std::size_t packet = 27 + segments;
  if (packet + 16 > head.size() || head[packet] != 1 ||
      std::string(head.begin() + packet + 1, head.begin() + packet + 7) != "vorbis")
    return -1.0;
  const std::uint64_t rate = Le(&head[packet + 12], 4);
  if (rate == 0) return -1.0;
  // The last page's granule position is the total number of samples; the first page is not it.
  const std::streamoff from = std::max<std::streamoff>(0, size - kTail);
  const std::vector<unsigned char> tail = read(from, size - from);
  if (tail.size() < 27) return -1.0;
  // Searches backwards, so the first match is the last page. Starting 27 bytes before the end
  // keeps a whole fixed header in range for the reads below. When the tail begins at the file's
  // start, index 0 is left out because it is the first page.
  for (auto i = static_cast<std::ptrdiff_t>(tail.size()) - 27; i >= (from == 0 ? 1 : 0); --i) {
    const unsigned char* page = &tail[static_cast<std::size_t>(i)];
    if (page[0] == 'O' && page[1] == 'g' && page[2] == 'g' && page[3] == 'S') {
      const std::uint64_t granule = Le(page + 6, 8);
      return static_cast<double>(granule) / static_cast<double>(rate);
    }
  }
  return -1.0;
}

AudioDevice::Voice VirtualMixer::Play(const std::string& file, bool music, double start, bool loop, float volume) {
  auto it = lengths_.find(file);
  // Failed lengths are cached too, so a bad file is read and logged only once by Play.
  if (it == lengths_.end()) {
    const double length = OggVorbisSeconds(file);
    if (length < 0.0) Log::Error("Sound file " + file + " is not an Ogg Vorbis file");
    it = lengths_.emplace(file, length).first;
  }
  if (it->second <= 0.0) return 0;
  // Comes after the length check, so a file that cannot play leaves the current music running.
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
  // A clip that plays once still returns a nonzero id here, though IsPlaying is false for it. A
  // loop wraps instead: a start of 7 in a clip of 3 seconds begins at 1.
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

// Keeps the id it is given, since sources still hold it. A voice already past its end, or one
// whose file has no usable length, is dropped without a log line.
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

// Positions move only through this call. fmod handles a step longer than the clip: a loop of 2
// seconds at 1.5, advanced by 5, lands on 0.5. Since erase returns the next entry, only surviving
// voices reach the increment.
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
