/*
 * Prints each entry on the calling thread, subject to the verbosity, then hands it to the
 * listeners on the main thread. An entry from another thread is posted to the dispatcher, so its
 * listeners hear of it at a later `Drain`.
 */
#include "platform/app/log.h"

#include <atomic>
#include <cstdio>

#include "platform/app/dispatcher.h"

namespace fern::platform {
namespace {

std::atomic<bool> printsEverything = false;

void Print(const LogEntry& entry) {
  if (entry.type == LogType::Log && !printsEverything) return;
  const std::string where = entry.stackTrace.empty() ? "" : " (in " + entry.stackTrace + ")";
  std::fprintf(stderr, "[%s] %s%s\n", EnumName(entry.type).c_str(), entry.message.c_str(), where.c_str());
}

void Deliver(const LogEntry& entry) {
  // Needs no lock, as `Deliver` runs on the main thread only. It stops endless recursion: when a
  // listener throws, `Guarded` logs that through `Write`, which comes back here and returns.
  static bool delivering = false;
  if (delivering) return;
  delivering = true;
  Guarded("a log listener", [&] { Log::OnEntry()(entry); });
  delivering = false;
}

}  // namespace

void Log::Info(std::string_view message) { Write({LogType::Log, std::string(message), {}}); }
void Log::Warning(std::string_view message) { Write({LogType::Warning, std::string(message), {}}); }
void Log::Error(std::string_view message) { Write({LogType::Error, std::string(message), {}}); }

void Log::Exception(const std::exception& exception, std::string_view where) {
  Write({LogType::Exception, TypeName(typeid(exception)) + ": " + exception.what(), std::string(where)});
}

void Log::Write(const LogEntry& entry) {
  Print(entry);
  if (Dispatcher::IsMainThread()) return Deliver(entry);
  // Captured by value, since the caller's entry may be gone when the work runs.
  Dispatcher::Post(Action<>::Unowned([entry] { Deliver(entry); }));
}

Event<void(const LogEntry&)>& Log::OnEntry() {
  static auto* event = new Event<void(const LogEntry&)>;
  return *event;
}

void Log::SetVerbose(bool verbose) { printsEverything = verbose; }

}  // namespace fern::platform
