#include "articles/functions/na_dragon_room_function.h"

namespace fern {

void NADragonRoomFunction::SleepDoneTime(NotificationBody&) {}

}  // namespace fern
