#pragma once

// The built game as a child process on a data folder of its own, for the tests of what a
// crash, a full disk or a read-only folder may do to the saves.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/game_model.h"

namespace gigsmith::testing {

class GameProcess {
 public:
  // A new temporary folder holding the scripts, the output and (by default) the data folder.
  GameProcess();
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  const std::filesystem::path& data() const { return data_; }
  void set_data(std::filesystem::path data) { data_ = std::move(data); }

  struct Result {
    int status = -1;     // as waitpid gives it
    std::string output;  // stdout and stderr together
    bool exited_ok() const;
  };
  // Runs a scenario script to its end. `in_child` runs in the child before the game starts
  // (limits, another user); a child that cannot apply it exits with status 125.
  Result Play(const std::string& script, const std::function<bool()>& in_child = {});
  // Starts the script without waiting (its output is dropped); see Wait.
  pid_t Launch(const std::string& script);
  static int Wait(pid_t child);

  // The game model in a save file of the data folder, or nothing when it does not read.
  std::optional<GameModel> ReadModel(const std::string& file = "game_datas.wxd") const;
  std::string ReadBytes(const std::string& file) const;

 private:
  std::string WriteScript(const std::string& script);

  std::filesystem::path folder_;
  std::filesystem::path data_;
  int scripts_ = 0;
};

}  // namespace gigsmith::testing
