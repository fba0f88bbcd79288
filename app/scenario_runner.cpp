/*
 * Plays a text script against the running application: the text becomes numbered lines of words,
 * `repeat` and `end` are paired, and the lines then run in order until one fails or quits.
 * RunLines handles the control words (`repeat`, `include`) itself, calling itself for loop bodies
 * and RunText for included scripts, and passes other commands to Execute, which checks their words
 * and hands them on. Commands act through the script model, scene lookups, or input injected into
 * a stepped frame. A failing command leaves its reason in `error`, which RunLines prints with
 * script name and line number; `quit_` and `include_depth_` are shared by nested runs.
 */
#include "app/scenario_runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "app/monkey.h"
#include "core/game_manager.h"
#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/field_value.h"
#include "engine/core/file_util.h"
#include "engine/core/platform.h"
#include "engine/core/script_hooks.h"
#include "engine/core/type_registry.h"

namespace gigsmith {
namespace {

// Words are rejoined with one space between them, so runs of blanks survive only inside quotes.
// When `first` is past the last word the result is empty, which is how `type PATH` on its own
// enters an empty text.
std::string JoinFrom(const std::vector<std::string>& words, std::size_t first) {
  std::string text;
  for (std::size_t i = first; i < words.size(); ++i) {
    if (i > first) text += ' ';
    text += words[i];
  }
  return text;
}

// Both limits count the command word itself, so `frames N` asks for 2 to 2.
bool NeedWords(const std::vector<std::string>& words, std::size_t min, std::size_t max, const char* usage,
               std::string& error) {
  if (words.size() < min || words.size() > max) {
    error = std::string("usage: ") + usage;
    return false;
  }
  return true;
}

// On failure `out` stays unset, so callers chain this with && or return at once before they read
// the number.
bool ParseNumber(const std::string& text, float& out, std::string& error) {
  auto v = engine::ParseFloat(text);
  if (!v) {
    error = "\"" + text + "\" is not a number";
    return false;
  }
  out = *v;
  return true;
}

// '*' matches any run of characters, everything else itself.
bool Matches(const std::string& pattern, const std::string& name) {
  // `star` is the index of the latest '*' in the pattern, and `resume` the place in the name up to
  // which that '*' has matched so far.
  std::size_t p = 0, n = 0, star = std::string::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (star != std::string::npos) {
      // On a mismatch the latest '*' takes one more character and matching restarts just after it.
      // With "*ab" and "aab", the 'b' first meets the second 'a'; the '*' then takes the first
      // 'a', and "ab" matches the rest.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up here, so anything left of the pattern besides trailing stars means no
  // match.
  return p == pattern.size();
}

// The files a path names, relative to the data folder; its last part may hold '*'.
std::vector<std::string> FilesMatching(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path full = fs::path(engine::Platform::PersistentDataPath()) / path;
  std::vector<std::string> found;
  std::error_code ec;
  // Only the last part of the path acts as a pattern; a '*' in a folder name is taken literally.
  const std::string pattern = full.filename().string();
  // The error_code forms keep a missing folder from throwing. It yields an empty list instead, so
  // `expect-file` finds the file absent there.
  for (fs::directory_iterator it(full.parent_path(), ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && Matches(pattern, it->path().filename().string()))
      found.push_back(it->path().string());
  // Directory iteration has no fixed order, so sorting makes the result repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

bool ExpectFile(const std::string& path, const std::string& state, std::string& error) {
  // The comma form stores the message and yields false in one return; the methods below use the
  // same idiom.
  if (state != "present" && state != "absent") return (error = "usage: expect-file PATH present|absent"), false;
  // With a '*' in the path, one match is enough for present, while absent needs no match at all.
  const bool present = !FilesMatching(path).empty();
  if (present == (state == "present")) return true;
  error = "file " + path + (present ? " is there" : " is not there");
  return false;
}

// Each text is found in a line of the file, each in a later line than the one before.
bool ExpectFileLines(const std::vector<std::string>& w, std::string& error) {
  // The words are the whole command: w[0] is its name, w[1] the path, and the texts to find start
  // at w[2].
  const std::vector<std::string> files = FilesMatching(w[1]);
  // A pattern that matches several files is refused just like one that matches none, since the
  // line order has meaning only within a single file.
  if (files.size() != 1) return (error = "expect-file-lines needs one file for " + w[1]), false;
  std::ifstream in(files[0]);
  std::string line;
  std::size_t next = 2;
  // `next` moves on at most once per line, so a line "a b" satisfies the text a but not also a
  // following b, which must come from a later line. Taking the earliest line for each text leaves
  // the most lines for the rest.
  while (next < w.size() && std::getline(in, line))
    if (line.find(w[next]) != std::string::npos) ++next;
  if (next == w.size()) return true;
  error = "no line of " + w[1] + " holds \"" + w[next] + "\" after the ones before it";
  return false;
}

// A model field compared with a value: `=` (numbers exactly, other values as texts), `>=`, `<=`.
struct FieldCondition {
  std::string key, op = "=", value;
  // Holds the number that `value` stands for, or nothing when it is plain text. ParseCondition
  // makes sure it is set for `>=` and `<=`, and Holds dereferences it there without a check.
  std::optional<double> target;

  std::string Wanted() const { return op == "=" ? value : op + " " + value; }
  // Whether it holds now; `now` gets the field's value, `error` says why it cannot be read.
  bool Holds(std::string& now, std::string& error) const {
    // The model is looked up on every call rather than kept, because a condition may be tested
    // again many frames later.
    engine::ScriptModel* model = engine::ScriptModel::Current();
    if (model == nullptr) return (error = "no game model"), false;
    if (!model->Get(key, now, error)) return false;
    const auto actual = engine::ParseDouble(now);
    // Numbers are compared as numbers when both sides parse, so 5 and 5.0 are equal; if either
    // side is not a number, the texts must match exactly.
    if (op == "=") return (actual && target) ? *actual == *target : now == value;
    // A field that is not a number fails `>=` and `<=` without setting `error`, so a waiting
    // command keeps waiting instead of stopping.
    if (!actual) return false;
    return op == ">=" ? *actual >= *target : *actual <= *target;
  }
};

// KEY [=|>=|<=] VALUE
bool ParseCondition(const std::vector<std::string>& w, FieldCondition& condition, std::string& error) {
  // The operator may be left out: two words such as `gold 5` keep the default and mean `gold = 5`.
  // This relies on the caller passing a fresh condition.
  if (w.size() != 2 && w.size() != 3) return (error = "a condition is KEY [=|>=|<=] VALUE"), false;
  condition.key = w[0];
  if (w.size() == 3) condition.op = w[1];
  condition.value = w.back();
  if (condition.op != "=" && condition.op != ">=" && condition.op != "<=")
    return (error = "a condition compares with =, >= or <=, not \"" + condition.op + "\""), false;
  // Parsed once here, so the repeated tests in Holds convert just the field's current value.
  condition.target = engine::ParseDouble(condition.value);
  if (condition.op != "=" && !condition.target)
    return (error = condition.op + " needs a number, not \"" + condition.value + "\""), false;
  return true;
}

// Writes one line per object, indented two spaces per level, with its components in angle
// brackets, and then recurses into the children one level deeper. Inactive objects are listed too,
// with a mark.
void DumpObject(const engine::GameObject& object, int depth, std::ostream& out) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.name();
  if (!object.activeSelf()) out << " [inactive]";
  for (const auto& c : object.components()) {
    out << " <" << (c->type() ? c->type()->name : std::string("?"));
    if (auto* text = dynamic_cast<const engine::TextDisplay*>(c.get())) out << " \"" << text->DisplayedText() << "\"";
    const std::string extra = c->DebugText();
    if (!extra.empty()) out << " " << extra;
    out << ">";
  }
  out << '\n';
  for (const auto& child : object.children()) DumpObject(*child, depth + 1, out);
}

}  // namespace

// Walks the line once with two flags: `quoted` while inside double quotes and `in_word` once a
// word has begun. `in_word` is kept apart from `current` being empty so that "" counts as a word
// of its own. Quotes may join plain text: a"b c"d is the single word ab cd.
std::vector<std::string> ScenarioRunner::SplitWords(const std::string& line, std::string& error) {
  std::vector<std::string> words;
  std::string current;
  bool in_word = false, quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // Inside quotes a backslash escapes just a quote or another backslash; before any other
      // character it stays in the text, and outside quotes it is an ordinary character.
      if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        current += line[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        current += c;
      }
      continue;
    }
    // A '#' opens a comment only where a word could start, so a#b stays one word.
    if (c == '#' && !in_word) break;
    // Counting '\r' as a blank lets scripts with Windows line endings work, since getline leaves
    // that character at the end of the line.
    if (c == ' ' || c == '\t' || c == '\r') {
      if (in_word) words.push_back(std::exchange(current, {}));
      in_word = false;
      continue;
    }
    if (c == '"') {
      quoted = true;
      // Set at the opening quote, so that an empty pair of quotes still produces a word.
      in_word = true;
      continue;
    }
    current += c;
    in_word = true;
  }
  // The words gathered so far are returned even with an unclosed quote, so the caller has to look
  // at `error` before using them.
  if (quoted) error = "unclosed quote";
  if (in_word) words.push_back(current);
  return words;
}

// The path also serves as the source name, which RunLines uses both in messages and to find
// included files.
int ScenarioRunner::RunFile(const std::string& path) {
  auto text = engine::ReadWholeFile(path);
  if (!text) {
    out_ << path << ": cannot read the script\n";
    return 1;
  }
  return RunText(*text, path);
}

// Works in three passes: split the text into lines, pair the loops, then run. Included scripts
// come through here as well, so their loops must be closed within their own file.
int ScenarioRunner::RunText(const std::string& text, const std::string& source_name) {
  std::istringstream stream(text);
  std::vector<Line> lines;
  std::string raw;
  int number = 0;
  while (std::getline(stream, raw)) {
    // Blank and comment lines are counted although they are dropped below, so reported numbers
    // match the script as an editor shows it.
    ++number;
    Line line;
    line.number = number;
    line.text = raw;
    line.words = SplitWords(raw, line.error);
    // After this, a stored line without an error has at least one word, and the code that reads
    // words[0] depends on that.
    if (line.error.empty() && line.words.empty()) continue;
    lines.push_back(std::move(line));
  }
  // Pair each `repeat` with its `end`; an unpaired one fails the script before it runs.
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A line that did not split may have no words to look at; it stays in the list and fails when
    // the run reaches it.
    if (!lines[i].error.empty()) continue;
    const std::string& cmd = lines[i].words[0];
    if (cmd == "repeat") open.push_back(i);
    if (cmd != "end") continue;
    if (open.empty()) {
      out_ << source_name << ":" << lines[i].number << ": " << lines[i].text << "\n  failed: end without repeat\n";
      return 1;
    }
    lines[open.back()].block_end = static_cast<int>(i);
    open.pop_back();
  }
  if (!open.empty()) {
    const Line& line = lines[open.back()];
    out_ << source_name << ":" << line.number << ": " << line.text << "\n  failed: repeat without end\n";
    return 1;
  }
  // The outermost script clears the flag, so a runner that has already played a script with `quit`
  // can play another.
  if (include_depth_ == 0) quit_ = false;
  // RunLines returns false for a quit as well as for a failure; `quit_` tells them apart, and a
  // quit counts as a pass.
  return RunLines(lines, 0, lines.size(), source_name) || quit_ ? 0 : 1;
}

