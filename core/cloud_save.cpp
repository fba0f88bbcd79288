// Sign-in to the game service and the cloud copy of the model.
#include "core/base64.h"
#include "core/game_manager.h"
#include "core/model_json.h"
#include "engine/core/file_util.h"
#include "engine/core/platform.h"

namespace gigsmith {

// Both flags are cleared before the request, so an answer from an earlier attempt does not count
// for this one.
void GameManager::SignIn() {
  _is_authentication_done = false;
  sign_in_answered_ = false;
  game_service_->Authenticate(/*allow_prompt=*/true,
                              WhileAlive([](GameManager& self, SignInStatus status) { self.SignInReply(status); }));
}

// Success leads straight to LoadFromCloud, so the cloud copy is asked for before this sign-in
// causes any write. Any other status is written to the result file by name, and
// _is_authentication_done stays false, which keeps cloud loads and saves off.
void GameManager::SignInReply(SignInStatus status) {
  sign_in_answered_ = true;
  sign_in_failure_ = status;
  if (status != SignInStatus::Success) {
    SaveConfigs(engine::Platform::PersistentDataPath() + kSignInResultFile,
                "Cloud Service Result: " + std::string(SignInStatusName(status)), false);
    return;
  }
  _is_authentication_done = true;
  game_service_signed_in = true;
  if (WITH_CLOUD) LoadFromCloud();
}

// A service that keeps no saved games (this build's local profile) is never asked: the save
// stays the local file, and no failed open is logged at every save.
void GameManager::LoadFromCloud() {
  if (!_is_authentication_done || !game_service_signed_in || !game_service_->KeepsSavedGames()) return;
  is_saving = false;
  cloud_load_open_ = true;
  OpenCloudSlot();
}

void GameManager::SaveToCloud() {
  if (!_is_authentication_done || !game_service_signed_in || !game_service_->KeepsSavedGames()) return;
  // A save during a load is put off, because is_saving is one flag shared by both: setting it now
  // could turn the opening load into a write over the cloud copy. Several such saves become one.
  if (cloud_load_open_) {
    cloud_save_waiting_ = true;
    return;
  }
  is_saving = true;
  OpenCloudSlot();
}

// Has to be reached however a load ends, or later saves would wait without end. The load flag is
// cleared before SaveToCloud is called, since otherwise that call would only mark itself as
// waiting again.
void GameManager::FinishCloudLoad() {
  cloud_load_open_ = false;
  if (!cloud_save_waiting_) return;
  cloud_save_waiting_ = false;
  SaveToCloud();
}

// SignInReply sets both flags on success. An answer without them reads as Failed, and no answer
// yet as Asked.
GameManager::SignInState GameManager::sign_in_state() const {
  if (_is_authentication_done && game_service_signed_in) return SignInState::SignedIn;
  return sign_in_answered_ ? SignInState::Failed : SignInState::Asked;
}

bool GameManager::cloud_saves_on() const {
  return WITH_CLOUD && sign_in_state() == SignInState::SignedIn && game_service_ != nullptr &&
         game_service_->KeepsSavedGames();
}

// Loads and saves open the same slot with the same request; SavedGameOpened tells them apart by
// is_saving, so the caller sets it first.
void GameManager::OpenCloudSlot() {
  game_service_->OpenSavedGame(kCloudSlot, SavedGameSource::CacheOrNetwork, SavedGameConflict::KeepLongestPlaytime,
                               WhileAlive([](GameManager& self, RequestStatus status, const SavedGame& game) {
                                 self.SavedGameOpened(status, game);
                               }));
}

void GameManager::SavedGameOpened(RequestStatus status, const SavedGame& game) {
  engine::Log::Message("Игровой сервис: сохранение \"" + game.name + "\", ответ " +
                       std::string(RequestStatusName(status)) + (is_saving ? ", запись" : ", чтение"));
  if (status != RequestStatus::Success) {
    engine::Log::Message("Failed to Open Saved Game");
    // Only a load has a waiting save to let go. A save whose slot fails to open is dropped here
    // and not retried.
    if (!is_saving) FinishCloudLoad();
    return;
  }
  // The request kind is read now: a save asked for while a load was opening turns it into a write.
  if (is_saving) {
    // ToBytes runs now, after the slot has opened, so the model is written as it stands at this
    // moment and not as it was when the save was asked for.
    game_service_->CommitSavedGame(
        game, SavedGameUpdate{}, ToBytes(),
        WhileAlive([](GameManager& self, RequestStatus s, const SavedGame& g) { self.SavedGameWritten(s, g); }));
    return;
  }
  game_service_->ReadSavedGame(
      game, WhileAlive([](GameManager& self, RequestStatus s, const std::vector<std::uint8_t>& data) {
        self.SavedGameLoaded(s, data);
      }));
}

void GameManager::SavedGameLoaded(RequestStatus status, const std::vector<std::uint8_t>& data) {
  if (status != RequestStatus::Success) {
    FinishCloudLoad();
    return;
  }
  const std::string text = FromBytes(data);
  if (!text.empty()) {
    // The text is read into a separate model, so a failed read leaves game_data untouched.
    GameModel cloud;
    if (GameModelFromJson(text, cloud)) {
      // The cloud copy wins, but the progress it replaces stays restorable.
      const std::string backup = _game_data_path + ".before-cloud";
      std::string error;
      if (!engine::WriteFileAtomically(backup, EncodeBase64(GameModelToJson(game_data)), &error))
        engine::Log::Error("Не удалось сохранить локальную копию перед загрузкой из облака: " + error);
      // Has to follow the backup, which is made from the game_data replaced here.
      game_data = std::move(cloud);
    } else {
      engine::Log::Warning("Облачное сохранение не читается как модель игры и пропущено; остаётся локальная игра.");
    }
  }
  // Runs for an empty or unreadable copy too, with the local model still in place. FinishCloudLoad
  // comes last, so a waiting save starts only after the loaded model has been taken up.
  AfterModelLoaded();
  FinishCloudLoad();
}

void GameManager::SavedGameWritten(RequestStatus status, const SavedGame& game) {
  if (status == RequestStatus::Success) engine::Log::Message("Game " + game.description + " written");
}

// The cloud copy is plain JSON, byte for byte, without the Base64 used for the local backup;
// FromBytes is the exact reverse.
std::vector<std::uint8_t> GameManager::ToBytes() const {
  const std::string text = GameModelToJson(game_data);
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string GameManager::FromBytes(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

void GameManager::ShowAchievements() {
  engine::Log::Message("Show Achievements");
  game_service_->ShowAchievements();
}

void GameManager::ShowLeaderboards() { game_service_->ShowLeaderboards(); }

}  // namespace gigsmith
