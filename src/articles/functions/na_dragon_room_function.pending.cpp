#include "articles/functions/na_dragon_room_function.h"

namespace fern {

bool NADragonRoomFunction::CanEnterToSleep() const { return false; }

void NADragonRoomFunction::SleepDoneTime(NotificationBody&) {}

}  // namespace fern
