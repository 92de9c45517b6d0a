#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

namespace fern {

// Picks among the variants of one sound, never the same one twice in a row.
class Selector {
 public:
  Selector(std::string_view soundName, std::vector<std::string> clipNames);

  const std::string& Name() const { return name; }
  // Empty when there are no variants.
  std::string GetOne();

 private:
  std::string name;
  std::vector<std::string> entries;  // the last is the one just heard
};

// The sounds that have variants, by their logical names.
class NameManager {
 public:
  void RegisterSelector(const Selector& selector);
  void UnregisterSelector(std::string_view name);
  bool HasName(std::string_view name) const;
  // A variant of the sound, or the name itself when it has none.
  std::string GetOne(std::string_view name);

 private:
  OrderedMap<std::string, Selector> selectorMap;
};

}  // namespace fern
