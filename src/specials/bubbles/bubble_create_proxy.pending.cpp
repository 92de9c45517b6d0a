/*
 * Answers that there is no room, whatever the count.
 */
#include "specials/bubbles/bubble_create_proxy.h"

namespace fern {

bool BubbleCreateProxy::EnableCreate() const { return false; }

}  // namespace fern