bool ScenarioRunner::RunLines(const std::vector<Line>& lines, std::size_t begin, std::size_t end,
                              const std::string& source_name) {
  for (std::size_t i = begin; i < end; ++i) {
    const Line& line = lines[i];
    // Starts as the line's splitting error. The steps below are skipped once it is set, so
    // words[0] is read just for lines that split, and the message is printed at one place near the
    // end of the loop.
    std::string error = line.error;
    if (error.empty() && line.words[0] == "repeat") {
      // repeat N [until KEY [=|>=|<=] VALUE]: the condition is checked before each round.
      const std::vector<std::string>& w = line.words;
      // A missing or unreadable count becomes -1 and is refused with the negative ones. A count of
      // 0 is valid and runs no round.
      const int count = w.size() >= 2 ? engine::ParseInt(w[1]).value_or(-1) : -1;
      Condition until;
      const bool has_until = w.size() > 2;
      if (count < 0 || (has_until && w[2] != "until" && w[2] != "until-object")) {
        error = "usage: repeat N [until KEY [=|>=|<=] VALUE | until-object PATH active|inactive] ... end";
      } else if (!has_until || MakeCondition(w[2] == "until-object", {w.begin() + 3, w.end()}, until, error)) {
        // RunText has set block_end for every `repeat` before any line runs.
        const auto body_end = static_cast<std::size_t>(line.block_end);
        std::string now;
        int round = 1;
        for (; round <= count; ++round) {
          // A condition that already holds ends the loop before the round starts. A condition that
          // cannot be read also breaks out, and the filled `error` then fails the line.
          if (has_until && (until.holds(now, error) || !error.empty())) break;
          if (RunLines(lines, i + 1, body_end, source_name)) continue;
          // The failing line has already been printed inside the body; each enclosing `repeat`
          // adds its round, which gives a trail from the inside outwards. A quit passes through
          // silently.
          if (!quit_)
            out_ << "  in round " << round << " of " << count << " of the repeat at line " << line.number << "\n";
          return false;
        }
        // The last round may have made the condition true, so it gets one more test once the
        // rounds are used up: with a count of 3 it is tested before rounds 1, 2 and 3 and again
        // here. The call also refreshes `now` for the message.
        if (error.empty() && has_until && round > count && !until.holds(now, error) && error.empty())
          error =
              until.subject + " is " + now + " after " + std::to_string(count) + " rounds, expected " + until.wanted;
        if (error.empty()) {
          // Moves to the matching `end`; the loop's own increment then steps past it.
          i = body_end;
          continue;
        }
      }
    }
    if (error.empty() && line.words[0] == "end") error = "usage: end (closes a repeat)";
    if (error.empty() && line.words[0] == "include") {
      // include FILE: its lines run here, FILE named relative to this script's folder.
      if (line.words.size() != 2) {
        // The file name has to be one word, so a name with blanks needs quotes.
        error = "usage: include FILE";
      } else if (include_depth_ >= kMaxIncludeDepth) {
        // The limit ends a script that includes itself, directly or in a circle. With the limit at
        // 8, eight includes may be nested and a ninth fails.
        error = "includes nested deeper than " + std::to_string(kMaxIncludeDepth);
      } else {
        // Including "../common.txt" from "tests/a/main.txt" gives "tests/common.txt". The result
        // becomes the new source name, so nested includes are resolved from their own folder.
        const std::string path =
            (std::filesystem::path(source_name).parent_path() / line.words[1]).lexically_normal().string();
        const auto text = engine::ReadWholeFile(path);
        if (!text) {
          error = "cannot read " + path;
        } else {
          // The depth must be raised during the call and lowered right after it, since RunText
          // takes depth 0 to mean the outermost script.
          ++include_depth_;
          // RunText also returns 0 when the included script quits, so `quit_` has to be checked
          // separately below.
          const bool passed = RunText(*text, path) == 0;
          --include_depth_;
          if (!passed) {
            out_ << "  included at " << source_name << ":" << line.number << "\n";
            return false;
          }
          if (quit_) return false;
          continue;
        }
      }
    }
    // The return value is not used: a command counts as failed when `error` is filled, so a method
    // that fails has to set a message.
    if (error.empty()) Execute(line.words, error, quit_);
    if (!error.empty()) {
      out_ << source_name << ":" << line.number << ": " << line.text << "\n  failed: " << error << "\n";
      return false;
    }
    // Returning false here makes enclosing repeats and including scripts stop as well.
    if (quit_) return false;
  }
  return true;
}

