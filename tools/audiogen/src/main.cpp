// audiogen: turns the game's text sources of music (.score) and sound effects
// (.sfx) into Ogg Vorbis files at build time.

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "ClipBuilder.h"
#include "SourceError.h"

namespace {

// Returns the exit status for a bad command line, 2, so that main can pass it straight on; a
// failed build gives 1.
int usage() {
  std::cerr << "usage: audiogen SOURCE OUTPUT.ogg [--soundfont FILE.sf2] [--midi FILE.mid]\n"
               "  SOURCE is a .score (music, rendered with FluidSynth) or a .sfx (synthesised effect)\n";
  return 2;
}

}  // namespace

// Sorts the arguments into one request, builds the clip and prints a one-line report. Options may
// stand before, between or after the two paths.
int main(int argc, char** argv) {
  audiogen::ClipRequest request;
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // An option in last place has no value, so it fails this test and, starting with "--", both
    // path tests too, and ends in usage().
    if ((arg == "--soundfont" || arg == "--midi") && i + 1 < argc) {
      (arg == "--soundfont" ? request.soundfont : request.midi) = argv[++i];
    } else if (!arg.starts_with("--") && positional == 0) {
      request.source = arg;
      ++positional;
    } else if (!arg.starts_with("--") && positional == 1) {
      request.output = arg;
      ++positional;
    } else {
      return usage();
    }
  }
  // Catches too few paths; a third one has already reached usage() in the loop.
  if (positional != 2) return usage();
  try {
    audiogen::ClipReport report = audiogen::buildClip(request);
    char line[256];
    // snprintf cuts the report to fit the buffer, so a very long clip name shortens the line
    // instead of overrunning it.
    std::snprintf(line, sizeof line,
                  "audiogen: %-22s %7.2f s  %6.1f LUFS (%s, target %.1f, rendered %.1f)  peak %5.1f dBFS",
                  report.name.c_str(), report.seconds, report.loudness,
                  report.target.measure == audiogen::LoudnessMeasure::Integrated ? "integrated" : "momentary max",
                  report.target.lufs, report.raw_loudness, report.peak_db);
    std::cout << line << '\n';
  } catch (const audiogen::SourceError& error) {
    // Compiler-style, so editors and IDEs jump to the line.
    std::cerr << request.source << ':' << error.line() << ": error: " << error.message() << '\n';
    return 1;
  } catch (const std::exception& error) {
    // Errors without a source line end up here, so only the program's name can be put in front.
    std::cerr << "audiogen: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
