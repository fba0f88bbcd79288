/*
 * Turns one source file into an Ogg Vorbis clip and reports its levels. The extension picks the
 * path: a .score is parsed, arranged and rendered through FluidSynth, while an .sfx is parsed and
 * synthesised directly. Both paths fill the same buffer, title and loudness target, then meet at
 * levelling and encoding.
 */
#include "ClipBuilder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Arrangement.h"
#include "EffectParser.h"
#include "EffectRenderer.h"
#include "FluidRenderer.h"
#include "Mastering.h"
#include "MidiFile.h"
#include "OggWriter.h"
#include "Random.h"
#include "ScoreParser.h"

namespace audiogen {

namespace {

// Defaults by kind of clip; a source can set its own with "loudness".
constexpr LoudnessTarget kMusicLoudness{-20.0, LoudnessMeasure::Integrated};
constexpr LoudnessTarget kLoopLoudness{-26.0, LoudnessMeasure::Integrated};
constexpr LoudnessTarget kOneShotLoudness{-18.0, LoudnessMeasure::Momentary};
constexpr float kVorbisQuality = 0.4f;

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Missing parent directories are created first. The one check at the end also catches a failed
// open, since the stream stays in its failed state.
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

ClipReport buildClip(const ClipRequest& request) {
  const std::filesystem::path source(request.source);
  const std::string name = source.stem().string();
  const std::string text = readText(request.source);
  ClipReport report;
  report.name = name;
  StereoBuffer audio;
  std::string title;
  if (source.extension() == ".score") {
    Score score = parseScore(text);
    title = score.title;
    // Without a seed in the source the file's stem supplies one, so rebuilding repeats the same
    // humanising and renaming the file changes it.
    uint64_t seed = score.seed.value_or(hashText(name));
    MidiSong song = arrangeScore(score, seed);
    std::vector<uint8_t> midi = writeMidiFile(song);
    // Written before the soundfont check, so a request without a soundfont still leaves its MIDI
    // file behind before the exception.
    if (!request.midi.empty()) writeBytes(request.midi, midi);
    if (request.soundfont.empty()) throw std::runtime_error("a score needs a soundfont (--soundfont)");
    FluidOptions fluid;
    fluid.soundfont = request.soundfont;
    fluid.reverb = score.reverb;
    audio = renderMidiWithFluidSynth(midi, score.beatsToSeconds(score.formBeats()) + score.tail, fluid);
    // Runs ahead of the fades, so that whatever it does to the buffer is faded as well.
    applyLofi(audio, score.lofi, seed);
    if (score.fade_in > 0.0) fadeIn(audio, score.fade_in);
    if (score.fade_out > 0.0) fadeOut(audio, score.fade_out);
    report.target = score.loudness.value_or(kMusicLoudness);
  } else if (source.extension() == ".sfx") {
    EffectPatch patch = parseEffect(text);
    title = patch.title;
    audio = renderEffect(patch, patch.seed.value_or(hashText(name)));
    // A loudness given in the patch wins; otherwise a loop aims at -26 integrated and a one-shot
    // at -18 momentary.
    report.target = patch.loudness.value_or(patch.loop ? kLoopLoudness : kOneShotLoudness);
  } else {
    throw std::runtime_error(request.source + ": unknown kind of source (expected .score or .sfx)");
  }
  // Comes after all other changes to the audio, so the reported loudness and peak describe the
  // buffer that gets encoded.
  NormaliseReport levels = normaliseLoudness(audio, report.target);
  report.raw_loudness = levels.measured_before;
  report.loudness = levels.measured_after;
  report.peak_db = levels.peak_after_db;
  report.seconds = audio.seconds();
  writeOggVorbis(audio, request.output, kVorbisQuality, static_cast<uint32_t>(hashText(name)), title);
  return report;
}

}  // namespace audiogen
