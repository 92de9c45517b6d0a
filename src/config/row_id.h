#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/text.h"

namespace fern {

// The id of a table row as an argument: a text, or a number written out without allocating. Ids are texts, so 7 and
// "07" differ. An absent text is the empty id.
class RowId {
 public:
  template <class Number>
    requires(std::integral<Number> && !std::same_as<Number, bool>) || std::is_enum_v<Number>
  RowId(Number number) {
    Write(static_cast<int64_t>(number));
  }
  RowId(std::string_view id) : text(id) {}
  RowId(const char* id) : text(id) {}
  RowId(const std::string& id) : text(id) {}
  RowId(const MaybeText& id) : text(id.value_or("")) {}
  RowId(const OptionalText& id) : RowId(MaybeText(id)) {}

  std::string_view Text() const { return digitCount > 0 ? std::string_view(digits, digitCount) : text; }

 private:
  void Write(int64_t number);

  std::string_view text;
  char digits[20] = {};
  size_t digitCount = 0;
};

}  // namespace fern
