#include "platform/draw/sorting_layers.h"

namespace fern {

void platform::SortingLayers::Define(const std::vector<std::string_view>&) {}

}  // namespace fern
