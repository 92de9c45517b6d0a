#pragma once

#include "base/object.h"

namespace fern {

// The player's progress as the world map shows it.
class WorldMapControl : public Object {};

}  // namespace fern
