/*
 * Sends the storage's messages to the platform log with a common prefix, the three public methods
 * differing only in the log type.
 */
#include "cloudstore/nvs_logger.h"

#include <string>

#include "platform/app/log.h"

namespace fern {
namespace {

constexpr std::string_view logHeader = "[Pendula]: ";

void Write(platform::LogType type, std::string_view text) {
  // The flag is tested before the text is joined, so a silent log builds no string.
  if (NVSLogger::isDebug) platform::Log::Write({type, std::string(logHeader).append(text), ""});
}

}  // namespace

void NVSLogger::Log(std::string_view text) { Write(platform::LogType::Log, text); }

void NVSLogger::LogWarning(std::string_view text) { Write(platform::LogType::Warning, text); }

void NVSLogger::LogError(std::string_view text) { Write(platform::LogType::Error, text); }

}  // namespace fern
