/*
 * Bodies that do nothing: construction ignores the occupancy it is given, and Release changes no
 * state.
 */
#include "ads_analytics/ad_award_logic.h"

namespace fern {

AdAwardLogic::AdAwardLogic(const Ptr<TreasureProxy>&) {}
void AdAwardLogic::AddDropBubbleEvent(const Action<DropEntityData>&) {}
void AdAwardLogic::RemoveDropBubbleEvent(const Action<DropEntityData>&) {}
void AdAwardLogic::Release() {}

}  // namespace fern
