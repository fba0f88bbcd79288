/*
 * Turns score text into a Score in one pass over its lines, followed by a step that settles the
 * playing order. Header lines change settings or declare instruments and phrases; a section line
 * hands the walk to readSection until its "end". Each part goes through readPhrase, which picks
 * the reader for its mode and gets back notes in beats. Order matters: instruments come before the
 * parts that use them, phrases before the sections that play them, and a meter applies only to
 * what is read after it. Problems found here are thrown as SourceError with their line number.
 */
#include "ScoreParser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "LoudnessTarget.h"
#include "Pitch.h"
#include "SourceError.h"
#include "SourceLines.h"
#include "Voicing.h"

namespace audiogen {

namespace {

// Slack for sums of fractions such as 1/3, which binary floating point cannot hold exactly.
constexpr double kEpsilon = 1e-6;

// Rounds to the nearest whole number, so 3.9999999 passes just as 4.0000001 does.
bool isWhole(double value) { return std::abs(value - std::round(value)) < kEpsilon; }

// Rounds to thousandths first, so a message shows 2.667 rather than a long fraction.
std::string formatBeats(double beats) { return formatNumber(std::round(beats * 1000.0) / 1000.0); }

// General MIDI percussion keys by grid letter.
const std::map<char, int>& drumLetters() {
  static const std::map<char, int> kLetters = {
      {'k', 36}, {'K', 35}, {'s', 38}, {'e', 40}, {'x', 37}, {'l', 39}, {'h', 42}, {'p', 44}, {'o', 46}, {'c', 49},
      {'r', 51}, {'b', 53}, {'t', 45}, {'m', 47}, {'T', 50}, {'w', 54}, {'a', 69}, {'z', 70}, {'q', 75}, {'n', 63},
      {'N', 64}, {'B', 60}, {'C', 56}, {'v', 81}, {'u', 80}, {'i', 76}, {'I', 77}, {'f', 55},
  };
  return kLetters;
}

// A written token split into what it plays, how long and how loud.
struct Token {
  std::string body;
  // When absent, the length of the token before it carries on.
  std::optional<double> length;
  // When absent, the part's own "vel" option applies.
  std::optional<int> velocity;
};

// Peels the token from its right end: "C4+E4:1/2@100" gives velocity 100, then length 1/2, then
// the body "C4+E4". The velocity must therefore come last; in "C4@100:2" the text "100:2" would be
// read as the velocity.
Token splitToken(const std::string& word, int line) {
  Token token;
  std::string rest = word;
  if (size_t at = rest.rfind('@'); at != std::string::npos) {
    token.velocity = parseInteger(rest.substr(at + 1), line, "velocity");
    if (*token.velocity < 1 || *token.velocity > 127) {
      throw SourceError(line, "velocity must be 1 to 127 in \"" + word + "\"");
    }
    rest = rest.substr(0, at);
  }
  if (size_t colon = rest.find(':'); colon != std::string::npos) {
    token.length = parseFraction(rest.substr(colon + 1), line, "duration");
    if (*token.length <= 0.0) throw SourceError(line, "duration must be positive in \"" + word + "\"");
    rest = rest.substr(0, colon);
  }
  token.body = rest;
  // Catches tokens such as ":2" or "@90", which have a length or a velocity but no note.
  if (token.body.empty()) throw SourceError(line, "nothing to play in \"" + word + "\"");
  return token;
}

// A leading digit decides for a key number, which cannot clash with note names since those start
// with a letter. "60" and "C4" give the same key; "-1" is taken as a name and refused.
int parseKey(const std::string& text, int line) {
  if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0]))) {
    int key = parseInteger(text, line, "key");
    if (key < 0 || key > 127) throw SourceError(line, "key " + text + " is outside 0 to 127");
    return key;
  }
  auto key = parseNoteName(text);
  if (!key) throw SourceError(line, "\"" + text + "\" is not a note (write C4, F#3, Bb2 or a key number)");
  return *key;
}

// Holds the state of one parse. It serves a single run, because run moves the finished score out
// of it.
class Parser {
 public:
  explicit Parser(std::string_view text) : lines_(splitSourceLines(text)) {}

