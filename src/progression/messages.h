#pragma once

#include <vector>

#include "core/bus/message.h"

namespace fern {

class TreasureBoxData;

FERN_MESSAGE(MSG_EPITAOH_MODIFY_VALUE, std::vector<Ptr<TreasureBoxData>>);  // the chest slots

}  // namespace fern
