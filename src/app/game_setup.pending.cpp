#include "app/game_setup.h"

namespace fern {

void RegisterGameComponents() {}

}  // namespace fern
