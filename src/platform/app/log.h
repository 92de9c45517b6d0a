#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/enums.h"
#include "base/event.h"

namespace fern::platform {

enum class LogType { Error, Assert, Warning, Log, Exception };
FERN_ENUM_NAMES(LogType, Error, Assert, Warning, Log, Exception)

struct LogEntry {
  // An error, a failed assertion or an exception.
  bool IsError() const { return type != LogType::Warning && type != LogType::Log; }

  LogType type = LogType::Log;
  std::string message;
  std::string stackTrace;  // where an exception was caught; otherwise empty
};

// The engine's always-on log. Any thread may write; listeners hear of it on the main thread.
class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Exception(const std::exception& exception, std::string_view where = {});
  static void Write(const LogEntry& entry);

  // What a listener logs itself is printed but not delivered.
  static Event<void(const LogEntry&)>& OnEntry();
  // Warnings and errors go to standard error; plain entries only when verbose.
  static void SetVerbose(bool verbose);
};

// Runs a step behind a boundary: an exception is logged and ends the step only. False if one was thrown.
template <class Step>
bool Guarded(std::string_view where, Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& exception) {
    Log::Exception(exception, where);
    return false;
  }
}

}  // namespace fern::platform
