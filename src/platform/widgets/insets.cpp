/*
 * Reads insets and alignments from the text of a field. Insets are lists of numbers that are
 * spread over four edges, and an alignment is either numbers or words joined by hyphens. A wrong
 * count or an unknown word throws a ParseError that quotes the text.
 */
#include "platform/widgets/insets.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "platform/scene/fields.h"

namespace fern::platform {

void ReadField(const FieldSource& source, Insets& insets) {
  std::vector<float> numbers;
  for (const std::string_view number : Split(source.Text(), ',')) numbers.push_back(ParseFloat(number));
  const size_t count = numbers.size();
  // This check must come before the remainders below, which would divide by zero for an empty
  // list.
  if (count != 1 && count != 2 && count != 4) throw ParseError(Format("'{0}' needs 1, 2 or 4 numbers", source.Text()));
  // The remainder repeats short lists: "8" goes to all four edges, and "8,4" gives left 8, top 4,
  // right 8, bottom 4.
  insets = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ReadField(const FieldSource& source, Alignment& alignment) {
  if (ContainsText(source.Text(), ",") || TryParseFloat(source.Text())) return ReadField(source, alignment.fraction);
  // Words start from the centre and each moves one axis, so "top" gives (0.5, 1) and "top-right"
  // gives (1, 1).
  alignment = {};
  for (const std::string_view word : Split(source.Text(), '-')) {
    if (!alignment.MoveTo(word)) throw ParseError(Format("'{0}' names no spot of a rect", source.Text()));
  }
}

// "center" is accepted but moves nothing, so "center-left" is the same as "left". Of two words for
// one axis, the later wins.
bool Alignment::MoveTo(std::string_view side) {
  if (side == "left" || side == "right")
    fraction.x = side == "left" ? 0 : 1;
  else if (side == "bottom" || side == "top")
    fraction.y = side == "bottom" ? 0 : 1;
  else
    return side == "center";
  return true;
}

}  // namespace fern::platform
