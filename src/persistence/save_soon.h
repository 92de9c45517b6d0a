#pragma once

namespace fern {

// Asks for what the player has just done to be written at the end of this frame: the player's tables, the system's
// and the open map's, in one transaction, queued as the auto-save is. An act that pays or spends, or that changes the
// map as a player sees it, calls it, so that a kill soon after does not undo it. However often it is asked in a frame,
// the frame writes once. Nothing is written before every store has been loaded, or while saving is off.
void SaveSoon();

// Tells the frame's end that the player's tables, the system's and the open map's have just been written together at
// once (as a grant is), after every ask so far: it then writes nothing more, unless something asks again.
void SaveSoonMet();

}  // namespace fern
