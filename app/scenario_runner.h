#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/application.h"

namespace gigsmith {

// Plays a scenario script against the application, one command a line ('#' starts a
// comment). The commands are the ones listed in docs/architecture.md; a failed command stops
// the run with its line number and the reason.
class ScenarioRunner {
 public:
  ScenarioRunner(Application& app, std::ostream& out) : app_(app), out_(out) {}

  // 0 when every command passed, 1 otherwise (the failure is printed to `out`).
  int RunFile(const std::string& path);
  int RunText(const std::string& text, const std::string& source_name);

  // Splits a line into words: blanks separate, double quotes group ("a b"), \" escapes.
  static std::vector<std::string> SplitWords(const std::string& line, std::string& error);

 private:
  struct Line {
    int number = 0;
    std::string text;
    std::vector<std::string> words;
    std::string error;   // a line that does not split fails when it is reached
    int block_end = -1;  // for `repeat`: the index of its `end`
  };
  // A condition to wait for: a model field compared with a value, or an object's state.
  struct Condition {
    std::string subject, wanted;
    std::function<bool(std::string& now, std::string& error)> holds;
  };
  bool MakeCondition(bool object, const std::vector<std::string>& words, Condition& condition, std::string& error);
  // Runs lines [begin, end); false on a failure (already printed) or a quit (`quit_` set).
  bool RunLines(const std::vector<Line>& lines, std::size_t begin, std::size_t end, const std::string& source_name);
  bool Execute(const std::vector<std::string>& words, std::string& error, bool& quit);
  bool Frames(int count, std::string& error);
  bool Advance(double seconds, std::string& error);
  bool WaitScene(const std::string& name, double timeout, std::string& error);
  bool AdvanceUntil(const std::vector<std::string>& words, std::string& error);
  bool ExpectInvariants(std::string& error);
  bool Call(const std::vector<std::string>& words, std::string& error);
  bool Click(const std::string& path, std::string& error);
  bool Type(const std::string& path, const std::string& text, std::string& error);
  bool Tap(float x, float y, std::string& error);
  bool Drag(float x1, float y1, float x2, float y2, std::string& error);
  bool PressKeys(const std::vector<std::string>& names, std::string& error);
  bool WaitScreen(engine::Vec2 size, std::string& error);
  bool ExpectOption(const std::string& name, const std::string& expected, std::string& error);
  bool Wheel(float dy, std::string& error);
  bool SetModel(const std::string& key, const std::string& value, std::string& error);
  bool ExpectModel(const std::string& key, const std::string& value, std::string& error);
  bool ExpectObject(const std::string& path, const std::string& state, std::string& error);
  bool ExpectText(const std::string& path, const std::string& text, std::string& error);
  bool Dump(const std::string& what, std::string& error);
  bool Screenshot(const std::string& file, std::string& error);
  engine::GameObject* FindObject(const std::string& path, std::string& error);
  bool StepFrame(const std::function<void(engine::Input&)>& inject = {});

  Application& app_;
  std::ostream& out_;
  bool quit_ = false;
  static constexpr int kMaxIncludeDepth = 8;
  int include_depth_ = 0;
};

}  // namespace gigsmith
