#pragma once

#include "ai/combat/bullet_data.h"
#include "core/bus/message.h"

namespace fern {

// A shot, for the open map's bullet manager.
FERN_MESSAGE(MSG_ATTACK_TAGET, BulletData);

// A turret has fired.
FERN_MESSAGE(MSG_TURRET_ATTACK, int);  // sprite id

}  // namespace fern