  Score run() {
    // The index is a member because readSection advances it too. It returns with the index on the
    // "end" line, which the increment here then steps over.
    for (index_ = 0; index_ < lines_.size(); ++index_) {
      const SourceLine& line = lines_[index_];
      if (line.keyword == "section") {
        readSection();
      } else {
        readHeader(line);
      }
    }
    if (score_.sections.empty()) throw SourceError(lastLine(), "the score has no section");
    if (form_line_) {
      resolveForm(*form_line_);
    } else {
      // Without a form the sections play once each, in the order written.
      for (size_t i = 0; i < score_.sections.size(); ++i) score_.form.push_back(i);
    }
    // The explicit move is needed because a member, unlike a local variable, is not moved from
    // automatically on return.
    return std::move(score_);
  }

 private:
  int lastLine() const { return lines_.empty() ? 1 : lines_.back().number; }

  void expectWords(const SourceLine& line, size_t count) {
    if (line.words.size() != count) {
      throw SourceError(
          line.number, "\"" + line.keyword + "\" takes " + std::to_string(count) + (count == 1 ? " value" : " values"));
    }
  }

  // Applies one line from outside the sections. A repeated setting overwrites the earlier one,
  // while a second form, or a second instrument or phrase of the same name, is refused. Instrument
  // names are tested after the directives, and only to give a clearer message for a part that
  // stands outside a section.
  void readHeader(const SourceLine& line) {
    const std::string& key = line.keyword;
    if (key == "title") {
      std::string title;
      for (const auto& word : line.words) title += (title.empty() ? "" : " ") + word;
      score_.title = title;
    } else if (key == "tempo") {
      expectWords(line, 1);
      score_.tempo = parseNumber(line.words[0], line.number, "tempo");
      if (score_.tempo < 20.0 || score_.tempo > 300.0) throw SourceError(line.number, "tempo must be 20 to 300");
    } else if (key == "meter") {
      expectWords(line, 1);
      score_.meter = parseInteger(line.words[0], line.number, "meter");
      if (score_.meter < 1 || score_.meter > 16) throw SourceError(line.number, "meter must be 1 to 16 beats");
    } else if (key == "swing") {
      Options options(line.words, 0, line.number);
      score_.swing_ratio = options.number("ratio", 0.5);
      score_.swing_unit = options.fraction("unit", 0.5);
      options.finish();
      if (score_.swing_ratio < 0.5 || score_.swing_ratio > 0.8) {
        throw SourceError(line.number, "swing ratio must be 0.5 (straight) to 0.8");
      }
      if (score_.swing_unit <= 0.0) throw SourceError(line.number, "swing unit must be positive");
    } else if (key == "humanize") {
      Options options(line.words, 0, line.number);
      score_.humanize_seconds = options.number("time", 0.0);
      score_.humanize_velocity = options.integer("velocity", 0);
      options.finish();
    } else if (key == "seed") {
      expectWords(line, 1);
      // The seed is optional in the score, so a written 0 stays distinct from no seed at all.
      score_.seed = static_cast<uint64_t>(parseInteger(line.words[0], line.number, "seed"));
    } else if (key == "tail") {
      expectWords(line, 1);
      score_.tail = parseNumber(line.words[0], line.number, "tail");
      if (score_.tail < 0.0) throw SourceError(line.number, "tail cannot be negative");
    } else if (key == "loudness") {
      score_.loudness = parseLoudnessTarget(line, LoudnessMeasure::Integrated);
    } else if (key == "fade") {
      Options options(line.words, 0, line.number);
      // An omitted option goes back to 0 here, even if an earlier fade line had set it.
      score_.fade_in = options.number("in", 0.0);
      score_.fade_out = options.number("out", 0.0);
      options.finish();
    } else if (key == "lofi") {
      Options options(line.words, 0, line.number);
      score_.lofi.lowpass_hz = options.number("lowpass", 0.0);
      score_.lofi.wobble_ms = options.number("wobble", 0.0);
      score_.lofi.crackle_db = options.number("crackle", 0.0);
      options.finish();
      if (score_.lofi.crackle_db > 0.0)
        throw SourceError(line.number, "crackle is a level below the music, in negative dB");
    } else if (key == "reverb") {
      Options options(line.words, 0, line.number);
      // The current values serve as defaults, so a second reverb line changes only what it names.
      score_.reverb.room = options.number("room", score_.reverb.room);
      score_.reverb.damp = options.number("damp", score_.reverb.damp);
      score_.reverb.width = options.number("width", score_.reverb.width);
      score_.reverb.level = options.number("level", score_.reverb.level);
      options.finish();
    } else if (key == "instrument" || key == "drums") {
      readInstrument(line);
    } else if (key == "form") {
      readForm(line);
    } else if (key == "phrase") {
      readNamedPhrase(line);
    } else if (key == "end") {
      throw SourceError(line.number, "\"end\" without a section");
    } else if (findInstrument(key)) {
      throw SourceError(line.number, "a part for \"" + key + "\" must be inside a section");
    } else {
      throw SourceError(line.number, "unknown directive \"" + key + "\"");
    }
  }

