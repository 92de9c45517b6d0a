/*
 * Gives a few feeding members bodies that change nothing or answer zero.
 */
#include "heroes/pets/feed_system.h"

namespace fern {

int FeedSystem::GetReapTimes() const { return 0; }
void FeedSystem::AddFood() {}

void FeedSystem::AddReapTimes() {}
void FeedSystem::Update() {}

}  // namespace fern
