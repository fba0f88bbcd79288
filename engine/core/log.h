#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The kinds a log message can have, as the game's error handling distinguishes them.
enum class LogType { Error, Assert, Warning, Log, Exception };

std::string_view LogTypeName(LogType type);

using LogHandler = std::function<void(const std::string& message, const std::string& stack_trace, LogType type)>;

// Keeps a log handler registered for as long as it lives.
class LogSubscription {
 public:
  LogSubscription() = default;
  explicit LogSubscription(int id) : id_(id) {}
  LogSubscription(LogSubscription&& other) noexcept : id_(other.id_) { other.id_ = 0; }
  LogSubscription& operator=(LogSubscription&& other) noexcept;
  LogSubscription(const LogSubscription&) = delete;
  LogSubscription& operator=(const LogSubscription&) = delete;
  ~LogSubscription() { Reset(); }
  void Reset();
  bool active() const { return id_ != 0; }

 private:
  int id_ = 0;
};

// The one application log. Every message reaches the console sink and every subscriber.
// A message logged while a subscriber is being called goes to the console only, so a
// handler that fails while handling a failure cannot recurse.
class Log {
 public:
  static void Message(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Assert(std::string_view text);
  static void Exception(std::string_view text);
  static void Write(LogType type, std::string_view text);
  static void Write(LogType type, std::string_view text, std::string_view stack_trace);

  [[nodiscard]] static LogSubscription Subscribe(LogHandler handler);

  // Console output: on by default; tests and the runner's quiet mode turn it down.
  enum class ConsoleLevel { All, WarningsAndErrors, Errors, None };
  static void SetConsoleLevel(ConsoleLevel level);

 private:
  friend class LogSubscription;
  static void Unsubscribe(int id);
};

// A readable stack trace of the caller, as the platform gives it.
std::string CaptureStackTrace(int skip_frames = 1);

}  // namespace engine
