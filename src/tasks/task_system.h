#pragma once

#include "base/object.h"

namespace fern {

// Turns what happens in the game into the progress of tasks.
class TaskSystem : public Object {};

}  // namespace fern