// Matches the command word, checks the number and form of its arguments, and calls the method that
// does the work; a few short commands are done in place. `w` must not be empty. Free texts at the
// end of a command are joined again with JoinFrom, so they need no quotes unless their blanks
// matter.
bool ScenarioRunner::Execute(const std::vector<std::string>& w, std::string& error, bool& quit) {
  const std::string& cmd = w[0];
  if (cmd == "frames") {
    if (!NeedWords(w, 2, 2, "frames N", error)) return false;
    auto n = engine::ParseInt(w[1]);
    if (!n || *n < 0) return (error = "frames needs a count of 0 or more"), false;
    return Frames(*n, error);
  }
  if (cmd == "advance") {
    if (!NeedWords(w, 2, 2, "advance SECONDS", error)) return false;
    auto s = engine::ParseDouble(w[1]);
    if (!s || *s < 0) return (error = "advance needs seconds of 0 or more"), false;
    return Advance(*s, error);
  }
  if (cmd == "wait-scene") {
    if (!NeedWords(w, 2, 3, "wait-scene NAME [SECONDS]", error)) return false;
    // Used when the script names no timeout. Unlike `advance`, a given timeout of 0 is refused.
    double timeout = 10.0;
    if (w.size() == 3) {
      auto s = engine::ParseDouble(w[2]);
      if (!s || *s <= 0) return (error = "wait-scene needs a timeout above 0"), false;
      timeout = *s;
    }
    return WaitScene(w[1], timeout, error);
  }
  if (cmd == "advance-until") {
    // Four words leave out the operator and five include it, counting the command and the seconds.
    if (!NeedWords(w, 4, 5, "advance-until KEY [=|>=|<=] VALUE SECONDS", error)) return false;
    return AdvanceUntil(w, error);
  }
  if (cmd == "advance-until-object") {
    if (!NeedWords(w, 4, 4, "advance-until-object PATH active|inactive SECONDS", error)) return false;
    return AdvanceUntil(w, error);
  }
  if (cmd == "expect-invariants") return NeedWords(w, 1, 1, "expect-invariants", error) && ExpectInvariants(error);
  if (cmd == "load-scene") {
    if (!NeedWords(w, 2, 2, "load-scene NAME", error)) return false;
    if (!app_.engine().scenes().LoadSceneNow(w[1])) return (error = "scene " + w[1] + " did not load"), false;
    return true;
  }
  if (cmd == "call") {
    if (w.size() < 3) return (error = "usage: call TARGET OPERATION [ARGS...]"), false;
    return Call(w, error);
  }
  if (cmd == "click") return NeedWords(w, 2, 2, "click PATH", error) && Click(w[1], error);
  if (cmd == "type") {
    if (w.size() < 2) return (error = "usage: type PATH TEXT"), false;
    return Type(w[1], JoinFrom(w, 2), error);
  }
  if (cmd == "tap") {
    float x, y;
    return NeedWords(w, 3, 3, "tap X Y", error) && ParseNumber(w[1], x, error) && ParseNumber(w[2], y, error) &&
           Tap(x, y, error);
  }
  if (cmd == "drag") {
    float c[4];
    if (!NeedWords(w, 5, 5, "drag X1 Y1 X2 Y2", error)) return false;
    for (int i = 0; i < 4; ++i)
      if (!ParseNumber(w[static_cast<std::size_t>(i) + 1], c[i], error)) return false;
    return Drag(c[0], c[1], c[2], c[3], error);
  }
  if (cmd == "wheel") {
    float dy;
    return NeedWords(w, 2, 2, "wheel DY", error) && ParseNumber(w[1], dy, error) && Wheel(dy, error);
  }
  if (cmd == "key") {
    if (w.size() < 2) return (error = "usage: key NAME [NAME...]"), false;
    return PressKeys({w.begin() + 1, w.end()}, error);
  }
  if (cmd == "wait-screen") {
    float width, height;
    return NeedWords(w, 3, 3, "wait-screen WIDTH HEIGHT", error) && ParseNumber(w[1], width, error) &&
           ParseNumber(w[2], height, error) && WaitScreen({width, height}, error);
  }
  if (cmd == "expect-option") {
    return NeedWords(w, 3, 3, "expect-option NAME VALUE", error) && ExpectOption(w[1], w[2], error);
  }
  if (cmd == "set") {
    if (w.size() < 3) return (error = "usage: set KEY VALUE"), false;
    return SetModel(w[1], JoinFrom(w, 2), error);
  }
  if (cmd == "expect") {
    if (w.size() < 3) return (error = "usage: expect KEY VALUE"), false;
    return ExpectModel(w[1], JoinFrom(w, 2), error);
  }
  if (cmd == "expect-object") {
    return NeedWords(w, 3, 3, "expect-object PATH active|inactive|interactable|not-interactable", error) &&
           ExpectObject(w[1], w[2], error);
  }
  if (cmd == "expect-text") {
    if (w.size() < 2) return (error = "usage: expect-text PATH TEXT"), false;
    return ExpectText(w[1], JoinFrom(w, 2), error);
  }
  if (cmd == "clock") {
    if (!NeedWords(w, 2, 2, "clock SECONDS", error)) return false;
    auto s = engine::ParseDouble(w[1]);
    if (!s) return (error = "clock needs seconds"), false;
    // Shifts the local clock without stepping a frame; a negative number is accepted too.
    engine::LocalClock::Advance(*s);
    return true;
  }
  if (cmd == "minimise" || cmd == "restore") {
    if (!NeedWords(w, 1, 1, cmd.c_str(), error)) return false;
    app_.SetMinimisedByScript(cmd == "minimise");
    return true;
  }
  if (cmd == "expect-file")
    return NeedWords(w, 3, 3, "expect-file PATH present|absent", error) && ExpectFile(w[1], w[2], error);
  if (cmd == "expect-file-lines") {
    if (w.size() < 3) return (error = "usage: expect-file-lines PATH TEXT..."), false;
    return ExpectFileLines(w, error);
  }
  if (cmd == "save") {
    engine::ScriptModel* model = engine::ScriptModel::Current();
    if (model == nullptr) return (error = "no game model to save"), false;
    model->Save();
    return true;
  }
  if (cmd == "dump") return NeedWords(w, 2, 2, "dump model|scene", error) && Dump(w[1], error);
  if (cmd == "screenshot") return NeedWords(w, 2, 2, "screenshot FILE", error) && Screenshot(w[1], error);
  if (cmd == "quit") {
    // Raises the flag and nothing more; RunLines sees it after this call and unwinds.
    quit = true;
    return true;
  }
  error = "unknown command \"" + cmd + "\"";
  return false;
}

