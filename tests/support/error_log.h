#pragma once

#include <string>

#include "platform/app/log.h"

namespace fern {

// Collects the errors that are logged while it lives, one a line.
class ErrorLog : public Object {
 public:
  ErrorLog() { platform::Log::OnEntry().Add({this, &ErrorLog::Hear}); }

  std::string text;

 private:
  void Hear(const platform::LogEntry& entry) {
    if (entry.IsError()) text += entry.message + '\n';
  }
};

}  // namespace fern
