#pragma once

#include <string>
#include <string_view>

#include "base/ordered_map.h"

namespace fern {

// The texts of one language, by key. Keys and texts point into the table store.
class Language {
 public:
  bool HasKey(std::string_view key) const { return contents.Contains(key); }
  // Logs a missing key and gives the empty text.
  std::string_view operator[](std::string_view key) const;
  void Set(std::string_view key, std::string_view text) { contents.Set(key, text); }

 private:
  OrderedMap<std::string_view, std::string_view> contents;
};

}  // namespace fern
