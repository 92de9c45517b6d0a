#pragma once

#include "core/bus/message.h"

namespace fern {

class HeroInfoData;

FERN_MESSAGE(MSG_HERO_INFO_DATA, Action<Ptr<HeroInfoData>>);  // the open map answers at once

}  // namespace fern