  // Reads an instrument or drums line, checks its ranges and gives it a MIDI channel. The part is
  // appended only after all checks pass, and its position in the list is the index that phrases
  // keep, so the list must not be reordered.
  void readInstrument(const SourceLine& line) {
    if (line.words.empty()) throw SourceError(line.number, "\"" + line.keyword + "\" needs a name");
    InstrumentPart part;
    part.name = line.words[0];
    part.line = line.number;
    part.drums = line.keyword == "drums";
    if (findInstrument(part.name)) throw SourceError(line.number, "instrument \"" + part.name + "\" is declared twice");
    Options options(line.words, 1, line.number);
    if (part.drums) {
      part.program = options.integer("kit", 0);
    } else {
      // A melodic instrument must name its program, whereas drums fall back to kit 0 and keep bank
      // 0.
      if (!options.has("program"))
        throw SourceError(line.number, "instrument \"" + part.name + "\" needs program=N (General MIDI 0-127)");
      part.program = options.integer("program", 0);
      part.bank = options.integer("bank", 0);
    }
    part.volume = options.integer("volume", part.volume);
    part.pan = options.integer("pan", part.pan);
    part.reverb = options.integer("reverb", part.reverb);
    part.chorus = options.integer("chorus", part.chorus);
    options.finish();
    auto check = [&](int value, int low, int high, const char* what) {
      if (value < low || value > high) {
        throw SourceError(line.number,
                          std::string(what) + " must be " + std::to_string(low) + " to " + std::to_string(high));
      }
    };
    check(part.program, 0, 127, part.drums ? "kit" : "program");
    check(part.bank, 0, 127, "bank");
    check(part.volume, 0, 127, "volume");
    check(part.pan, -64, 63, "pan");
    check(part.reverb, 0, 127, "reverb");
    check(part.chorus, 0, 127, "chorus");
    if (part.drums) {
      for (const auto& other : score_.instruments) {
        if (other.drums)
          throw SourceError(line.number,
                            "only one drums part fits the percussion channel (\"" + other.name + "\" is one)");
      }
      part.channel = 9;
    } else {
      int melodic = 0;
      // Counts melodic parts only, so where the drums line stands does not shift the other
      // channels.
      for (const auto& other : score_.instruments) melodic += other.drums ? 0 : 1;
      if (melodic >= 15) throw SourceError(line.number, "at most 15 melodic instruments fit the MIDI channels");
      // Skips the percussion channel: the first nine melodic parts get channels 0 to 8, the tenth
      // gets 10 and the fifteenth gets 15.
      part.channel = melodic < 9 ? melodic : melodic + 1;
    }
    score_.instruments.push_back(part);
  }

  // The form may come before or after the sections it names, so it is
  // resolved once the whole score is read.
  void readForm(const SourceLine& line) {
    if (form_line_)
      throw SourceError(line.number,
                        "the form is given twice (first on line " + std::to_string(form_line_->number) + ")");
    if (line.words.empty()) throw SourceError(line.number, "the form names no section");
    form_line_ = line;
  }

  // Expands the form into section indices: with sections A and B, "A*2 B" becomes 0, 0, 1. A name
  // without a star plays once.
  void resolveForm(const SourceLine& line) {
    for (const auto& word : line.words) {
      std::string name = word;
      int times = 1;
      if (size_t star = word.find('*'); star != std::string::npos) {
        name = word.substr(0, star);
        times = parseInteger(word.substr(star + 1), line.number, "repeat count");
        if (times < 1) throw SourceError(line.number, "repeat count must be at least 1 in \"" + word + "\"");
      }
      auto section = findSection(name);
      if (!section) throw SourceError(line.number, "the form names an unknown section \"" + name + "\"");
      for (int i = 0; i < times; ++i) score_.form.push_back(*section);
    }
  }

