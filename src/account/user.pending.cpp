/*
 * Answers NONE, the enumeration's zero value, whatever is stored.
 */
#include "account/user.h"

namespace fern {

User::ePlatformType User::GetPlatformType() { return {}; }

}  // namespace fern
