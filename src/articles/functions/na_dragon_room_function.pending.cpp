/*
 * Fixed answers: creatures may not enter, loading counts as finished, and no reminder is added.
 */
#include "articles/functions/na_dragon_room_function.h"

namespace fern {

bool NADragonRoomFunction::CanEnterToSleep() const { return false; }

bool NADragonRoomFunction::IsArchiveLoadingDone() const { return true; }

void NADragonRoomFunction::SleepDoneTime(NotificationBody&) {}

}  // namespace fern
