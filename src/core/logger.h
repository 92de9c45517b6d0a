#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"

namespace fern {

// The game's own log. All but LogCrash do nothing, and convert nothing, while GameConstants::DEBUG_MODEL is off.
// A line is its values joined by blanks.
class Logger {
 public:
  template <class... Values>
  static void Log(const Values&... values) {
    if (IsOn()) Write(Level::Info, GetLogMsg({Text(values)...}));
  }
  template <class... Values>
  static void LogWarning(const Values&... values) {
    if (IsOn()) Write(Level::Warning, GetLogMsg({Text(values)...}));
  }
  template <class... Values>
  static void LogError(const Values&... values) {
    if (IsOn()) Write(Level::Error, GetLogMsg({Text(values)...}));
  }
  // Writes a list as [1,2,3].
  template <class T>
  static void LogError(const std::vector<T>& list) {
    if (!IsOn()) return;
    std::vector<std::string> texts;
    for (const T& item : list) texts.push_back(Text(item));
    Write(Level::Error, "[" + Join(texts, ",") + "]");
  }
  // Always reaches the crash reporter. For a caught exception, give the operation's name and what().
  template <class... Values>
  static void LogCrash(const Values&... values) {
    WriteCrash(GetLogMsg({Text(values)...}));
  }

  // Build a line only when it will be written.
  template <class... Values>
  static std::string StrConcat(const Values&... values) {
    return IsOn() ? Join({ToText(values)...}, "") : std::string();
  }
  template <class... Values>
  static std::string StrFormat(std::string_view pattern, const Values&... values) {
    return IsOn() ? Format(pattern, values...) : std::string();
  }

 private:
  enum class Level { Info, Warning, Error };

  template <class T>
  static std::string Text(const T& value) {
    return ToText(value);
  }
  static std::string Text(std::nullptr_t) { return "null"; }
  static std::string Text(const MaybeText& value) { return std::string(value.value_or("null")); }
  static std::string Text(const OptionalText& value) { return value.value_or("null"); }

  static bool IsOn();
  static std::string GetLogMsg(std::initializer_list<std::string> texts);
  static void Write(Level level, std::string_view text);
  static void WriteCrash(const std::string& text);
};

}  // namespace fern
