/*
 * Turns the words of a loudness line into a target, throwing SourceError with the line's number
 * when the value is absent or out of range, or the measure is unknown.
 */
#include "LoudnessTarget.h"

#include "SourceError.h"

namespace audiogen {

LoudnessTarget parseLoudnessTarget(const SourceLine& line, LoudnessMeasure fallback) {
  if (line.words.empty()) throw SourceError(line.number, "loudness needs a target in LUFS, such as -20");
  LoudnessTarget target;
  target.lufs = parseNumber(line.words[0], line.number, "loudness");
  if (target.lufs > -6.0 || target.lufs < -60.0) throw SourceError(line.number, "loudness must be -60 to -6 LUFS");
  // Options start at word 1, because word 0 is the target itself.
  Options options(line.words, 1, line.number);
  // The caller's fallback is passed as text, so a default goes through the same check as a written
  // measure.
  std::string measure = options.text("measure", fallback == LoudnessMeasure::Integrated ? "integrated" : "momentary");
  options.finish();
  if (measure == "integrated")
    target.measure = LoudnessMeasure::Integrated;
  else if (measure == "momentary")
    target.measure = LoudnessMeasure::Momentary;
  else
    throw SourceError(line.number, "measure must be integrated or momentary, not \"" + measure + "\"");
  return target;
}

}  // namespace audiogen
