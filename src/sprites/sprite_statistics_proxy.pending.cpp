/*
 * Answers every valid count with 0 and ignores each reduction.
 */
#include "sprites/sprite_statistics_proxy.h"

namespace fern {

int SpriteStatisticsProxy::GetValidCount(int, bool) const { return 0; }

void SpriteStatisticsProxy::Reduce(int) {}

}  // namespace fern