// The one way frames pass in a scenario. `inject`, when given, is the callback through which a
// command puts input into that frame.
bool ScenarioRunner::StepFrame(const std::function<void(engine::Input&)>& inject) { return app_.Step(inject); }

bool ScenarioRunner::Frames(int count, std::string&) {
  for (int i = 0; i < count; ++i) StepFrame();
  return true;
}

bool ScenarioRunner::Advance(double seconds, std::string&) {
  // Frame time is single precision; count whole steps so long advances stay exact.
  const double step = app_.frame_step();
  // Rounds up, so at least the requested time passes: with a step of 0.25, 1.1 s takes 5 frames.
  // Taking off 1e-9 keeps a quotient such as 4.0000000001, caused by rounding, from costing an
  // extra frame.
  const long frames = static_cast<long>(std::ceil(seconds / step - 1e-9));
  for (long i = 0; i < frames; ++i) StepFrame();
  return true;
}

bool ScenarioRunner::WaitScene(const std::string& name, double timeout, std::string& error) {
  // Counts frame time, not real time, so the timeout does not depend on how fast the machine runs.
  double waited = 0.0;
  // Tested before the first step, so a scene that is already active costs no frame.
  while (app_.engine().scenes().activeSceneName() != name) {
    if (waited >= timeout) {
      error = "scene " + name + " not reached within " + std::to_string(timeout) +
              " s (active: " + app_.engine().scenes().activeSceneName() + ")";
      return false;
    }
    StepFrame();
    waited += app_.frame_step();
  }
  return true;
}

