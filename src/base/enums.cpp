/*
 * Builds a two-way table between an enumeration's names and numbers. Append cuts one name off the
 * front of the list for each value, and both searches are linear, so the first match wins.
 */
#include "base/enums.h"

#include "base/text.h"

namespace fern {

std::string EnumTable::NameOf(int64_t value) const {
  for (const Member& member : members) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(value);
}

std::optional<int64_t> EnumTable::ValueOf(std::string_view name) const {
  for (const Member& member : members) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

void EnumTable::Append(std::string_view& names, int64_t value) {
  const size_t comma = names.find(',');
  members.push_back({Trim(names.substr(0, comma)), value});
  // The last name has no comma after it, so the whole view is used up.
  names.remove_prefix(comma == names.npos ? names.size() : comma + 1);
}

}  // namespace fern
