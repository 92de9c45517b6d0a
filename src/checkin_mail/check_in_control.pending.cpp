/*
 * Holds a single empty definition, so calling it has no effect.
 */
#include "checkin_mail/check_in_control.h"

namespace fern {

void CheckInControl::SetCheckInViewOpen() {}

}  // namespace fern
