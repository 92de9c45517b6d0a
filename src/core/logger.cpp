/*
 * Sends the lines built by the header's templates to the platform log by level, and crash lines to
 * the crash reporter too.
 */
#include "core/logger.h"

#include "ads_analytics/crashlytics_init.h"
#include "core/game_constants.h"
#include "platform/app/log.h"

namespace fern {

bool Logger::IsOn() { return GameConstants::DEBUG_MODEL; }

std::string Logger::GetLogMsg(std::initializer_list<std::string> texts) { return Join(texts, " "); }

void Logger::Write(Level level, std::string_view text) {
  switch (level) {
    case Level::Info: return platform::Log::Info(text);
    case Level::Warning: return platform::Log::Warning(text);
    case Level::Error: return platform::Log::Error(text);
  }
}

void Logger::WriteCrash(const std::string& text) {
  // Subject to the DEBUG_MODEL check, unlike the call after it.
  LogError(text);
  CrashlyticsInit::Log(text);
}

}  // namespace fern
