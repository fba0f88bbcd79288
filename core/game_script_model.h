#pragma once

#include <string>

#include "engine/core/script_hooks.h"

namespace gigsmith {

class GameManager;

// The manager's model as the scenario runner addresses it: save-file key paths of the game
// model ("player_info.money", "team.members[0].power"), or of the settings behind the
// prefix "settings." ("settings.quality_mode"); `save` writes the game data and the settings.
class GameScriptModel final : public engine::ScriptModel {
 public:
  explicit GameScriptModel(GameManager& manager) : manager_(manager) {}

  bool Get(const std::string& path, std::string& value, std::string& error) const override;
  bool Set(const std::string& path, const std::string& value, std::string& error) override;
  std::string DumpJson() const override;
  void Save() override;

 private:
  GameManager& manager_;
};

}  // namespace gigsmith