  // Reads from the section line at index_ to its "end" and stores the section if all its parts
  // fit. The section is added last, so a score never holds one that is unclosed, empty or uneven.
  void readSection() {
    const SourceLine& head = lines_[index_];
    if (head.words.empty()) throw SourceError(head.number, "a section needs a name");
    Section section;
    section.name = head.words[0];
    section.line = head.number;
    if (findSection(section.name)) throw SourceError(head.number, "section \"" + section.name + "\" is defined twice");
    Options options(head.words, 1, head.number);
    // 0 stands for no bars option, in which case the longest part sets the length.
    int bars = options.integer("bars", 0);
    options.finish();
    if (options.has("bars") && bars < 1) throw SourceError(head.number, "bars must be at least 1");
    bool closed = false;
    for (++index_; index_ < lines_.size(); ++index_) {
      const SourceLine& line = lines_[index_];
      if (line.keyword == "end") {
        if (!line.words.empty()) throw SourceError(line.number, "\"end\" takes no values");
        closed = true;
        break;
      }
      if (line.keyword == "section")
        throw SourceError(line.number, "section \"" + section.name + "\" (line " + std::to_string(head.number) +
                                           ") is not closed with \"end\"");
      // Both branches return a finished phrase, so the length checks below treat played and
      // written parts alike.
      section.phrases.push_back(line.keyword == "play" ? playPhrase(line) : readPhrase(line));
    }
    if (!closed) throw SourceError(head.number, "section \"" + section.name + "\" is not closed with \"end\"");
    if (section.phrases.empty()) throw SourceError(head.number, "section \"" + section.name + "\" is empty");
    double longest = 0.0;
    for (const auto& phrase : section.phrases) longest = std::max(longest, phrase.length);
    // Four bars at meter 3 make 12 beats. The meter is the one in force now; a later meter line
    // does not change this length.
    section.length = bars > 0 ? bars * score_.meter : longest;
    for (const auto& phrase : section.phrases) {
      if (phrase.length > section.length + kEpsilon) {
        throw SourceError(phrase.line, "this part lasts " + formatBeats(phrase.length) +
                                           " beats, longer than its section's " + formatBeats(section.length));
      }
      // A part of 4 beats fits a section of 16 four times, but one of 6 would fit 2.667 times and
      // is refused. The divisor is above zero because readPhrase rejects parts that last no time.
      if (!isWhole(section.length / phrase.length)) {
        throw SourceError(phrase.line, "this part lasts " + formatBeats(phrase.length) +
                                           " beats and cannot repeat evenly through its section's " +
                                           formatBeats(section.length));
      }
    }
    score_.sections.push_back(std::move(section));
  }

  // "phrase NAME INSTRUMENT MODE [options] : notes" keeps a part to play in
  // several sections.
  void readNamedPhrase(const SourceLine& line) {
    if (line.words.size() < 2)
      throw SourceError(line.number, "expected \"phrase NAME INSTRUMENT MODE [options] : notes\"");
    const std::string& name = line.words[0];
    if (named_.count(name)) throw SourceError(line.number, "phrase \"" + name + "\" is defined twice");
    // Builds the line as it would look inside a section, so readPhrase can serve both. "phrase
    // riff bass notes : C2" becomes keyword "bass" with the words "notes : C2".
    SourceLine part;
    part.number = line.number;
    part.keyword = line.words[1];
    part.words.assign(line.words.begin() + 2, line.words.end());
    named_[name] = readPhrase(part);
  }

