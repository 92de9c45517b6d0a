/*
 * Looks up a text by key; callers that expect misses ask HasKey first to avoid the error log.
 */
#include "config/localization/language.h"

#include "core/logger.h"

namespace fern {

std::string_view Language::operator[](std::string_view key) const {
  if (const std::string_view* text = contents.Find(key)) return *text;
  Logger::LogError(Logger::StrConcat("Localization don't hava key--", key));
  return "";
}

}  // namespace fern