// Turns either kind of condition into the same shape, so `repeat` and the advance commands can
// wait without knowing which kind they have. `subject` and `wanted` serve the failure messages,
// and `holds` does the test.
bool ScenarioRunner::MakeCondition(bool object, const std::vector<std::string>& w, Condition& condition,
                                   std::string& error) {
  if (object) {
    if (w.size() != 2 || (w[1] != "active" && w[1] != "inactive"))
      return (error = "an object condition is PATH active|inactive"), false;
    condition.subject = w[0];
    condition.wanted = w[1];
    // Path and state are copied into the callback because the word list passed in is a temporary
    // that is gone before the first test. The object is looked up anew each time, as it may appear
    // or vanish between frames.
    condition.holds = [this, path = w[0], state = w[1]](std::string& now, std::string&) {
      engine::GameObject* found = app_.engine().scenes().Find(path);
      // An object that does not exist counts as inactive, so waiting for inactive also succeeds
      // once it is gone.
      now = found != nullptr && found->activeInHierarchy() ? "active" : "inactive";
      return now == state;
    };
    return true;
  }
  FieldCondition field;
  if (!ParseCondition(w, field, error)) return false;
  condition.subject = field.key;
  condition.wanted = field.Wanted();
  condition.holds = [field](std::string& now, std::string& problem) { return field.Holds(now, problem); };
  return true;
}

