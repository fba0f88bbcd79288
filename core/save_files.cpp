// The manager's files: reading them once at creation, writing the game and the settings, and
// the error log.
#include <filesystem>

#include "core/base64.h"
#include "core/game_manager.h"
#include "core/json_reader.h"
#include "core/model_json.h"
#include "core/save_date.h"
#include "core/save_feedback.h"
#include "engine/core/clock.h"
#include "engine/core/file_util.h"
#include "engine/core/kept_file.h"

namespace gigsmith {
namespace {

namespace fs = std::filesystem;

std::string_view ErrorKindName(engine::LogType type) {
  switch (type) {
    case engine::LogType::Error:
      return "Script Error";
    case engine::LogType::Assert:
      return "Script Assert";
    case engine::LogType::Exception:
      return "Script Exception";
    // HandleLog drops Warning and Log before asking for a name, so those two never get this text
    // in a report.
    default:
      return "Unknown Error Type";
  }
}

// The error_code overload does not throw on a file system error; a path that cannot be checked
// counts as absent.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

}  // namespace

// Gives nothing when the file is absent, cannot be read or, for an encoded one, does not decode.
std::optional<std::string> GameManager::LoadConfigs(const std::string& path, bool encoded) {
  if (!FileExists(path)) {
    engine::Log::Message("Файл конфигураций \"" + path +
                         "\" не найден. Будут использованы настройки из инспектора или по-умолчанию.");
    return std::nullopt;
  }
  auto text = engine::ReadWholeFile(path);
  if (!text) return std::nullopt;
  if (encoded) return DecodeBase64(*text);
  engine::Log::Message("Файл конфигураций \"" + path + "\" был успешно загружен с устройства.");
  return text;
}

// The encoded flag selects both the Base64 form and the backup. A failure is logged with its
// reason and returned as false, so callers choose whether to react.
bool GameManager::SaveConfigs(const std::string& path, const std::string& data, bool encoded) {
  std::string error;
  // The game data and the settings keep their last good file as "<name>.bak".
  const bool written = encoded ? engine::WriteFileAtomically(path, EncodeBase64(data), &error, /*keep_backup=*/true)
                               : engine::WriteFileAtomically(path, data, &error);
  if (!written) {
    engine::Log::Error("Не удалось сохранить файл конфигураций в: " + path + " (" + error + ")");
    return false;
  }
  engine::Log::Message("Файл конфигураций успешно сохранен в: " + path);
  return true;
}

// While an action is open, the call only raises the pending flag: no date is stamped and neither
// the file nor the cloud is touched. Several calls within one action therefore leave just one
// flag.
void GameManager::SaveGame() {
  if (action_depth_ > 0) {
    action_save_pending_ = true;
    return;
  }
  // Stamped before the model is turned into JSON, so the written text carries the time of this
  // very save.
  game_data.game_state.latest_date = FormatSaveDate(engine::LocalClock::Now());
  // The interface shows that the game was written, or that it could not be (the last good
  // file stays; the next save tries again).
  SaveFeedback::Report(SaveConfigs(_game_data_path, GameModelToJson(game_data), true));
  // Runs whether or not the local write succeeded.
  SaveToCloud();
}

// Unlike SaveGame, this writes at once even inside an open action, and its result is not reported
// to SaveFeedback.
void GameManager::SaveSettings() { SaveConfigs(_game_settings_path, SettingsToJson(game_settings), true); }

void GameManager::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type) {
  if (type == engine::LogType::Warning || type == engine::LogType::Log) return;
  // Writing the report may itself fail and log an error: that one must not come back here.
  if (handling_log_) return;
  // Held until after the success message below, so errors logged anywhere in between are ignored
  // instead of starting another report.
  handling_log_ = true;
  std::string report = "Game Error Type: ";
  report += ErrorKindName(type);
  report += "\n\n";
  report += std::string(34, '=');
  report += " \n\n";
  report += logString;
  report += ". \n\n Stack Trace: ";
  report += stackTrace;
  // Written unencoded, so the report can be read as plain text.
  if (SaveConfigs(_game_log_path, report, false))
    engine::Log::Message("Возникло исключение при работе скрипта. Лог ошибки записан в: " + _game_log_path);
  handling_log_ = false;
}

// True means the model was filled from the file or its backup; false means the caller goes on with
// the defaults. The lambda judges a candidate text: it must decode from Base64 and then parse as a
// JSON object, otherwise `why` receives the reason.
template <class Record>
bool GameManager::ReadModelFile(const std::string& path, Record& model) {
  const engine::KeptFileRead read =
      engine::ReadKeptFile(path, "Файл конфигураций", [&model](const std::string& text, std::string& why) {
        const auto decoded = DecodeBase64(text);
        if (!decoded) {
          why = "не Base64";
          return false;
        }
        if (json::FromJson(*decoded, model)) return true;
        // Empty text gets its own reason, which tells a blank file apart from damaged JSON.
        why = decoded->empty() ? "пустой файл" : "не объект JSON";
        return false;
      });
  switch (read) {
    case engine::KeptFileRead::Missing:
      engine::Log::Message("Файл конфигураций \"" + path +
                           "\" не найден. Будут использованы настройки из инспектора или по-умолчанию.");
      return false;  // a new game
    case engine::KeptFileRead::Read:
    case engine::KeptFileRead::FromBackup:
      return true;
    case engine::KeptFileRead::Lost:
      engine::Log::Error("Файл конфигураций \"" + path + "\" не читается; используются настройки по умолчанию.");
      return false;
  }
  return false;
}

// Both read results are ignored on purpose of the flow: a missing or lost file is already logged
// and play starts from defaults. AfterModelLoaded runs once both models are in place, also for a
// new game, and the initialized flag is set last.
void GameManager::InitializeSettings() {
  ReadModelFile(_game_settings_path, game_settings);
  ReadModelFile(_game_data_path, game_data);
  AfterModelLoaded();
  is_initialized = true;
}

}  // namespace gigsmith
