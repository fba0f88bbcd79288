#pragma once

#include <string>

namespace engine {

// What the scenario runner (and the monkey player) may do with a scene's components without
// knowing their types. The UI toolkit's widgets implement these.

// Something a player can press: a button.
class Clickable {
 public:
  virtual ~Clickable() = default;
  virtual bool IsInteractable() const = 0;
  // Presses it as a completed click would.
  virtual void Click() = 0;
};

// Something that shows a text: a label.
class TextDisplay {
 public:
  virtual ~TextDisplay() = default;
  virtual std::string DisplayedText() const = 0;
};

// Something a player types into: an input field.
class TextEditable {
 public:
  virtual ~TextEditable() = default;
  // Replaces the text as typing it would, with the field's limits applied.
  virtual void SetTextAsTyped(const std::string& text) = 0;
};

// The game model as scripts address it, by save-file key paths such as
// "player_info.money" or "team.members[0].power". The game registers one.
class ScriptModel {
 public:
  virtual ~ScriptModel() = default;
  virtual bool Get(const std::string& path, std::string& value, std::string& error) const = 0;
  virtual bool Set(const std::string& path, const std::string& value, std::string& error) = 0;
  virtual std::string DumpJson() const = 0;
  virtual void Save() = 0;

  static ScriptModel* Current();
  static void Register(ScriptModel* model);
  static void Unregister(ScriptModel* model);
};

}  // namespace engine