  // "play NAME [on=INSTRUMENT] [transpose=N]" inside a section.
  Phrase playPhrase(const SourceLine& line) {
    if (line.words.empty()) throw SourceError(line.number, "play needs the name of a phrase");
    // Only phrases defined further up are in the map, so a phrase must be written before the
    // section that plays it.
    auto it = named_.find(line.words[0]);
    if (it == named_.end())
      throw SourceError(line.number,
                        "unknown phrase \"" + line.words[0] + "\" (define it with \"phrase\" before the section)");
    // Works on a copy, so moving or transposing it leaves the stored phrase as it was for the next
    // play line.
    Phrase phrase = it->second;
    // Points later length errors at the play line, since it is this section that the phrase does
    // not fit.
    phrase.line = line.number;
    Options options(line.words, 1, line.number);
    if (options.has("on")) {
      std::string name = options.text("on", "");
      auto instrument = findInstrument(name);
      if (!instrument) throw SourceError(line.number, "unknown instrument \"" + name + "\"");
      // Drum keys select sounds rather than pitches, so the two kinds of part cannot trade notes.
      if (score_.instruments[*instrument].drums != score_.instruments[phrase.instrument].drums) {
        throw SourceError(line.number, "a drum phrase cannot move to a melodic instrument, nor the other way");
      }
      phrase.instrument = *instrument;
    }
    int transpose = options.integer("transpose", 0);
    options.finish();
    for (auto& note : phrase.notes) {
      // This comes on top of any transpose the phrase itself was written with, as its keys already
      // include that one.
      note.key += transpose;
      if (note.key < 0 || note.key > 127) throw SourceError(line.number, "the transposed phrase leaves the keyboard");
    }
    return phrase;
  }

  // Splits a part at its first separator into mode and options on one side and tokens on the
  // other, then lets the reader for the mode fill in the notes and the length. The line's keyword
  // names the instrument.
  Phrase readPhrase(const SourceLine& line) {
    auto instrument = findInstrument(line.keyword);
    if (!instrument) throw SourceError(line.number, "unknown instrument \"" + line.keyword + "\"");
    // The words before the separator ':' are the mode and its options.
    size_t separator = line.words.size();
    std::vector<std::string> head;
    for (size_t i = 0; i < line.words.size(); ++i) {
      const std::string& word = line.words[i];
      if (word == ":") {
        separator = i;
        break;
      }
      // The colon may also be glued to the last word, so "notes gate=0.5:" works like "notes
      // gate=0.5 :". The search stops at the first one, which leaves duration colons such as
      // "C4:2" among the notes untouched.
      if (word.back() == ':') {
        head.push_back(word.substr(0, word.size() - 1));
        separator = i;
        break;
      }
      head.push_back(word);
    }
    if (separator == line.words.size())
      throw SourceError(line.number,
                        "expected \"" + line.keyword + " MODE [options] : notes\" with a ':' before the notes");
    if (head.empty()) throw SourceError(line.number, "the part needs a mode: notes, chords, arp or grid");
    // Starts one word past the separator, whether that was a lone ':' or the end of a word.
    std::vector<std::string> body(line.words.begin() + static_cast<long>(separator) + 1, line.words.end());
    if (body.empty()) throw SourceError(line.number, "the part has nothing after ':'");
    Phrase phrase;
    phrase.line = line.number;
    phrase.instrument = *instrument;
    const std::string& mode = head[0];
    Options options(head, 1, line.number);
    if (mode == "notes") {
      readNotes(phrase, body, options);
    } else if (mode == "chords" || mode == "arp") {
      readChords(phrase, body, options, mode == "arp");
    } else if (mode == "grid") {
      if (!score_.instruments[*instrument].drums)
        throw SourceError(line.number, "grid parts are for drums; \"" + line.keyword + "\" is melodic");
      readGrid(phrase, body, options);
    } else {
      throw SourceError(line.number, "unknown mode \"" + mode + "\" (notes, chords, arp or grid)");
    }
    // Comes after the mode's reader because each reader asks for its own options.
    options.finish();
    if (phrase.length <= 0.0) throw SourceError(line.number, "the part lasts no time");
    return phrase;
  }

  // Checks that a bar line falls on a whole number of bars from the start of the phrase. At meter
  // 4 a line at beat 7 is 1.75 bars in, so the message says 3 beats of bar 2. A bar line at beat
  // 0, or a missing one, is accepted.
  void checkBar(double position, int line) const {
    double bars = position / score_.meter;
    if (!isWhole(bars)) {
      // The slack keeps a position just under a bar boundary from being counted in the bar before.
      int bar = static_cast<int>(std::floor(bars + kEpsilon)) + 1;
      double inBar = position - (bar - 1) * score_.meter;
      throw SourceError(line, "bar line after " + formatBeats(inBar) + " beats of bar " + std::to_string(bar) +
                                  ", a bar has " + std::to_string(score_.meter));
    }
  }

