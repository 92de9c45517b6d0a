#pragma once

#include <functional>

namespace fern {

class Playtest;

// Lets game time pass in half seconds until it is so; false when it is still not so after that many seconds.
bool ComesWithin(Playtest& game, float seconds, const std::function<bool()>& reached);

}  // namespace fern
