/*
 * Maps a logical sound name to one of its clip names. A name without a selector passes through
 * unchanged, so callers need not know which sounds have variants.
 */
#include "core/sound/name_manager.h"

#include <utility>

#include "base/lists.h"
#include "platform/app/random.h"

namespace fern {

Selector::Selector(std::string_view soundName, std::vector<std::string> clipNames)
    : name(soundName), entries(std::move(clipNames)) {}

std::string Selector::GetOne() {
  if (entries.empty()) return {};
  // The pick is swapped to the back, where it is marked as just heard. With A, B, C, index 0 gives
  // C, B, A and returns A. A single variant is returned every time.
  if (entries.size() > 1) std::swap(entries[platform::Random::Range(0, Count(entries) - 1)], entries.back());
  return entries.back();
}

void NameManager::RegisterSelector(const Selector& selector) { selectorMap.Set(selector.Name(), selector); }

void NameManager::UnregisterSelector(std::string_view name) { selectorMap.Remove(name); }

bool NameManager::HasName(std::string_view name) const { return selectorMap.Contains(name); }

std::string NameManager::GetOne(std::string_view name) {
  // Works on the stored selector, not a copy, so the new order is there for the next pick.
  Selector* selector = selectorMap.Find(name);
  return selector ? selector->GetOne() : std::string(name);
}

}  // namespace fern
