/*
 * Reads the text of a sound effect, one directive to a line, into an EffectPatch. parseEffect
 * walks the split lines, and a "layer" directive hands the lines that follow to readLayerLine
 * until its "end". Small helpers turn words into numbers, check their ranges and throw SourceError
 * with the line at fault, so parsing stops at the first mistake. Rules that join several
 * directives, such as a loop needing a length, wait until the last line has been read, because
 * directives may come in any order.
 */
#include "EffectParser.h"

#include <cmath>

#include "LoudnessTarget.h"
#include "Pitch.h"
#include "SourceError.h"
#include "SourceLines.h"

namespace audiogen {

namespace {

// "A4", "440" or "440Hz".
double parseFrequency(const std::string& word, int line) {
  // Note names are tried first; only a word that is not one is read as a number.
  if (auto key = parseNoteName(word)) return keyToHz(*key);
  std::string number = word;
  // The size test leaves a bare "Hz" whole, so parseNumber gets that word to judge and not an
  // empty string. "440Hz" becomes "440".
  if (number.size() > 2 && (number.ends_with("Hz") || number.ends_with("hz"))) number.resize(number.size() - 2);
  double hz = parseNumber(number, line, "frequency");
  if (hz <= 0.0 || hz > 22000.0)
    throw SourceError(line, "frequency must be above 0 and at most 22000 Hz, not \"" + word + "\"");
  return hz;
}

// Serves envelopes as well as pitch sweeps; the envelope branch maps the result to its own enum,
// so both take the same two words.
SweepCurve parseCurve(const std::string& text, int line) {
  if (text == "exp") return SweepCurve::Exponential;
  if (text == "lin") return SweepCurve::Linear;
  throw SourceError(line, "curve must be exp or lin, not \"" + text + "\"");
}

// Reads "VALUE [-> VALUE] [options]" and returns where the options begin.
size_t readSweep(const SourceLine& line, size_t first, double& from, double& to) {
  if (line.words.size() <= first) throw SourceError(line.number, "\"" + line.keyword + "\" needs a value");
  from = parseFrequency(line.words[first], line.number);
  // With no arrow both ends are equal and the value does not sweep.
  to = from;
  size_t next = first + 1;
  // For "200 -> 50 time=0.3" read from word 0, `from` is 200, `to` is 50 and the result is 3, the
  // place of the first option.
  if (next < line.words.size() && line.words[next] == "->") {
    if (next + 1 >= line.words.size()) throw SourceError(line.number, "'->' needs a value after it");
    to = parseFrequency(line.words[next + 1], line.number);
    next += 2;
  }
  return next;
}

// Both bounds are themselves allowed. The value is returned unchanged, never clamped, so a call
// can sit directly in an assignment.
double requireRange(double value, double low, double high, const char* what, int line) {
  if (value < low || value > high) {
    throw SourceError(line, std::string(what) + " must be " + formatNumber(low) + " to " + formatNumber(high));
  }
  return value;
}

// For settings made of bare values only; a missing value is refused here, which makes the later
// read of words[0] valid.
void expectWords(const SourceLine& line, size_t count) {
  if (line.words.size() != count) {
    throw SourceError(line.number,
                      "\"" + line.keyword + "\" takes " + std::to_string(count) + (count == 1 ? " value" : " values"));
  }
}

// Applies one line to the layer being built. Settings that no line mentions keep the layer's
// defaults, and a setting given twice mostly takes its later values. Branches with options ask for
// all of them before calling finish(), so a new option has to be read ahead of that call.
void readLayerLine(EffectLayer& layer, const SourceLine& line) {
  const std::string& key = line.keyword;
  if (key == "at") {
    expectWords(line, 1);
    layer.at = requireRange(parseNumber(line.words[0], line.number, "at"), 0.0, 600.0, "at", line.number);
  } else if (key == "length") {
    expectWords(line, 1);
    layer.length = requireRange(parseNumber(line.words[0], line.number, "length"), 0.0, 600.0, "length", line.number);
  } else if (key == "wave") {
    if (line.words.empty()) throw SourceError(line.number, "wave needs a shape");
    const std::string& shape = line.words[0];
    if (shape == "sine")
      layer.wave = Wave::Sine;
    else if (shape == "triangle")
      layer.wave = Wave::Triangle;
    else if (shape == "saw")
      layer.wave = Wave::Saw;
    else if (shape == "square")
      layer.wave = Wave::Square;
    else if (shape == "noise")
      layer.wave = Wave::Noise;
    else if (shape == "pink")
      layer.wave = Wave::Pink;
    else if (shape == "brown")
      layer.wave = Wave::Brown;
    else
      throw SourceError(line.number,
                        "unknown wave \"" + shape + "\" (sine, triangle, saw, square, noise, pink, brown)");
    // Options start after the shape. The duty is read for whichever shape was named, so "wave sine
    // duty=0.3" is accepted and stored too.
    Options options(line.words, 1, line.number);
    layer.duty = requireRange(options.number("duty", 0.5), 0.05, 0.95, "duty", line.number);
    options.finish();
  } else if (key == "pitch") {
    size_t next = readSweep(line, 0, layer.pitch.from_hz, layer.pitch.to_hz);
    Options options(line.words, next, line.number);
    layer.pitch.time = requireRange(options.number("time", 0.0), 0.0, 600.0, "time", line.number);
    layer.pitch.curve = parseCurve(options.text("curve", "exp"), line.number);
    options.finish();
  } else if (key == "fm") {
    Options options(line.words, 0, line.number);
    layer.fm.ratio = requireRange(options.number("ratio", 1.0), 0.01, 32.0, "ratio", line.number);
    layer.fm.index_from = requireRange(options.number("index", 1.0), 0.0, 50.0, "index", line.number);
    // Has to follow the line above, whose result is its default: "index=5" alone gives 5 at both
    // ends, while "index=5 to=0" falls from 5 to 0.
    layer.fm.index_to = requireRange(options.number("to", layer.fm.index_from), 0.0, 50.0, "to", line.number);
    options.finish();
  } else if (key == "envelope") {
    Options options(line.words, 0, line.number);
    EnvelopeShape& e = layer.envelope;
    // The defaults are the layer's present values, so a second envelope line changes only the
    // numbers it names. The curve is different: left out, it goes back to exp.
    e.attack = requireRange(options.number("attack", e.attack), 0.0, 60.0, "attack", line.number);
    e.decay = requireRange(options.number("decay", e.decay), 0.0, 60.0, "decay", line.number);
    e.sustain = requireRange(options.number("sustain", e.sustain), 0.0, 1.0, "sustain", line.number);
    e.release = requireRange(options.number("release", e.release), 0.0, 60.0, "release", line.number);
    e.curve = parseCurve(options.text("curve", "exp"), line.number) == SweepCurve::Exponential
                  ? EnvelopeCurve::Exponential
                  : EnvelopeCurve::Linear;
    options.finish();
  } else if (key == "filter") {
    if (line.words.empty()) throw SourceError(line.number, "filter needs a type: lowpass, highpass or bandpass");
    const std::string& type = line.words[0];
    if (type == "lowpass")
      layer.filter.type = FilterType::Lowpass;
    else if (type == "highpass")
      layer.filter.type = FilterType::Highpass;
    else if (type == "bandpass")
      layer.filter.type = FilterType::Bandpass;
    else
      throw SourceError(line.number, "unknown filter \"" + type + "\" (lowpass, highpass, bandpass)");
    // Word 0 is the type, so the sweep starts at word 1: "lowpass 2000 -> 300 q=2" gives 2000 and
    // 300, and options begin at word 4.
    size_t next = readSweep(line, 1, layer.filter.from_hz, layer.filter.to_hz);
    Options options(line.words, next, line.number);
    layer.filter.q = requireRange(options.number("q", 0.707), 0.1, 30.0, "q", line.number);
    options.finish();
  } else if (key == "tremolo") {
    Options options(line.words, 0, line.number);
    layer.tremolo.rate = requireRange(options.number("rate", 4.0), 0.01, 200.0, "rate", line.number);
    layer.tremolo.depth = requireRange(options.number("depth", 0.5), 0.0, 1.0, "depth", line.number);
    std::string shape = options.text("shape", "sine");
    options.finish();
    if (shape != "sine" && shape != "random") throw SourceError(line.number, "tremolo shape must be sine or random");
    layer.tremolo.random = shape == "random";
  } else if (key == "vibrato") {
    Options options(line.words, 0, line.number);
    layer.vibrato.rate = requireRange(options.number("rate", 5.0), 0.01, 100.0, "rate", line.number);
    layer.vibrato.cents = requireRange(options.number("cents", 20.0), 0.0, 2400.0, "cents", line.number);
    options.finish();
  } else if (key == "gain") {
    expectWords(line, 1);
    layer.gain_db = requireRange(parseNumber(line.words[0], line.number, "gain"), -80.0, 24.0, "gain", line.number);
  } else if (key == "pan") {
    expectWords(line, 1);
    layer.pan = requireRange(parseNumber(line.words[0], line.number, "pan"), -1.0, 1.0, "pan", line.number);
  } else if (key == "repeat" || key == "scatter") {
    Options options(line.words, 0, line.number);
    // Both keywords fill the same Copies, so a layer has one or the other, and a later line
    // replaces the earlier choice.
    Copies& c = layer.copies;
    c.scatter = key == "scatter";
    // Since count has to be present, the default of 1 passed below is never used.
    if (!options.has("count")) throw SourceError(line.number, "\"" + key + "\" needs count=N");
    c.count = options.integer("count", 1);
    if (c.count < 1 || c.count > 10000) throw SourceError(line.number, "count must be 1 to 10000");
    // Only repeat has a fixed spacing. Scatter does not read "every", and leaves that field as it
    // was.
    if (!c.scatter) {
      if (!options.has("every")) throw SourceError(line.number, "repeat needs every=SECONDS");
      c.every = requireRange(options.number("every", 0.0), 0.0, 600.0, "every", line.number);
    }
    c.jitter = requireRange(options.number("jitter", 0.0), 0.0, 60.0, "jitter", line.number);
    c.detune = requireRange(options.number("detune", 0.0), 0.0, 48.0, "detune", line.number);
    c.vary = requireRange(options.number("vary", 0.0), 0.0, 40.0, "vary", line.number);
    c.spread = requireRange(options.number("spread", 0.0), 0.0, 1.0, "spread", line.number);
    c.chance = requireRange(options.number("chance", 1.0), 0.0, 1.0, "chance", line.number);
    options.finish();
  } else {
    throw SourceError(line.number, "unknown layer setting \"" + key + "\"");
  }
}

}  // namespace

// Title lines and layers add up over the file, while a repeated value such as length or seed
// replaces the earlier one. Returns only a patch with at least one layer.
EffectPatch parseEffect(std::string_view text) {
  EffectPatch patch;
  std::vector<SourceLine> lines = splitSourceLines(text);
  std::optional<LoudnessTarget> loudness;
  int loudnessLine = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const SourceLine& line = lines[i];
    const std::string& key = line.keyword;
    if (key == "title") {
      // Words are joined by single spaces, also across lines: "title Door" followed by "title
      // slam" gives "Door slam".
      for (const auto& word : line.words) patch.title += (patch.title.empty() ? "" : " ") + word;
    } else if (key == "length") {
      expectWords(line, 1);
      patch.length =
          requireRange(parseNumber(line.words[0], line.number, "length"), 0.01, 600.0, "length", line.number);
    } else if (key == "loop") {
      expectWords(line, 1);
      patch.loop = parseSwitch(line.words[0], line.number, "loop");
    } else if (key == "loudness") {
      loudness = parseLoudnessTarget(line, LoudnessMeasure::Momentary);
      loudnessLine = line.number;
      // The default measure depends on "loop", which may come later.
      bool explicitMeasure = false;
      for (const auto& word : line.words) explicitMeasure |= word.starts_with("measure=");
      if (!explicitMeasure) loudnessLine = -line.number;
    } else if (key == "seed") {
      expectWords(line, 1);
      patch.seed = static_cast<uint64_t>(parseInteger(line.words[0], line.number, "seed"));
    } else if (key == "reverb") {
      Options options(line.words, 0, line.number);
      patch.room.mix = requireRange(options.number("mix", 0.2), 0.0, 1.0, "mix", line.number);
      patch.room.room = requireRange(options.number("room", 0.5), 0.0, 1.0, "room", line.number);
      patch.room.damp = requireRange(options.number("damp", 0.5), 0.0, 1.0, "damp", line.number);
      options.finish();
    } else if (key == "lowpass" || key == "highpass") {
      expectWords(line, 1);
      double hz = parseFrequency(line.words[0], line.number);
      (key == "lowpass" ? patch.lowpass_hz : patch.highpass_hz) = hz;
    } else if (key == "layer") {
      EffectLayer layer;
      layer.line = line.number;
      bool closed = false;
      // Shares the outer loop's index. On "end" it stops at that line and the outer increment
      // steps past it; if the lines run out first, `closed` stays false and the check below
      // throws.
      for (++i; i < lines.size(); ++i) {
        if (lines[i].keyword == "end") {
          if (!lines[i].words.empty()) throw SourceError(lines[i].number, "\"end\" takes no values");
          closed = true;
          break;
        }
        // Without this check an unclosed layer would be reported as having an unknown setting
        // "layer". The error is placed at the second "layer" and names the line of the first.
        if (lines[i].keyword == "layer") {
          throw SourceError(lines[i].number,
                            "the layer of line " + std::to_string(line.number) + " is not closed with \"end\"");
        }
        readLayerLine(layer, lines[i]);
      }
      if (!closed) throw SourceError(line.number, "the layer is not closed with \"end\"");
      // Stored only once closed, in the order of the file.
      patch.layers.push_back(layer);
    } else if (key == "end") {
      // The layer loop consumes the "end" that closes a layer, so one that arrives here has
      // nothing to close.
      throw SourceError(line.number, "\"end\" without a layer");
    } else {
      throw SourceError(line.number, "unknown directive \"" + key + "\"");
    }
  }
  int last = lines.empty() ? 1 : lines.back().number;
  if (patch.layers.empty()) throw SourceError(last, "the effect has no layer");
  // Effects that do not loop may leave the length out.
  if (patch.loop && !patch.length) throw SourceError(last, "a looping effect needs a length");
  // Without a loudness line the field stays empty, and buildClip picks the default for a loop or a
  // one-shot.
  if (loudness) {
    // A loop that named no measure switches from the momentary default to integrated, wherever its
    // "loop" line stood. A measure that was written out is kept, even for a loop.
    if (loudnessLine < 0 && patch.loop) loudness->measure = LoudnessMeasure::Integrated;
    patch.loudness = loudness;
  }
  return patch;
}

}  // namespace audiogen