// The last word is the time and the words between it and the command are the condition:
// `advance-until gold >= 5 2` waits up to 2 s for gold to reach 5.
bool ScenarioRunner::AdvanceUntil(const std::vector<std::string>& w, std::string& error) {
  const auto seconds = engine::ParseDouble(w.back());
  if (!seconds || *seconds < 0) return (error = w[0] + " needs seconds of 0 or more"), false;
  Condition condition;
  if (!MakeCondition(w[0] == "advance-until-object", {w.begin() + 1, w.end() - 1}, condition, error)) return false;
  // Whole steps, as `advance` counts them: at most that much frame time passes.
  const long frames = static_cast<long>(std::floor(*seconds / app_.frame_step() + 1e-9));
  std::string now;
  // The condition is tested before the first frame and after each one, so a time of 0 still tests
  // it once.
  for (long i = 0; !condition.holds(now, error); ++i) {
    // `holds` also returns false when the value cannot be read, and that must stop the wait
    // instead of using up the time.
    if (!error.empty()) return false;
    if (i == frames) {
      error = condition.subject + " is " + now + " after " + w.back() + " s, expected " + condition.wanted;
      return false;
    }
    StepFrame();
  }
  return error.empty();
}

bool ScenarioRunner::ExpectInvariants(std::string& error) {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return (error = "no game manager"), false;
  const GameDatas& catalogue = manager->game_database;
  // -1 marks a catalogue that is not loaded, as distinct from a loaded one with 0 quests.
  const int quests = catalogue.loaded ? static_cast<int>(catalogue.QuestsDB.size()) : -1;
  // All broken rules go into one message, such as "broken: a; b". The prefix depends on `error`
  // being empty on entry.
  for (const std::string& line : BrokenInvariants(manager->game_data, quests))
    error += (error.empty() ? "broken: " : "; ") + line;
  return error.empty();
}

// The name GameManager is answered from the manager's own instance instead of a scene lookup. A
// null result comes with `error` filled, so callers can simply return false.
engine::GameObject* ScenarioRunner::FindObject(const std::string& path, std::string& error) {
  engine::GameObject* object = nullptr;
  if (path == "GameManager") {
    if (GameManager* manager = GameManager::Instance()) object = manager->gameObject();
  } else {
    object = app_.engine().scenes().Find(path);
  }
  if (object == nullptr) error = "no object at \"" + path + "\"";
  return object;
}

bool ScenarioRunner::Call(const std::vector<std::string>& w, std::string& error) {
  engine::GameObject* object = FindObject(w[1], error);
  if (object == nullptr) return false;
  engine::FoundOperation found = engine::FindOperation(*object, w[2], error);
  if (found.operation == nullptr) return false;
  // Execute has made sure of at least three words, so this range is valid and is empty when the
  // operation gets no arguments.
  std::vector<std::string> args(w.begin() + 3, w.end());
  return found.operation->invoke(*found.component, args, error);
}

