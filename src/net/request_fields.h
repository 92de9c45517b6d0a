#pragma once

#include <string>

#include "base/ordered_map.h"

namespace fern {

// A request's parameters or headers, in the order in which they are sent.
using RequestFields = OrderedMap<std::string, std::string>;

}  // namespace fern
