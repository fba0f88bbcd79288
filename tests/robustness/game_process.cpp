/*
 * Runs the game program headless in a forked child, with a script file and a data folder under one
 * temporary folder, and reads back what it leaves there. Play waits for the child and returns its
 * status and output, while Launch returns at once and leaves the caller to pass the pid to Wait.
 * The data folder outlives each run, so a later run or ReadModel sees what an earlier one saved.
 * Destroying the object deletes the temporary folder.
 */
#include "robustness/game_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "core/base64.h"
#include "core/model_json.h"
#include "engine/core/file_util.h"

namespace gigsmith::testing {

namespace fs = std::filesystem;

GameProcess::GameProcess() {
  // The process id keeps test processes running side by side apart. Two objects alive in one
  // process would share the folder, and the second would empty it.
  folder_ = fs::temp_directory_path() / ("gigsmith-robust-" + std::to_string(::getpid()));
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  data_ = folder_ / "data";
  fs::create_directories(data_);
}

GameProcess::~GameProcess() {
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ec;
  fs::remove_all(folder_, ec);
}

bool GameProcess::Result::exited_ok() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

std::string GameProcess::WriteScript(const std::string& script) {
  // A new number for each script keeps a launched game's file untouched while the next one is
  // written. It is readable by others because in_child may switch to another user.
  const fs::path path = folder_ / ("script" + std::to_string(++scripts_) + ".txt");
  std::ofstream(path) << script;
  fs::permissions(path,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  return path.string();
}

namespace {

[[noreturn]] void ExecGame(const std::string& script, const std::string& data) {
  const char* program = GIGSMITH_GAME_PROGRAM;
  ::execl(program, program, "--headless", "--script", script.c_str(), "--data-dir", data.c_str(), "--seed", "1",
          static_cast<char*>(nullptr));
  ::_exit(127);
}

}  // namespace

GameProcess::Result GameProcess::Play(const std::string& script, const std::function<bool()>& in_child) {
  const std::string path = WriteScript(script);
  const std::string output = (folder_ / "output.txt").string();
  const std::string data = data_.string();
  const pid_t child = ::fork();
  if (child == 0) {
    // Opened before in_child runs, so its limits or change of user cannot stop the output file
    // from being opened.
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(out, 2);
    if (in_child && !in_child()) ::_exit(125);
    ExecGame(path, data);
  }
  Result result;
  result.status = Wait(child);
  result.output = engine::ReadWholeFile(output).value_or("");
  return result;
}

pid_t GameProcess::Launch(const std::string& script) {
  const std::string path = WriteScript(script);
  const std::string data = data_.string();
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ExecGame(path, data);
  }
  return child;
}

int GameProcess::Wait(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

std::string GameProcess::ReadBytes(const std::string& file) const {
  return engine::ReadWholeFile((data_ / file).string()).value_or("");
}

std::optional<GameModel> GameProcess::ReadModel(const std::string& file) const {
  const auto text = engine::ReadWholeFile((data_ / file).string());
  if (!text) return std::nullopt;
  // A save is Base64 around JSON; failing at either layer gives nothing, just as an absent file
  // does.
  const auto json = DecodeBase64(*text);
  GameModel model;
  if (!json || !GameModelFromJson(*json, model)) return std::nullopt;
  return model;
}

}  // namespace gigsmith::testing
