/*
 * Renders an effect patch to a stereo clip in three stages: placeCopies expands each layer into
 * seeded copies, LayerVoice synthesises each copy in mono, and renderEffect pans and sums them
 * before the master filters and reverb. Randomness comes from the caller's seed, split per layer
 * and then per copy. Loops take other paths: sounds past the end wrap to the start, a layer that
 * fills the clip is rendered as a periodic bed, and the master chain runs circularly. One-shots
 * are trimmed and faded instead.
 */
#include "EffectRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "Mastering.h"
#include "Random.h"
#include "SourceError.h"

namespace audiogen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// One copy with its random offsets already drawn. The pan is final and includes the layer's own,
// while gain_db is still to be added to the layer's gain.
struct Instance {
  double start = 0.0;
  double detune = 0.0;  // semitones
  double gain_db = 0.0;
  double pan = 0.0;
  uint64_t seed = 0;
};

// A layer that covers a whole looping clip on its own: it is rendered as one
// continuous, periodic sound instead of a struck note.
bool isBed(const EffectPatch& patch, const EffectLayer& layer) {
  // The length is dereferenced only once loop is known to be true, so a looping patch must have
  // its length set.
  return patch.loop && layer.at == 0.0 && layer.copies.count == 1 && layer.length >= *patch.length;
}

// Exponential sweeps cover equal ratios in equal times: 440 to 880 Hz is at about 622 Hz halfway,
// where a linear one is at 660. An end at or below zero has no usable ratio, so the sweep falls
// back to linear.
double sweep(double from, double to, double x, SweepCurve curve) {
  x = std::clamp(x, 0.0, 1.0);
  if (curve == SweepCurve::Linear || from <= 0.0 || to <= 0.0) return from + (to - from) * x;
  return from * std::pow(to / from, x);
}

