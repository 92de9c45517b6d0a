/*
 * Answers each request for the user's home name with an empty string.
 */
#include "persistence/player/user_data_proxy.h"

namespace fern {

std::string UserDataProxy::GetUserHomeName() { return {}; }

}  // namespace fern
