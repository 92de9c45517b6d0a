#pragma once

#include <string>

namespace fern {

// What keeps the player from seeing a sprite that the guide's arrow points at, and the arrow: "no arrow", "gone",
// the screen's edge, or a button, card or badge of the screen over either, each with where it stands. Empty when
// both stand whole on the screen, clear of them.
std::string HiddenFromThePlayer(int spriteID);

}  // namespace fern