// Correction that rounds off a waveform's jump over one sample either side of the phase wrap,
// which reduces aliasing. With step as cycles per sample, it climbs from 0 to 1 just before the
// wrap, then from -1 back to 0 after it. At step 0.01 and phase 0.005, t is 0.5 and the result is
// -0.25.
double polyBlep(double phase, double step) {
  if (phase < step) {
    double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Smooth seeded wandering between 0 and 1; with `period` knots it repeats.
double wander(uint64_t seed, double x, uint64_t period) {
  double k = std::floor(x);
  double f = x - k;
  uint64_t a = static_cast<uint64_t>(k);
  uint64_t b = a + 1;
  if (period > 0) {
    // Between knots 3 and 4 of a period of 4, the second knot wraps to 0, so the curve ends on the
    // value it began with.
    a %= period;
    b %= period;
  }
  double va = 0.5 + 0.5 * hashNoise(seed, a);
  double vb = 0.5 + 0.5 * hashNoise(seed, b);
  double s = 0.5 - 0.5 * std::cos(std::numbers::pi * f);
  return va + (vb - va) * s;
}

// Rounds a rate so that a whole number of cycles fits the loop.
double fitToLoop(double hz, double loop_seconds) {
  if (hz <= 0.0) return hz;
  // In a 2 s loop, 100.3 Hz makes 200.6 cycles, which rounds to 201 and gives 100.5 Hz. Slow rates
  // are raised to one full cycle; a rate of zero stays off through the return above.
  return std::max(1.0, std::round(hz * loop_seconds)) / loop_seconds;
}

// Keeps a reference to the layer, which must outlive the voice, but its own copy of the instance.
class LayerVoice {
 public:
  LayerVoice(const EffectLayer& layer, const Instance& instance, int rate, double loop_seconds)
      : layer_(layer), instance_(instance), rate_(rate), loop_seconds_(loop_seconds) {}

  // Mono samples of one copy. For a bed (loop_seconds > 0) exactly one loop period.
  std::vector<float> render() {
    const bool periodic = loop_seconds_ > 0.0;
    const Envelope envelope(layer_.envelope, layer_.length);
    const double total = periodic ? loop_seconds_ : envelope.duration();
    const size_t period = static_cast<size_t>(std::llround(total * rate_));
    // A bed is computed for two laps and the first is thrown away at the end, so the filter and
    // the pink and brown noise have settled state at the seam.
    const size_t frames = periodic ? 2 * period : period;
    const double detune = std::pow(2.0, instance_.detune / 12.0);
    double f0 = layer_.pitch.from_hz * detune;
    double f1 = layer_.pitch.to_hz * detune;
    double vibratoRate = layer_.vibrato.rate;
    double tremoloRate = layer_.tremolo.rate;
    double modRatio = layer_.fm.ratio;
    if (periodic) {
      // A glide would jump back to its starting pitch at every seam.
      if (f0 != f1) throw SourceError(layer_.line, "a layer that fills a looping clip must keep one pitch");
      f0 = f1 = fitToLoop(f0, total);
      vibratoRate = fitToLoop(vibratoRate, total);
      tremoloRate = fitToLoop(tremoloRate, total);
      // The modulator's frequency is what must fit the loop, so it is rounded in Hz and turned
      // back into a ratio of the carrier already fitted.
      if (modRatio > 0.0) modRatio = fitToLoop(modRatio * f0, total) / f0;
    }
    const double vibratoDepth = std::pow(2.0, layer_.vibrato.cents / 1200.0) - 1.0;
    const double sweepTime = layer_.pitch.time > 0.0 ? layer_.pitch.time : total;
    // The tremolo rate has been fitted by now, so this is a whole number: 0.5 Hz over 8 s gives 4
    // knots. Zero tells wander not to repeat.
    const uint64_t knots = periodic ? static_cast<uint64_t>(std::llround(tremoloRate * total)) : 0;

    Biquad filter;
    std::vector<float> out(frames);
    double phase = 0.0, modPhase = 0.0;
    double pink[7] = {0, 0, 0, 0, 0, 0, 0};
    double brown = 0.0;
    for (size_t i = 0; i < frames; ++i) {
      // On a bed's second lap time and noise start over from index 0, while phases and filter
      // state carry on.
      const size_t index = periodic ? i % period : i;
      const double t = static_cast<double>(index) / rate_;
      // Coefficients are refreshed every 32 samples, so a swept cutoff moves in small stairs.
      // Frame 0 is included, which sets the filter before its first sample.
      if (layer_.filter.type != FilterType::None && i % 32 == 0) {
        filter.set(layer_.filter.type,
                   sweep(layer_.filter.from_hz, layer_.filter.to_hz, t / total, SweepCurve::Exponential),
                   layer_.filter.q, rate_);
      }
      double freq = t < sweepTime ? sweep(f0, f1, t / sweepTime, layer_.pitch.curve) : f1;
      // Vibrato swings the frequency evenly in Hz, so each of its cycles
      // adds no net phase and a looping bed comes round exactly.
      if (layer_.vibrato.cents > 0.0) freq *= 1.0 + vibratoDepth * std::sin(kTwoPi * vibratoRate * t);
      const double step = freq / rate_;
      double offset = 0.0;
      if (modRatio > 0.0) {
        double index_now =
            layer_.fm.index_from + (layer_.fm.index_to - layer_.fm.index_from) * std::clamp(t / total, 0.0, 1.0);
        // The index is a peak phase deviation in radians; dividing by two pi converts it to
        // cycles, the unit of phase. An index of 2 swings the phase by about 0.32 cycles.
        offset = index_now * std::sin(kTwoPi * modPhase) / kTwoPi;
        modPhase += step * modRatio;
        modPhase -= std::floor(modPhase);
      }
      double p = phase + offset;
      // Floor also brings negative phases back into 0 to 1, which modulation can cause and
      // polyBlep does not expect.
      p -= std::floor(p);
      double value = 0.0;
      switch (layer_.wave) {
        case Wave::Sine:
          value = std::sin(kTwoPi * p);
          break;
        case Wave::Triangle:
          value = 2.0 * std::abs(2.0 * p - 1.0) - 1.0;
          break;
        case Wave::Saw:
          value = 2.0 * p - 1.0 - polyBlep(p, step);
          break;
        case Wave::Square: {
          value = p < layer_.duty ? 1.0 : -1.0;
          // The square jumps twice a cycle, up at phase 0 and down at the duty point. q is the
          // phase counted from the falling edge, so the same correction serves there with the
          // opposite sign.
          double q = p + 1.0 - layer_.duty;
          value += polyBlep(p, step) - polyBlep(q - std::floor(q), step);
          break;
        }
        case Wave::Noise:
          // Noise is looked up by sample index rather than drawn from a stream, so both laps of a
          // bed get the same values.
          value = hashNoise(instance_.seed, index);
          break;
        case Wave::Pink: {
          double w = hashNoise(instance_.seed, index);
          // White noise goes through several leaky sums with different memories, which together
          // approximate a pink spectrum. The last slot is written after value is computed, so it
          // contributes the previous sample's noise.
          pink[0] = 0.99886 * pink[0] + w * 0.0555179;
          pink[1] = 0.99332 * pink[1] + w * 0.0750759;
          pink[2] = 0.96900 * pink[2] + w * 0.1538520;
          pink[3] = 0.86650 * pink[3] + w * 0.3104856;
          pink[4] = 0.55000 * pink[4] + w * 0.5329522;
          pink[5] = -0.7616 * pink[5] - w * 0.0168980;
          value = 0.11 * (pink[0] + pink[1] + pink[2] + pink[3] + pink[4] + pink[5] + pink[6] + w * 0.5362);
          pink[6] = w * 0.115926;
          break;
        }
        case Wave::Brown: {
          // Dividing by 1.02 leaks a little of the sum at each step, which keeps the random walk
          // from drifting without bound.
          brown = (brown + 0.02 * hashNoise(instance_.seed, index)) / 1.02;
          value = 3.5 * brown;
          break;
        }
      }
      phase += step;
      phase -= std::floor(phase);
      // A bed ignores its envelope, because an attack and release would be heard once per lap.
      double amplitude = periodic ? 1.0 : envelope.level(t);
      if (layer_.tremolo.depth > 0.0) {
        // The altered seed keeps the wandering independent of the noise made from the same
        // instance.
        double shape = layer_.tremolo.random ? wander(instance_.seed ^ 0x7E40, tremoloRate * t, knots)
                                             : 0.5 + 0.5 * std::sin(kTwoPi * tremoloRate * t);
        amplitude *= 1.0 - layer_.tremolo.depth * shape;
      }
      out[i] = filter.process(static_cast<float>(value * amplitude));
    }
    if (periodic) out.erase(out.begin(), out.begin() + static_cast<long>(period));
    return out;
  }

 private:
  const EffectLayer& layer_;
  Instance instance_;
  int rate_;
  double loop_seconds_;
};

// Draws each copy's position and variations from one random stream. The order of the draws decides
// the result, so moving or adding one changes how existing patches sound for a given seed.
std::vector<Instance> placeCopies(const EffectLayer& layer, double clip_seconds, bool loop, uint64_t seed) {
  Random random(seed);
  const Copies& c = layer.copies;
  std::vector<Instance> copies;
  const double duration = layer.length + layer.envelope.release;
  for (int i = 0; i < c.count; ++i) {
    Instance copy;
    double base = layer.at + i * c.every;
    if (c.scatter) {
      // In a one-shot, scattered copies start early enough to finish inside the clip: a 0.5 s
      // sound in a 4 s clip starts by 3.5 s. Loops may use any position, since the tail wraps
      // round.
      double latest = loop ? clip_seconds : std::max(layer.at, clip_seconds - duration);
      base = random.between(loop ? 0.0 : layer.at, latest);
    }
    // Jitter must not push a start below zero, as it is later converted to an unsigned frame
    // number.
    copy.start = std::max(0.0, base + random.around(c.jitter));
    copy.detune = random.around(c.detune);
    copy.gain_db = random.around(c.vary);
    copy.pan = std::clamp(layer.pan + random.around(c.spread), -1.0, 1.0);
    copy.seed = random.next();
    // Chance is drawn last, and for dropped copies too, so changing it adds or removes copies
    // without altering the rest.
    bool sounds = random.unit() < c.chance;
    if (sounds) copies.push_back(copy);
  }
  return copies;
}

// Runs a stateful process twice round a loop and keeps the second pass, so the
// state it carries over the seam is the loop's own.
void processCircular(StereoBuffer& buffer, const std::function<void(StereoBuffer&)>& process) {
  const size_t n = buffer.frames();
  StereoBuffer twice(2 * n, buffer.sample_rate);
  std::copy(buffer.left.begin(), buffer.left.end(), twice.left.begin());
  std::copy(buffer.left.begin(), buffer.left.end(), twice.left.begin() + static_cast<long>(n));
  std::copy(buffer.right.begin(), buffer.right.end(), twice.right.begin());
  std::copy(buffer.right.begin(), buffer.right.end(), twice.right.begin() + static_cast<long>(n));
  // The process must keep the buffer's length, because the second half is copied back by position.
  process(twice);
  std::copy(twice.left.begin() + static_cast<long>(n), twice.left.end(), buffer.left.begin());
  std::copy(twice.right.begin() + static_cast<long>(n), twice.right.end(), buffer.right.begin());
}

// Cuts a one-shot's room tail once it has fallen 60 dB below the peak, so a
// short blip does not carry a second of inaudible reverb.
void trimSilentEnd(StereoBuffer& clip) {
  // For a silent clip the threshold is zero and every sample meets it, leaving at most the 10 ms
  // margin.
  const double threshold = peakLevel(clip) * fromDecibels(-60.0);
  size_t last = clip.frames();
  while (last > 0 && std::abs(clip.left[last - 1]) <= threshold && std::abs(clip.right[last - 1]) <= threshold) --last;
  clip.resize(std::min(clip.frames(), last + static_cast<size_t>(0.01 * clip.sample_rate)));
}

}  // namespace

StereoBuffer renderEffect(const EffectPatch& patch, uint64_t seed, int sample_rate) {
  // Place every copy first: an unset clip length follows from the last one.
  std::vector<std::vector<Instance>> placed;
  double end = 0.0;
  for (size_t i = 0; i < patch.layers.size(); ++i) {
    const EffectLayer& layer = patch.layers[i];
    if (layer.copies.scatter && !patch.length) {
      throw SourceError(layer.line, "scattered copies need the clip's length");
    }
    // Counting from i + 1 gives the first layer a changed seed as well; multiplying by an odd
    // constant keeps the layers' seeds distinct.
    uint64_t layerSeed = seed ^ ((i + 1) * 0x9E3779B97F4A7C15ULL);
    placed.push_back(placeCopies(layer, patch.length.value_or(0.0), patch.loop, layerSeed));
    for (const auto& copy : placed.back()) end = std::max(end, copy.start + layer.length + layer.envelope.release);
  }
  const double tail = patch.room.mix > 0.0 ? 1.2 : 0.01;
  // Without a set length, a last sound ending at 0.5 s gives 1.7 s with a room, or 0.51 s without
  // one. Any silent excess is trimmed afterwards.
  const double seconds = patch.length.value_or(end + tail);
  const size_t frames = static_cast<size_t>(std::llround(seconds * sample_rate));
  StereoBuffer clip(frames, sample_rate);
  for (size_t i = 0; i < patch.layers.size(); ++i) {
    const EffectLayer& layer = patch.layers[i];
    const bool bed = isBed(patch, layer);
    for (const Instance& copy : placed[i]) {
      // A loop length of zero makes the voice a struck note. A bed gets the same seconds as the
      // clip, so both round to the same frame count.
      LayerVoice voice(layer, copy, sample_rate, bed ? seconds : 0.0);
      std::vector<float> sound = voice.render();
      const double angle = (copy.pan + 1.0) * std::numbers::pi / 4.0;
      // Sine and cosine panning keeps the total power constant. The root of two brings a centred
      // copy to a gain of 1 per side, so a hard-panned one reaches 1.41 on its side.
      const float gain = static_cast<float>(fromDecibels(layer.gain_db + copy.gain_db) * std::numbers::sqrt2);
      const float gl = static_cast<float>(std::cos(angle)) * gain;
      const float gr = static_cast<float>(std::sin(angle)) * gain;
      size_t at = bed ? 0 : static_cast<size_t>(std::llround(copy.start * sample_rate));
      for (size_t k = 0; k < sound.size(); ++k) {
        size_t pos = at + k;
        // Overrunning sounds are cut in a one-shot; in a loop they continue from the start,
        // several times round if they are long enough.
        if (pos >= frames) {
          if (!patch.loop) break;
          pos %= frames;
        }
        clip.left[pos] += sound[k] * gl;
        clip.right[pos] += sound[k] * gr;
      }
    }
  }
  auto master = [&patch](StereoBuffer& buffer) {
    if (patch.highpass_hz > 0.0) filterBuffer(buffer, FilterType::Highpass, patch.highpass_hz, 0.707);
    if (patch.lowpass_hz > 0.0) filterBuffer(buffer, FilterType::Lowpass, patch.lowpass_hz, 0.707);
    addReverb(buffer, patch.room);
  };
  if (patch.loop) {
    processCircular(clip, master);
  } else {
    master(clip);
    // Trimming moves the end of the clip, so the fade has to come after it.
    trimSilentEnd(clip);
    fadeOut(clip, 0.005);
  }
  return clip;
}

}  // namespace audiogen
