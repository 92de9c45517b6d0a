/*
 * Collects the runs of digits in a text and pairs them, in order, into coordinates.
 */
#include "persistence/patch/patch_utils.h"

#include <algorithm>

#include "base/errors.h"
#include "base/parse.h"

namespace fern {
namespace {

std::vector<int> NumbersOf(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789";
  std::vector<int> numbers;
  for (size_t start = text.find_first_of(kDigits); start != text.npos;) {
    // A number at the very end gives npos, which min brings back to the text's size.
    const size_t end = std::min(text.find_first_not_of(kDigits, start), text.size());
    // Only a minus right before the digits is a sign: "3-2" gives 3 and -2, "- 2" gives 2.
    if (start > 0 && text[start - 1] == '-') --start;
    numbers.push_back(ParseInt(text.substr(start, end - start)));
    start = text.find_first_of(kDigits, end);
  }
  return numbers;
}

}  // namespace

Cell Utils::ParseVector2Int(std::string_view text) {
  const std::vector<int> numbers = NumbersOf(text);
  if (numbers.size() != 2) throw ParseError("格式不对 :" + std::string(text));
  return {numbers[0], numbers[1]};
}

std::vector<Cell> Utils::ParseVector2Ints(std::string_view text) {
  const std::vector<int> numbers = NumbersOf(text);
  std::vector<Cell> cells;
  // With five numbers, i takes 1 and 3 and the fifth is left over.
  for (size_t i = 1; i < numbers.size(); i += 2) cells.emplace_back(numbers[i - 1], numbers[i]);
  return cells;
}

}  // namespace fern
