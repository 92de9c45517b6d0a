#pragma once

#include "base/object.h"

namespace fern {

// Deletes the player's account at the login service.
class RevokeAccountFunction : public Object {};

}  // namespace fern
