#pragma once

#include <string>

#include "base/ordered_map.h"

namespace fern {

// An analytics event's parameters, in the order in which they are sent.
using BIParameters = OrderedMap<std::string, std::string>;

}  // namespace fern
