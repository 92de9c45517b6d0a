#pragma once

#include <vector>

#include "base/geometry.h"
#include "core/bus/message.h"

namespace fern {

class TreasureBoxData;

FERN_MESSAGE(MSG_EPITAOH_MODIFY_VALUE, std::vector<Ptr<TreasureBoxData>>);  // the chest slots

// Flies an amount of a currency from a point of the screen to its bar, and then calls back.
FERN_MESSAGE(MSG_COIN_MODIFY_VALUE_ANIMATION, int64_t, int, Vec3, Action<float>);

}  // namespace fern
