/*
 * Keeps a panel's sign-in and save-location texts in step with GameManager by asking it again on
 * every update. Refresh builds both texts, compares them, joined, with what it last showed, and
 * touches the labels and the two indicator objects only on a difference.
 */
#include "frontend/account_status.h"

#include <cstdlib>

#include "core/game_manager.h"
#include "engine/ui/text.h"
#include "services/local_game_service.h"
#include "services/services.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void AccountStatus::Reflect(engine::TypeBuilder<AccountStatus>& type) {
  type.Field("State", &AccountStatus::State)
      .Field("Detail", &AccountStatus::Detail)
      .Field("SignedIn", &AccountStatus::SignedIn)
      .Field("SignedOut", &AccountStatus::SignedOut);
}

std::string AccountStatus::StateText(const GameManager& manager) {
  switch (manager.sign_in_state()) {
    case GameManager::SignInState::SignedIn:
      return widgets::Tr("ACCOUNT_SIGNED_IN");
    case GameManager::SignInState::Asked:
      return widgets::Tr("ACCOUNT_SIGNING_IN");
    case GameManager::SignInState::Failed:
      break;
  }
  return widgets::Tr("ACCOUNT_SIGNED_OUT") + ": " + widgets::Tr(ReasonKey(manager.sign_in_failure()));
}

// Success and values outside the enum get the internal reason as well.
std::string AccountStatus::ReasonKey(SignInStatus status) {
  switch (status) {
    case SignInStatus::Canceled:
      return "ACCOUNT_REASON_CANCELED";
    case SignInStatus::NotAuthenticated:
      return "ACCOUNT_REASON_NOT_AUTHENTICATED";
    case SignInStatus::NetworkError:
      return "ACCOUNT_REASON_NETWORK";
    case SignInStatus::Success:
    case SignInStatus::InternalError:
      break;
  }
  return "ACCOUNT_REASON_INTERNAL";
}

// The home prefix must stop at a slash or at the end of the path: with home /home/me,
// /home/me/saves becomes ~/saves and /home/me2 stays as it is. `limit` counts bytes, and one below
// 2 turns shortening off.
std::string AccountStatus::ShortFolder(const std::string& folder, const std::string& home, std::size_t limit) {
  std::string shown = folder;
  if (!home.empty() && shown.rfind(home, 0) == 0 && (shown.size() == home.size() || shown[home.size()] == '/'))
    shown = "~" + shown.substr(home.size());
  if (shown.size() <= limit || limit < 2) return shown;
  // The end names the folder; cut at a character's start so the text stays UTF-8.
  std::size_t cut = shown.size() - (limit - 1);
  while (cut < shown.size() && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) ++cut;
  return "…" + shown.substr(cut);
}

std::string AccountStatus::DetailText(const GameManager& manager) {
  if (!manager.cloud_saves_on()) return widgets::Tr("ACCOUNT_LOCAL_ONLY");
  std::string folder;
  if (const auto* local = dynamic_cast<const LocalGameService*>(&Services::Game())) folder = local->cloud_folder();
  // HOME may be unset, and a std::string can't be made from a null pointer.
  const char* home = std::getenv("HOME");
  return widgets::Tr("ACCOUNT_CLOUD") + (folder.empty() ? "" : " " + ShortFolder(folder, home != nullptr ? home : ""));
}

void AccountStatus::OnEnable() {
  // Forces the labels to be written again: the compared text contains a newline, so it never
  // equals an empty string.
  shown_.clear();
  Refresh();
}

void AccountStatus::Update(float) { Refresh(); }

void AccountStatus::Refresh() {
  const GameManager* manager = GameManager::Instance();
  // Nothing is stored here, so the labels are filled on the first update after a manager exists.
  if (manager == nullptr) return;
  const std::string state = StateText(*manager);
  const std::string detail = DetailText(*manager);
  if (state + '\n' + detail == shown_) return;
  shown_ = state + '\n' + detail;
  widgets::SetLabel(State, state);
  widgets::SetLabel(Detail, detail);
  const bool signed_in = manager->sign_in_state() == GameManager::SignInState::SignedIn;
  widgets::SetShown(SignedIn, signed_in);
  widgets::SetShown(SignedOut, !signed_in);
}

}  // namespace gigsmith
