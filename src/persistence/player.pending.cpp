#include "persistence/player.h"

namespace fern {

void Player::SyncData() {}

}  // namespace fern
