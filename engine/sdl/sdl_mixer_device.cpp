/*
 * Plays sounds with SDL_mixer functions looked up by name at run time. The constructor opens the
 * audio output, and open_ then guards the calls into the library, since its function pointers may
 * be null while open_ is false. Play and Adopt both end in Start, which loads the file through
 * Music or Chunk, keeps it for later plays and records the voice. The music voice is tracked by
 * music_voice_, an effect by its entry in effects_ together with its channel's entry in
 * channel_owner_. A voice of 0 means none.
 */
#include "engine/sdl/sdl_mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine::sdl {
namespace {
constexpr int kChannels = 24;
int ToMix(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// SDL_mixer and the decoders it links are opened when the sound is, after the first frame, not
// when the program starts: loading them costs a start-up some milliseconds the first frame
// would wait for. Each function the device calls, found once by its name.
struct Mixer {
// clang-format off
#define GIGSMITH_MIX_FUNCTIONS(X)                                                                        \
  X(Init) X(Quit) X(OpenAudio) X(CloseAudio) X(QuerySpec) X(AllocateChannels) X(LoadMUS) X(FreeMusic)   \
  X(LoadWAV) X(FreeChunk) X(PlayMusic) X(HaltMusic) X(SetMusicPosition) X(GetMusicPosition)              \
  X(VolumeMusic) X(PlayingMusic) X(PlayChannel) X(HaltChannel) X(Volume) X(Playing)
// clang-format on
#define GIGSMITH_MIX_POINTER(name) decltype(&Mix_##name) name = nullptr;
  // Each name becomes a pointer with the type of the function declared in SDL_mixer.h. decltype
  // does not evaluate its operand, so this does not link to the function itself.
  GIGSMITH_MIX_FUNCTIONS(GIGSMITH_MIX_POINTER)
#undef GIGSMITH_MIX_POINTER
  void* library = nullptr;
  std::string error;
};

Mixer LoadMixer() {
  Mixer m;
  for (const char* name : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.dll"})
    if ((m.library = SDL_LoadObject(name)) != nullptr) break;
  if (m.library == nullptr) {
    // The message is that of the last name tried, as each failed load replaces the one before.
    m.error = std::string("SDL_mixer cannot be loaded: ") + SDL_GetError();
    return m;
  }
#define GIGSMITH_MIX_FIND(name)                                                                \
  m.name = reinterpret_cast<decltype(&Mix_##name)>(SDL_LoadFunction(m.library, "Mix_" #name)); \
  if (m.name == nullptr && m.error.empty()) m.error = "SDL_mixer has no Mix_" #name;
  // Only the first missing function is named, but one is enough: with error filled the device does
  // not open, so no null pointer is called.
  GIGSMITH_MIX_FUNCTIONS(GIGSMITH_MIX_FIND)
#undef GIGSMITH_MIX_FIND
  return m;
}

// Loaded at the first use and kept for the rest of the run.
const Mixer& Mix() {
  // A failed load is kept as well and is not tried again in this run.
  static const Mixer mixer = LoadMixer();
  return mixer;
}
}  // namespace

SdlMixerDevice::SdlMixerDevice() {
  if (!Mix().error.empty()) {
    error_ = Mix().error;
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  Mix().Init(MIX_INIT_OGG);
  if (Mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    // The message is copied before the clean-up, whose calls could replace it. What was started is
    // undone here because the destructor does nothing while open_ is false.
    error_ = Mix_GetError();
    Mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Uint16 format = 0;
  // Effect lengths are computed from what the mixer reports here, not from what was asked for
  // above.
  Mix().QuerySpec(&frequency_, &format, &channels_);
  sample_bytes_ = SDL_AUDIO_BITSIZE(format) / 8;
  Mix().AllocateChannels(kChannels);
  channel_owner_.assign(kChannels, 0);
  open_ = true;
}

SdlMixerDevice::~SdlMixerDevice() {
  if (!open_) return;
  // Playback stops before the music and chunks it reads are freed, and those are freed before the
  // mixer closes.
  Mix().HaltMusic();
  Mix().HaltChannel(-1);
  for (auto& [file, m] : music_) Mix().FreeMusic(m);
  for (auto& [file, c] : chunks_) Mix().FreeChunk(c);
  Mix().CloseAudio();
  Mix().Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* SdlMixerDevice::Music(const std::string& file) {
  if (auto it = music_.find(file); it != music_.end()) return it->second;
  // A file that failed once is not tried again, so its error is logged once.
  if (failed_.count(file)) return nullptr;
  Mix_Music* m = Mix().LoadMUS(file.c_str());
  if (m == nullptr) {
    failed_[file] = true;
    Log::Error("Music " + file + " cannot be opened: " + Mix_GetError());
    return nullptr;
  }
  return music_[file] = m;
}

Mix_Chunk* SdlMixerDevice::Chunk(const std::string& file) {
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
  if (failed_.count(file)) return nullptr;
  Mix_Chunk* c = Mix().LoadWAV(file.c_str());
  if (c == nullptr) {
    failed_[file] = true;
    Log::Error("Sound " + file + " cannot be opened: " + Mix_GetError());
    return nullptr;
  }
  return chunks_[file] = c;
}

void SdlMixerDevice::Preload(const std::string& file, bool music) {
  if (!open_) return;
  if (music)
    Music(file);
  else
    Chunk(file);
}

AudioDevice::Voice SdlMixerDevice::Play(const std::string& file, bool music, double start, bool loop, float volume) {
  const Voice id = NextVoice();
  return Start(id, file, music, start, loop, volume) ? id : 0;
}

// Starts the sound under the id it already has, so that a caller holding that id can go on using
// it. Music resumes at v.position, an effect from its beginning.
void SdlMixerDevice::Adopt(const VoiceInfo& v) { Start(v.id, v.file, v.music, v.position, v.loop, v.volume); }

std::vector<AudioDevice::VoiceInfo> SdlMixerDevice::Playing() const {
  std::vector<VoiceInfo> out;
  for (const auto& [id, info] : started_) {
    if (!IsPlaying(id)) continue;
    // The record has the latest volume, which SetVolume writes into it, but still the position of
    // the start, so that is replaced.
    VoiceInfo now = info;
    now.position = Position(id);
    out.push_back(now);
  }
  return out;
}

bool SdlMixerDevice::Start(Voice id, const std::string& file, bool music, double start, bool loop, float volume) {
  if (!open_) return false;
  // Finished voices are forgotten as new ones start.
  for (auto it = started_.begin(); it != started_.end();)
    it = IsPlaying(it->first) ? std::next(it) : started_.erase(it);
  if (music) {
    Mix_Music* m = Music(file);
    // PlayMusic takes a number of plays, so 1 is once; PlayChannel below takes a number of
    // repeats, so 0 is once. In both, -1 repeats without end.
    if (m == nullptr || Mix().PlayMusic(m, loop ? -1 : 1) != 0) return false;
    // SDL_mixer moves the music that is playing, so this has to follow PlayMusic.
    if (start > 0.0) Mix().SetMusicPosition(start);
    Mix().VolumeMusic(ToMix(volume));
    playing_music_ = m;
    music_voice_ = id;
    started_[id] = {id, file, music, loop, volume, start};
    return true;
  }
  Mix_Chunk* c = Chunk(file);
  if (c == nullptr) return false;
  // The first -1 asks for any free channel; with all 24 busy the call fails and the sound is not
  // played.
  const int channel = Mix().PlayChannel(-1, c, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return false;
  // A volume stays with its channel, so without this the sound would take that of the one before.
  Mix().Volume(channel, ToMix(volume));
  // The channel's previous owner has finished or been cut off.
  if (Voice old = channel_owner_[static_cast<std::size_t>(channel)]; old != 0) effects_.erase(old);
  channel_owner_[static_cast<std::size_t>(channel)] = id;
  Effect& e = effects_[id];
  e.channel = channel;
  e.started = SDL_GetPerformanceCounter();
  // alen is in bytes: 352800 bytes at 44100 Hz, 2 channels and 2 bytes a sample last 352800 /
  // 176400 = 2 seconds.
  e.length = static_cast<double>(c->alen) / (static_cast<double>(frequency_) * channels_ * sample_bytes_);
  e.loop = loop;
  started_[id] = {id, file, music, loop, volume, 0.0};
  return true;
}

void SdlMixerDevice::Stop(Voice voice) {
  if (!open_ || voice == 0) return;
  if (voice == music_voice_) {
    Mix().HaltMusic();
    // The voice's record in started_ remains until the next Start clears out what no longer plays.
    music_voice_ = 0;
    playing_music_ = nullptr;
    return;
  }
  auto it = effects_.find(voice);
  if (it == effects_.end()) return;
  if (channel_owner_[static_cast<std::size_t>(it->second.channel)] == voice) {
    Mix().HaltChannel(it->second.channel);
    channel_owner_[static_cast<std::size_t>(it->second.channel)] = 0;
  }
  effects_.erase(it);
}

bool SdlMixerDevice::IsPlaying(Voice voice) const {
  if (!open_ || voice == 0) return false;
  if (voice == music_voice_) return Mix().PlayingMusic() != 0;
  auto it = effects_.find(voice);
  if (it == effects_.end()) return false;
  // The channel may be sounding for a later voice, so the owner has to match as well.
  return channel_owner_[static_cast<std::size_t>(it->second.channel)] == voice &&
         Mix().Playing(it->second.channel) != 0;
}

double SdlMixerDevice::Position(Voice voice) const {
  if (!open_ || voice == 0) return 0.0;
  if (voice == music_voice_ && playing_music_ != nullptr) {
    // SDL_mixer gives a negative position when it cannot tell one for the format; callers get 0.
    const double p = Mix().GetMusicPosition(playing_music_);
    return p < 0.0 ? 0.0 : p;
  }
  auto it = effects_.find(voice);
  if (it == effects_.end()) return 0.0;
  const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - it->second.started) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
  if (it->second.length <= 0.0) return 0.0;
  // An effect of 2 seconds asked about after 5 gives 1 when it loops (5 modulo 2) and 2 when it
  // does not.
  return it->second.loop ? std::fmod(elapsed, it->second.length) : std::min(elapsed, it->second.length);
}

void SdlMixerDevice::SetVolume(Voice voice, float volume) {
  if (!open_ || voice == 0) return;
  if (voice == music_voice_) {
    Mix().VolumeMusic(ToMix(volume));
    if (auto st = started_.find(voice); st != started_.end()) st->second.volume = volume;
    return;
  }
  if (auto st = started_.find(voice); st != started_.end()) st->second.volume = volume;
  auto it = effects_.find(voice);
  if (it != effects_.end() && channel_owner_[static_cast<std::size_t>(it->second.channel)] == voice)
    Mix().Volume(it->second.channel, ToMix(volume));
}

}  // namespace engine::sdl
