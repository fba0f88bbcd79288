#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "services/game_service.h"

namespace engine {
class Text;
}

namespace gigsmith {

class GameManager;

// The menu's line about the player's account: signed in with the local profile (and where the
// cloud copy of the game is kept), still signing in, or not signed in and why. It follows the
// manager's sign-in as the replies come.
class AccountStatus : public engine::Component {
 public:
  static constexpr const char* kTypeName = "AccountStatus";
  static void Reflect(engine::TypeBuilder<AccountStatus>& type);

  engine::Text* State = nullptr;           // "Signed in: local profile", "Not signed in (Canceled)"
  engine::Text* Detail = nullptr;          // where the game is kept
  engine::GameObject* SignedIn = nullptr;  // the looks of each state, one shown
  engine::GameObject* SignedOut = nullptr;

  // The two lines for the manager's state, in the current language.
  static std::string StateText(const GameManager& manager);
  static std::string DetailText(const GameManager& manager);
  // The text key of a failed sign-in's reason.
  static std::string ReasonKey(SignInStatus status);
  // A folder as the line has room for it: the home folder as "~", a long path cut to its end.
  static std::string ShortFolder(const std::string& folder, const std::string& home, std::size_t limit = 46);

 protected:
  void OnEnable() override;
  void Update(float delta_time) override;

 private:
  void Refresh();
  std::string shown_;  // what the lines say now, so they are set only when it changes
};

}  // namespace gigsmith
