#include "platform/app/preferences.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

#include "base/parse.h"
#include "platform/app/files.h"
#include "platform/app/log.h"

namespace fern::platform {
namespace {

// The file has a line for each key: its kind, the key and the value, with tabs between.
enum class Kind : char { Int = 'i', Float = 'f', String = 's' };

struct Value {
  bool operator==(const Value&) const = default;

  Kind kind = Kind::String;
  std::string text;
};

struct Store {
  std::recursive_mutex mutex;
  std::map<std::string, Value, std::less<>> values;
  Path file;
  bool changed = false;
  bool unreadable = false;  // the file is there but could not be read, so it must not be written over
};

Store& Held() {
  static auto* store = new Store;
  return *store;
}

std::string Escape(std::string_view text) {
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "%", "%25"), "\t", "%09"), "\n", "%0A");
}

std::string Unescape(std::string_view text) {
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "%0A", "\n"), "%09", "\t"), "%25", "%");
}

OptionalText Get(std::string_view key, Kind kind) {
  const std::lock_guard lock(Held().mutex);
  const auto found = Held().values.find(key);
  if (found == Held().values.end() || found->second.kind != kind) return std::nullopt;
  return found->second.text;
}

void Set(std::string_view key, const Value& value) {
  const std::lock_guard lock(Held().mutex);
  const auto [entry, added] = Held().values.try_emplace(std::string(key), value);
  Held().changed |= added || entry->second != value;
  entry->second = value;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  return TryParseInt(Get(key, Kind::Int)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  return TryParseFloat(Get(key, Kind::Float)).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, Kind::String).value_or(std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, {Kind::Int, std::to_string(value)}); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, {Kind::Float, fmt::format("{}", value)}); }
void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, {Kind::String, std::string(value)});
}

bool Preferences::HasKey(std::string_view key) {
  const std::lock_guard lock(Held().mutex);
  return Held().values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
  const std::lock_guard lock(Held().mutex);
  Held().changed |= Held().values.erase(std::string(key)) > 0;
}

void Preferences::Save() {
  Store& store = Held();
  const std::lock_guard lock(store.mutex);
  if (!store.changed || store.file.empty() || store.unreadable) return;
  std::string text;
  for (const auto& [key, value] : store.values) {
    text += fmt::format("{}\t{}\t{}\n", static_cast<char>(value.kind), Escape(key), Escape(value.text));
  }
  store.changed = !Files::Write(store.file, text);
  if (store.changed) Log::Error("cannot write " + store.file.string());
}

bool Preferences::Open(const std::filesystem::path& file) {
  Store& store = Held();
  const std::lock_guard lock(store.mutex);
  store.file = file;
  store.values.clear();
  store.changed = false;
  const std::optional<std::string> text = Files::Read(file);
  store.unreadable = !text && Files::Exists(file);
  if (store.unreadable) {
    Log::Warning("cannot read " + file.string() + "; it is left as it is, and nothing is saved to it in this run");
    return false;
  }
  const std::string bytes = text.value_or("");
  for (std::string_view line : SplitNonEmpty(bytes, '\n')) {
    const std::vector<std::string_view> parts = Split(line, '\t');
    if (parts.size() == 3 && parts[0].size() == 1) {
      store.values[Unescape(parts[1])] = {static_cast<Kind>(parts[0][0]), Unescape(parts[2])};
    } else {
      Log::Warning("skipped a damaged line of " + file.string());
    }
  }
  return true;
}

}  // namespace fern::platform
