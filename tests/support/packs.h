#pragma once

namespace fern {

class Playtest;

// Plays on, for 15 seconds at the most, until the offer packs know the player's layer: the trigger packs wait for it.
void WaitForThePacksLayer(Playtest& game);

}  // namespace fern
