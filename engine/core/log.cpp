/*
 * Prints a message to the console if its level allows, then hands it to the subscribers unless one
 * is already being called. All of it works on one LogState: Subscribe adds a handler under a fresh
 * id, and the LogSubscription it returns removes it again when reset or destroyed. The short calls
 * go through Write, which adds a stack trace for errors, asserts and exceptions. The console level
 * filters the console alone, not what subscribers get.
 */
#include "engine/core/log.h"

#include <execinfo.h>

#include <cstdio>
#include <vector>

namespace engine {
namespace {

struct Subscriber {
  int id;
  // Shared so that the copied list in Write keeps a handler alive even if it unsubscribes itself
  // while running.
  std::shared_ptr<LogHandler> handler;
};

struct LogState {
  std::vector<Subscriber> subscribers;
  // Starts at 1 because LogSubscription uses 0 for no subscription.
  int next_id = 1;
  int delivering = 0;
  Log::ConsoleLevel console = Log::ConsoleLevel::All;
};

LogState& State() {
  // Built on first use, so logging during the start-up of other static objects finds it ready.
  static LogState state;
  return state;
}

bool ConsoleShows(LogType type) {
  switch (State().console) {
    case Log::ConsoleLevel::All:
      return true;
    case Log::ConsoleLevel::WarningsAndErrors:
      return type != LogType::Log;
    case Log::ConsoleLevel::Errors:
      return type != LogType::Log && type != LogType::Warning;
    case Log::ConsoleLevel::None:
      return false;
  }
  return true;
}

}  // namespace

std::string_view LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "error";
    case LogType::Assert:
      return "assert";
    case LogType::Warning:
      return "warning";
    case LogType::Log:
      return "log";
    case LogType::Exception:
      return "exception";
  }
  return "log";
}

LogSubscription& LogSubscription::operator=(LogSubscription&& other) noexcept {
  if (this != &other) {
    // The old registration must go first, or its handler would stay subscribed with no owner left
    // to remove it.
    Reset();
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

void LogSubscription::Reset() {
  if (id_ != 0) Log::Unsubscribe(id_);
  id_ = 0;
}

void Log::Message(std::string_view text) { Write(LogType::Log, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }
void Log::Assert(std::string_view text) { Write(LogType::Assert, text); }
void Log::Exception(std::string_view text) { Write(LogType::Exception, text); }

void Log::Write(LogType type, std::string_view text) {
  const bool wants_trace = type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
  // Skips two frames, CaptureStackTrace and this Write, so the trace starts at whoever called
  // Write.
  Write(type, text, wants_trace ? CaptureStackTrace(2) : std::string());
}

void Log::Write(LogType type, std::string_view text, std::string_view stack_trace) {
  LogState& state = State();
  if (ConsoleShows(type)) {
    std::FILE* out = type == LogType::Log ? stdout : stderr;
    std::fprintf(out, "[%.*s] %.*s\n", static_cast<int>(LogTypeName(type).size()), LogTypeName(type).data(),
                 static_cast<int>(text.size()), text.data());
    std::fflush(out);
  }
  if (state.delivering > 0) return;
  // Work on a copy so that a handler may unsubscribe itself or others.
  const std::vector<Subscriber> handlers = state.subscribers;
  const std::string message(text);
  const std::string trace(stack_trace);
  ++state.delivering;
  // A handler removed during this loop is still called if its turn has not come.
  for (const Subscriber& s : handlers) (*s.handler)(message, trace, type);
  --state.delivering;
}

LogSubscription Log::Subscribe(LogHandler handler) {
  LogState& state = State();
  const int id = state.next_id++;
  state.subscribers.push_back({id, std::make_shared<LogHandler>(std::move(handler))});
  return LogSubscription(id);
}

void Log::SetConsoleLevel(ConsoleLevel level) { State().console = level; }

void Log::Unsubscribe(int id) {
  auto& subs = State().subscribers;
  std::erase_if(subs, [id](const Subscriber& s) { return s.id == id; });
}

std::string CaptureStackTrace(int skip_frames) {
  void* frames[32];
  const int count = backtrace(frames, 32);
  char** symbols = backtrace_symbols(frames, count);
  std::string trace;
  if (symbols == nullptr) return trace;
  for (int i = skip_frames; i < count; ++i) {
    trace += symbols[i];
    trace += '\n';
  }
  // backtrace_symbols puts the strings and their array in one block, so one free releases all.
  std::free(symbols);
  return trace;
}

}  // namespace engine
