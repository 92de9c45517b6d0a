#pragma once

#include "base/object.h"

namespace fern {

// Frees besieged cells when healthy ground reaches them.
class BeleaguerLogic : public Object {};

}  // namespace fern
