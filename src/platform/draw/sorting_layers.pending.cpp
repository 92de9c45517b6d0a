/*
 * Gives every name the id 0 and every id the same empty name; Define keeps nothing.
 */
#include "platform/draw/sorting_layers.h"

namespace fern::platform {

void SortingLayers::Define(const std::vector<std::string_view>&) {}

int SortingLayers::IdOf(std::string_view) { return 0; }

const std::string& SortingLayers::NameOf(int) {
  static const std::string none{};
  return none;
}

}  // namespace fern::platform
