#pragma once

#include <string_view>

namespace fern {

// The text keys of an article's or a creature's name and description. Both are empty for any other table id.
struct ItemNames {
  static ItemNames Of(int tableId);

  std::string_view nameKey;
  std::string_view descriptionKey;
};

}  // namespace fern
