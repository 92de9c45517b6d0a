/*
 * Gives BindListener an empty body, so it connects no message.
 */
#include "ads_analytics/bi_event_listeners.h"

namespace fern {

void BIEventListeners::BindListener() {}

}  // namespace fern