  // Walks the tokens with a running position in beats. The written length carries over from token
  // to token, so in "C4:2 D4" both notes take 2 beats; rests can set it as well.
  void readNotes(Phrase& phrase, const std::vector<std::string>& body, Options& options) {
    int velocity = options.integer("vel", 90);
    int transpose = options.integer("transpose", 0);
    double gate = options.number("gate", 0.95);
    double length = 1.0;
    double position = 0.0;
    // The keys '%' repeats. A rest does not clear them, so '%' can reach back across one.
    std::vector<int> previous;
    for (const auto& word : body) {
      if (word == "|") {
        checkBar(position, phrase.line);
        continue;
      }
      Token token = splitToken(word, phrase.line);
      if (token.length) length = *token.length;
      std::vector<int> keys;
      if (token.body == "r") {
        // No keys means no notes, but the position below still moves on.
        keys.clear();
      } else if (token.body == "%") {
        if (previous.empty()) throw SourceError(phrase.line, "'%' repeats the previous note, but there is none");
        // These keys are already transposed. Length and velocity are not repeated from the earlier
        // token's '@' but follow the usual rules.
        keys = previous;
      } else {
        std::string text = token.body;
        size_t start = 0;
        // Splits "C4+E4+G4" into its keys. The bound includes the end of the text, so a trailing
        // '+' yields an empty key, which parseKey refuses.
        while (start <= text.size()) {
          size_t plus = text.find('+', start);
          std::string part = text.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
          int key = parseKey(part, phrase.line) + transpose;
          if (key < 0 || key > 127) throw SourceError(phrase.line, "\"" + word + "\" transposed leaves the keyboard");
          keys.push_back(key);
          if (plus == std::string::npos) break;
          start = plus + 1;
        }
        previous = keys;
      }
      for (int key : keys) {
        // The gate shortens only the sound: a 2-beat note at 0.95 sounds for 1.9 beats, and the
        // next one still starts 2 beats later.
        phrase.notes.push_back({position, length * gate, key, token.velocity.value_or(velocity), 0.0});
      }
      position += length;
    }
    phrase.length = position;
  }

  // Reads chord symbols and writes each as a block of notes or, for an arpeggio, as a run over its
  // keys. Lengths, rests and '%' work as in readNotes, except that '%' repeats the chord symbol
  // and has it voiced again.
  void readChords(Phrase& phrase, const std::vector<std::string>& body, Options& options, bool arpeggio) {
    int velocity = options.integer("vel", 80);
    std::string aroundText = options.text("around", "G4");
    auto around = parseNoteName(aroundText);
    if (!around) throw SourceError(phrase.line, "around must be a note such as G4, not \"" + aroundText + "\"");
    bool root = options.flag("root", true);
    double strum = options.number("strum", 0.0);
    double gate = options.number("gate", arpeggio ? 1.0 : 0.97);
    // The arpeggio options are asked for only in that mode; block chords use fixed values instead.
    double rate = arpeggio ? options.fraction("rate", 0.5) : 0.0;
    std::string pattern = arpeggio ? options.text("pattern", "up") : "up";
    bool hold = arpeggio ? options.flag("hold", false) : false;
    if (arpeggio && rate <= 0.0) throw SourceError(phrase.line, "rate must be positive");
    if (pattern != "up" && pattern != "down" && pattern != "updown") {
      throw SourceError(phrase.line, "pattern must be up, down or updown, not \"" + pattern + "\"");
    }
    // One voicer is used for the whole part and is given the chords in playing order.
    Voicer voicer(*around, root);
    double length = 1.0;
    double position = 0.0;
    std::optional<ChordShape> previous;
    for (const auto& word : body) {
      if (word == "|") {
        checkBar(position, phrase.line);
        continue;
      }
      Token token = splitToken(word, phrase.line);
      if (token.length) length = *token.length;
      int vel = token.velocity.value_or(velocity);
      if (token.body != "r") {
        ChordShape chord;
        if (token.body == "%") {
          if (!previous) throw SourceError(phrase.line, "'%' repeats the previous chord, but there is none");
          chord = *previous;
        } else {
          auto parsed = parseChordSymbol(token.body);
          if (!parsed)
            throw SourceError(phrase.line,
                              "\"" + token.body + "\" is not a chord symbol (such as C, Am7, Fmaj9, G13, Dm7/G)");
          chord = *parsed;
          previous = chord;
        }
        std::vector<int> keys = voicer.voice(chord);
        if (!arpeggio) {
          for (size_t i = 0; i < keys.size(); ++i) {
            // The strum delay grows by key, in seconds: at 0.02 four keys start 0, 0.02, 0.04 and
            // 0.06 late. It is kept apart from the start, which is in beats.
            phrase.notes.push_back({position, length * gate, keys[i], vel, strum * static_cast<double>(i)});
          }
        } else {
          addArpeggio(phrase, keys, position, length, rate, gate, pattern, hold, vel);
        }
      }
      position += length;
    }
    phrase.length = position;
  }

