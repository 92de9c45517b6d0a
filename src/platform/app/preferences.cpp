#include "platform/app/preferences.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

#include "base/crypto.h"
#include "base/parse.h"
#include "base/text.h"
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
  Preferences::Opened opened = Preferences::Opened::Read;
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

constexpr char kSeal = '#';  // the last line: the digest of all the lines before it

Path CopyOf(const Path& file) {
  Path copy = file;
  return copy += ".last";
}

// One of the two files as it lies on the disk.
struct Found {
  bool there = false;
  bool unreadable = false;
  bool whole = false;   // every line was read and nothing was cut off
  bool sealed = false;  // and its last line vouches for the others
  std::map<std::string, Value, std::less<>> values;
};

// A file is whole when each of its lines is and its seal matches them, or, if it was written before files were
// sealed, when each of its lines is.
Found Look(const Path& file, Preferences::Check check) {
  Found found;
  found.there = Files::Exists(file);
  const std::optional<std::string> text = std::filesystem::is_regular_file(file) ? Files::Read(file) : std::nullopt;
  found.unreadable = found.there && !text;
  if (!text) return found;

  // A line that the end of the file cuts off is no line.
  const std::string_view bytes = std::string_view(*text).substr(0, text->rfind('\n') + 1);
  bool damaged = bytes.empty() || bytes.size() != text->size();
  for (std::string_view line : SplitNonEmpty(bytes, '\n')) {
    const size_t lineStart = static_cast<size_t>(line.data() - bytes.data());
    const std::vector<std::string_view> parts = Split(line, '\t');
    if (parts.size() == 2 && parts[0] == std::string_view(&kSeal, 1)) {
      found.sealed = parts[1] == Md5Hex(bytes.substr(0, lineStart)) && lineStart + line.size() + 1 == bytes.size();
      damaged |= !found.sealed;
      continue;
    }
    const bool known = parts.size() == 3 && parts[0].size() == 1 && ContainsText("ifs", parts[0]);
    const std::string key = known ? Unescape(parts[1]) : std::string();
    const std::string value = known ? Unescape(parts[2]) : std::string();
    if (!known || (check && !check(key, value))) {
      Log::Warning("skipped a damaged line of " + file.string());
      damaged = true;
      continue;
    }
    found.values[key] = {static_cast<Kind>(parts[0][0]), value};
  }
  found.whole = !damaged;
  return found;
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
  text += fmt::format("{}\t{}\n", kSeal, Md5Hex(text));
  store.changed = !Files::Write(store.file, text);
  if (store.changed) return Log::Error("cannot write " + store.file.string());
  // The copy is written only after the file, so that one of the two is always whole.
  if (!Files::Write(CopyOf(store.file), text)) Log::Warning("cannot write " + CopyOf(store.file).string());
}

Preferences::Opened Preferences::Open(const std::filesystem::path& file, Check check) {
  Store& store = Held();
  const std::lock_guard lock(store.mutex);
  store.file = file;
  store.values.clear();
  store.changed = false;
  store.unreadable = false;

  Found main = Look(file, check);
  // Files have been sealed since their copies were kept, so one without its seal beside a copy was cut off at a line.
  if (main.whole && !main.sealed && Files::Exists(CopyOf(file))) main.whole = false;
  const Found copy = main.whole ? Found() : Look(CopyOf(file), check);
  if (main.whole || (!main.there && !copy.there)) {
    store.values = main.values;
    return store.opened = Opened::Read;
  }
  if (copy.whole) {
    Log::Warning(file.string() + " is damaged, so its last good copy is read in its place");
    store.values = copy.values;
    store.changed = true;  // the file is mended at the next save
    store.unreadable = main.unreadable;
    return store.opened = Opened::Restored;
  }
  if (main.unreadable) {
    Log::Warning("cannot read " + file.string() + "; it is left as it is, and nothing is saved to it in this run");
    store.values = copy.values;
    store.unreadable = true;
    return store.opened = Opened::Unreadable;
  }
  // What could be read is held, and the file that could not is kept for whoever can mend it.
  Log::Warning(file.string() + " and its copy are damaged; their whole lines are kept");
  store.values = copy.values;
  for (const auto& [key, value] : main.values) store.values.insert_or_assign(key, value);
  if (main.there) {
    Path damaged = file;
    damaged += ".damaged";
    if (!Files::Exists(damaged) && !Files::Copy(file, damaged)) store.unreadable = true;
  }
  store.changed = true;
  return store.opened = Opened::Damaged;
}

Preferences::Opened Preferences::LastOpened() {
  const std::lock_guard lock(Held().mutex);
  return Held().opened;
}

}  // namespace fern::platform
