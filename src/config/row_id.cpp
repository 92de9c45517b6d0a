/*
 * Writes a number as decimal text into the RowId's own buffer.
 */
#include "config/row_id.h"

#include <charconv>

namespace fern {

// The 20 characters of digits just hold the longest value, "-9223372036854775808", with no
// terminator, so digitCount marks the end.
void RowId::Write(int64_t number) { digitCount = std::to_chars(digits, std::end(digits), number).ptr - digits; }

}  // namespace fern