// Presses the component directly, with no mouse position involved, whereas Tap sends real mouse
// input through the frame.
bool ScenarioRunner::Click(const std::string& path, std::string& error) {
  engine::GameObject* object = FindObject(path, error);
  if (object == nullptr) return false;
  if (!object->activeInHierarchy()) return (error = path + " is not active"), false;
  for (const auto& c : object->components()) {
    auto* clickable = dynamic_cast<engine::Clickable*>(c.get());
    // Disabled clickables are passed over; the first enabled one decides, and if it is not
    // interactable the command fails without trying another.
    if (clickable == nullptr || !c->enabled()) continue;
    if (!clickable->IsInteractable()) return (error = path + " is not interactable"), false;
    clickable->Click();
    // One frame passes so the game can react before the next command looks at the result.
    StepFrame();
    return true;
  }
  error = path + " has no button";
  return false;
}

// Hands the text to the first editable component on the object. No frame passes here, unlike in
// Click.
bool ScenarioRunner::Type(const std::string& path, const std::string& text, std::string& error) {
  engine::GameObject* object = FindObject(path, error);
  if (object == nullptr) return false;
  for (const auto& c : object->components()) {
    if (auto* field = dynamic_cast<engine::TextEditable*>(c.get())) {
      field->SetTextAsTyped(text);
      return true;
    }
  }
  error = path + " has no input field";
  return false;
}

// Press and release go into separate frames, so the game sees the button held in one and let go in
// the next.
bool ScenarioRunner::Tap(float x, float y, std::string&) {
  StepFrame([x, y](engine::Input& in) { in.PressMouse(0, {x, y}); });
  StepFrame([x, y](engine::Input& in) { in.ReleaseMouse(0, {x, y}); });
  return true;
}

// Takes 12 frames: one for the press, ten for the moves and one for the release. From x 0 to 100
// the moves land on 10, 20 and so on up to 100.
bool ScenarioRunner::Drag(float x1, float y1, float x2, float y2, std::string&) {
  constexpr int kSteps = 10;
  StepFrame([=](engine::Input& in) { in.PressMouse(0, {x1, y1}); });
  for (int i = 1; i <= kSteps; ++i) {
    // The cast comes before the division; with whole numbers the result would be 0 until the last
    // step. At the last step t is 1, so the pointer is at the release point before the button goes
    // up.
    const float t = static_cast<float>(i) / kSteps;
    StepFrame([=](engine::Input& in) { in.MoveMouse({engine::Lerp(x1, x2, t), engine::Lerp(y1, y2, t)}); });
  }
  StepFrame([=](engine::Input& in) { in.ReleaseMouse(0, {x2, y2}); });
  return true;
}

bool ScenarioRunner::PressKeys(const std::vector<std::string>& names, std::string& error) {
  std::vector<engine::Key> keys;
  // All names are resolved before any input is sent, so an unknown name cannot leave the other
  // keys held down.
  for (const std::string& name : names) {
    const auto key = engine::KeyFromName(name);
    if (!key) return (error = "no key named \"" + name + "\""), false;
    keys.push_back(*key);
  }
  // Down together in one frame, up in the next, as a quick press.
  StepFrame([&keys](engine::Input& in) {
    for (engine::Key key : keys) in.PressKey(key);
  });
  StepFrame([&keys](engine::Input& in) {
    for (engine::Key key : keys) in.ReleaseKey(key);
  });
  return true;
}

bool ScenarioRunner::WaitScreen(engine::Vec2 size, std::string& error) {
  // A window manager takes its time to resize a window: up to ten seconds of real frames.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!(app_.engine().screen_size() == size)) {
    if (std::chrono::steady_clock::now() > deadline) {
      const engine::Vec2 now = app_.engine().screen_size();
      error = "the screen stayed " + std::to_string(static_cast<int>(now.x)) + "x" +
              std::to_string(static_cast<int>(now.y));
      return false;
    }
    StepFrame({});
  }
  return true;
}

// Converts the option to text and compares it exactly, so the script must spell the value as
// std::to_string does; a floating-point value comes with six decimals, such as 1.500000.
bool ScenarioRunner::ExpectOption(const std::string& name, const std::string& expected, std::string& error) {
  const DesktopOptions& o = app_.desktop_options().options();
  std::string actual;
  if (name == "ui_scale") {
    actual = std::to_string(o.ui_scale);
  } else if (name == "fullscreen") {
    actual = o.fullscreen ? "true" : "false";
  } else if (name == "frame_cap") {
    actual = std::to_string(o.frame_cap);
  } else if (name == "music_volume") {
    actual = std::to_string(o.music_volume);
  } else if (name == "effects_volume") {
    actual = std::to_string(o.effects_volume);
  } else if (name.rfind("keys.", 0) == 0) {
    // Kept apart from `actual` so that an action without a key, which reads "none", differs from
    // an action that does not exist.
    bool found = false;
    for (const KeyActionInfo& info : KeyActions()) {
      // Skips the five characters of "keys." to get the action's id.
      if (name.substr(5) != info.id) continue;
      found = true;
      const auto key = o.KeyOf(info.action);
      actual = key ? engine::KeyName(*key) : "none";
    }
    if (!found) return (error = "no key action \"" + name.substr(5) + "\""), false;
  } else {
    return (error = "no option \"" + name + "\""), false;
  }
  if (actual != expected) return (error = name + " is " + actual + ", expected " + expected), false;
  return true;
}

