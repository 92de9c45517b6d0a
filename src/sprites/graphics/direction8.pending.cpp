/*
 * Answers Up, the enumerator of value zero, for each vector, and a zero vector for each facing.
 */
#include "sprites/graphics/direction8.h"

namespace fern {

D_8 Direction8::GetDirection8(Vec2) { return {}; }

D_8 Direction8::GetDirection4(Vec2) { return {}; }

D_8 Direction8::GetDirection2(Vec2) { return {}; }

Vec2 Direction8::GetDirection8(D_8) { return {}; }

}  // namespace fern
