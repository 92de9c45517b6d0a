#pragma once

namespace fern {

// From now on, a locked chest, big bubble or balloon that asks to be unlocked gets its purchase or advert popup.
void ListenForUnlockRequests();

}  // namespace fern
