/*
 * Keeps named text values in one map, filled on first use from the files under "settings" in the
 * content folder. `Load` and `Set` then change the same map. One mutex covers the map and that
 * first read, so the content folder must be set before any call here.
 */
#include "platform/app/settings.h"

#include <mutex>

#include "base/errors.h"
#include "base/format.h"
#include "base/ordered_map.h"
#include "platform/app/files.h"

namespace fern::platform {
namespace {

using Values = OrderedMap<std::string, std::string>;

void ReadInto(Values& values, const Path& file) {
  const OptionalText text = Files::Read(file);
  if (!text) throw ParseError(Format("{0}: cannot be read", file.string()));
  int number = 0;
  for (std::string_view line : Split(*text, '\n')) {
    ++number;
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) continue;
    // Only the first equals sign divides the line: "a = b=c" gives the name "a" and the value
    // "b=c".
    const size_t equals = line.find('=');
    if (equals == line.npos || equals == 0) {
      throw ParseError(Format("{0}:{1}: expected name = value", file.string(), number));
    }
    values.Set(std::string(Trim(line.substr(0, equals))), std::string(Trim(line.substr(equals + 1))));
  }
}

std::mutex mutex;

// The standard values are read on first use.
Values& Held() {
  // If a file throws, the static stays unset and the next call reads them all again.
  static Values* values = [] {
    Values standard;
    for (const Path& file : Files::List(Files::ContentFolder() / "settings")) ReadInto(standard, file);
    return new Values(std::move(standard));
  }();
  return *values;
}

}  // namespace

std::string Settings::Get(std::string_view name) {
  // `Find` takes the lock; taking it here too would deadlock, as the mutex is not recursive.
  const OptionalText value = Find(name);
  if (!value) throw KeyError(Format("there is no setting \"{0}\"", name));
  return *value;
}

OptionalText Settings::Find(std::string_view name) {
  const std::lock_guard lock(mutex);
  const std::string* value = Held().Find(name);
  return value ? OptionalText(*value) : std::nullopt;
}

void Settings::Set(std::string_view name, std::string_view value) {
  const std::lock_guard lock(mutex);
  Held().Set(std::string(name), std::string(value));
}

void Settings::Load(const std::filesystem::path& file) {
  const std::lock_guard lock(mutex);
  // `Held` runs first, so the standard values are in place before the file's. When a line is
  // malformed, the ones before it stay set.
  ReadInto(Held(), file);
}

}  // namespace fern::platform
