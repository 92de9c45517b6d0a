#include "services/service.h"

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "base/errors.h"
#include "base/text.h"

namespace fern::services {

namespace {

thread_local bool largeWork = false;

// The least time between two returns of memory: each holds the allocator's pools one by one while it works, and a
// service under a load of large requests would otherwise spend a thread on it without pause.
constexpr std::chrono::milliseconds kReturnEvery(250);

// Returns the freed memory when asked, on a thread of its own that lasts as long as the process.
class Returner {
 public:
  Returner() {
    std::thread([this] { Run(); }).detach();
  }

  void Ask() {
    {
      const std::lock_guard guard(lock);
      asked = true;
    }
    woken.notify_one();
  }

 private:
  [[noreturn]] void Run() {
    while (true) {
      {
        std::unique_lock guard(lock);
        woken.wait(guard, [this] { return asked; });
        asked = false;
      }
#if defined(__GLIBC__)
      malloc_trim(0);
#endif
      std::this_thread::sleep_for(kReturnEvery);
    }
  }

  std::mutex lock;
  std::condition_variable woken;
  bool asked = false;
};

}  // namespace

Outcome Outcome::Of(const std::function<Answer()>& answering, bool large) {
  Outcome outcome;
  try {
    outcome.answer.emplace(answering());
  } catch (...) {
    outcome.failure = std::current_exception();
  }
  outcome.large = TakeLargeWork() || large;
  return outcome;
}

Outcome Outcome::Failed(std::exception_ptr failure) {
  Outcome outcome;
  outcome.failure = std::move(failure);
  return outcome;
}

Answer Outcome::Take() {
  if (failure) std::rethrow_exception(failure);
  return std::move(answer.value());
}

void NoteLargeWork(size_t bytes) { largeWork = largeWork || bytes >= kLargeWork; }

bool TakeLargeWork() { return std::exchange(largeWork, false); }

void ReturnFreedMemory() {
  // Made at the first call and never destroyed, since its thread outlives every object.
  static Returner& returner = *new Returner;
  returner.Ask();
}

void HandBackLargeBlocks() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeWork));
#endif
}

void RequireSign(std::string_view given, std::string_view expected) {
  if (given != expected) throw Refusal(kUnauthorized, "bad sign");
}

std::string UrlDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i] == '+' ? ' ' : text[i];
      continue;
    }
    const std::string_view digits = text.substr(i + 1, 2);
    unsigned char byte = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
    if (end - digits.data() != 2) throw ParseError("broken percent escape");
    decoded += static_cast<char>(byte);
    i += 2;
  }
  return decoded;
}

namespace {

RequestFields SplitForm(std::string_view text, std::string (*decode)(std::string_view)) {
  RequestFields fields;
  for (const std::string_view pair : SplitNonEmpty(text, '&')) {
    const size_t equals = pair.find('=');
    const std::string_view value = equals == pair.npos ? "" : pair.substr(equals + 1);
    if (!fields.TryAdd(decode(pair.substr(0, equals)), decode(value))) throw ParseError("repeated field");
  }
  return fields;
}

std::string AsItStands(std::string_view text) { return std::string(text); }

}  // namespace

RequestFields DecodeForm(std::string_view text) { return SplitForm(text, UrlDecode); }

RequestFields RawQuery(std::string_view text) { return SplitForm(text, AsItStands); }

}  // namespace fern::services