  // Fills one chord's time with single notes, one per rate step, cycling through the keys in
  // pattern order. Each chord starts again at the first key of the pattern. The keys must not be
  // empty, since the step is taken modulo their number.
  static void addArpeggio(Phrase& phrase, const std::vector<int>& keys, double start, double length, double rate,
                          double gate, const std::string& pattern, bool hold, int velocity) {
    std::vector<int> order = keys;
    if (pattern == "down") std::reverse(order.begin(), order.end());
    // Appends the inner keys backwards, so four keys run 0 1 2 3 2 1 and the outer ones are not
    // struck twice in a row. With two keys there is nothing to add, and it equals "up".
    if (pattern == "updown" && keys.size() > 2) {
      for (size_t i = keys.size() - 2; i > 0; --i) order.push_back(keys[i]);
    }
    size_t step = 0;
    // The slack stops an extra, almost empty note when summed steps fall just short of the length,
    // as three steps of 1/3 may do in one beat.
    for (double t = 0.0; t < length - kEpsilon; t += rate, ++step) {
      // Held notes all ring to the end of the chord. Others are cut there at the latest: with rate
      // 0.5, gate 1 and length 1.25, the third note lasts 0.25 beats.
      double end = hold ? length : std::min(t + rate * gate, length);
      phrase.notes.push_back({start + t, end - t, order[step % order.size()], velocity, 0.0});
    }
  }

  // Reads drum patterns one character per step, with spaces between words having no effect. At
  // step 0.25, "k-s-" puts key 36 at beat 0 and key 38 at 0.5 and lasts 1 beat. There are no
  // per-hit lengths or velocities; the whole grid shares one of each.
  void readGrid(Phrase& phrase, const std::vector<std::string>& body, Options& options) {
    int velocity = options.integer("vel", 90);
    double step = options.fraction("step", 0.25);
    if (step <= 0.0) throw SourceError(phrase.line, "step must be positive");
    const auto& letters = drumLetters();
    double position = 0.0;
    for (const auto& word : body) {
      for (char c : word) {
        if (c == '|') {
          checkBar(position, phrase.line);
          // A bar line takes no time, so it must not advance the position.
          continue;
        }
        if (c != '.' && c != '-') {
          auto it = letters.find(c);
          if (it == letters.end()) throw SourceError(phrase.line, std::string("unknown drum letter '") + c + "'");
          phrase.notes.push_back({position, step, it->second, velocity, 0.0});
        }
        position += step;
      }
    }
    phrase.length = position;
  }

  // Returns a position rather than a pointer, because the list may still grow and move its
  // elements.
  std::optional<size_t> findInstrument(const std::string& name) const {
    for (size_t i = 0; i < score_.instruments.size(); ++i) {
      if (score_.instruments[i].name == name) return i;
    }
    return std::nullopt;
  }

  // Finds only sections already closed and stored, so while one is being read its name matches
  // only an earlier section.
  std::optional<size_t> findSection(const std::string& name) const {
    for (size_t i = 0; i < score_.sections.size(); ++i) {
      if (score_.sections[i].name == name) return i;
    }
    return std::nullopt;
  }

  std::vector<SourceLine> lines_;
  size_t index_ = 0;
  Score score_;
  // A copy of the form line, kept until all sections are known; its presence also reveals a second
  // form.
  std::optional<SourceLine> form_line_;
  // Phrases by name, kept apart from the score; they reach it only as copies made by play lines.
  std::map<std::string, Phrase> named_;
};

}  // namespace

Score parseScore(std::string_view text) { return Parser(text).run(); }

}  // namespace audiogen