bool ScenarioRunner::Wheel(float dy, std::string&) {
  StepFrame([dy](engine::Input& in) { in.Scroll(dy); });
  return true;
}

bool ScenarioRunner::SetModel(const std::string& key, const std::string& value, std::string& error) {
  engine::ScriptModel* model = engine::ScriptModel::Current();
  if (model == nullptr) return (error = "no game model"), false;
  return model->Set(key, value, error);
}

bool ScenarioRunner::ExpectModel(const std::string& key, const std::string& expected, std::string& error) {
  engine::ScriptModel* model = engine::ScriptModel::Current();
  if (model == nullptr) return (error = "no game model"), false;
  std::string actual;
  if (!model->Get(key, actual, error)) return false;
  const auto a = engine::ParseDouble(actual);
  const auto e = engine::ParseDouble(expected);
  // The same equality as the `=` of FieldCondition; the two have to change together, or `expect`
  // and `advance-until` would disagree about one value.
  const bool same = (a && e) ? *a == *e : actual == expected;
  if (!same) error = key + " is " + actual + ", expected " + expected;
  return same;
}

// Looks the object up in the scenes directly, without the special GameManager name that FindObject
// knows. A missing object satisfies inactive, but it fails both interactable and not-interactable.
bool ScenarioRunner::ExpectObject(const std::string& path, const std::string& state, std::string& error) {
  engine::GameObject* object = app_.engine().scenes().Find(path);
  const bool active = object != nullptr && object->activeInHierarchy();
  if (state == "active" || state == "inactive") {
    // When inactive is wanted and the object is active, this writes a message that the next line
    // replaces, so the order of the two matters.
    if (active != (state == "active")) error = path + (object ? " is inactive" : " does not exist");
    if (active && state == "inactive") error = path + " is active";
    return error.empty();
  }
  if (state != "interactable" && state != "not-interactable")
    return (error = "expect-object needs active, inactive, interactable or not-interactable"), false;
  if (object == nullptr) return (error = "no object at \"" + path + "\""), false;
  for (const auto& c : object->components()) {
    if (auto* clickable = dynamic_cast<engine::Clickable*>(c.get())) {
      // All three must be true, so a disabled component or one under an inactive parent counts as
      // not interactable. The first clickable decides even when it is disabled, unlike in Click.
      const bool interactable = active && c->enabled() && clickable->IsInteractable();
      if (interactable != (state == "interactable"))
        error = path + " is " + (interactable ? "" : "not ") + "interactable";
      return error.empty();
    }
  }
  return (error = path + " has no button"), false;
}

bool ScenarioRunner::ExpectText(const std::string& path, const std::string& text, std::string& error) {
  engine::GameObject* object = FindObject(path, error);
  if (object == nullptr) return false;
  const engine::TextDisplay* label = object->GetComponent<engine::TextDisplay>();
  // Falls back to a label among the children, so a script can name a button and check its caption.
  if (label == nullptr) label = object->GetComponentInChildren<engine::TextDisplay>(true);
  if (label == nullptr) return (error = path + " has no label"), false;
  const std::string shown = label->DisplayedText();
  if (shown != text) error = path + " shows \"" + shown + "\", expected \"" + text + "\"";
  return error.empty();
}

bool ScenarioRunner::Dump(const std::string& what, std::string& error) {
  if (what == "model") {
    engine::ScriptModel* model = engine::ScriptModel::Current();
    if (model == nullptr) return (error = "no game model"), false;
    out_ << model->DumpJson() << '\n';
    return true;
  }
  if (what == "scene") {
    // Lists the open scenes and then the persistent objects, which are held apart from them; roots
    // start at depth 1 to sit indented under their heading.
    auto& scenes = app_.engine().scenes();
    out_ << "scene " << scenes.activeSceneName() << '\n';
    for (const auto& scene : scenes.openScenes())
      for (const auto& root : scene->roots()) DumpObject(*root, 1, out_);
    out_ << "persistent\n";
    for (const auto& root : scenes.persistent().roots()) DumpObject(*root, 1, out_);
    return true;
  }
  error = "dump needs model or scene";
  return false;
}

bool ScenarioRunner::Screenshot(const std::string& file, std::string& error) {
  return app_.backend().Screenshot(app_.engine(), file, error);
}

}  // namespace gigsmith
