#pragma once

#include <string_view>

namespace fern {

class Playtest;

bool IsOpen(std::string_view view);

// Plays on until the view is open, for a minute at the most, and a second more for it to settle.
void WaitForView(Playtest& game, std::string_view view);

}  // namespace fern
