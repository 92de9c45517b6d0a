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

// Asks for play on the board to be written a moment after it, as `SaveSoon()` writes: a move, a merge, a source's drop,
// and what they count (experience, points, tokens, the day's tasks). The write waits until play has rested for
// `kPlayRestSeconds` of real time (paused or not), and the asks within a stretch of play go with that one write: so a
// merge at every frame writes once, as it ends, never at every frame, and a kill a moment
// after the player stops undoes nothing. Play that never rests is still written by the map's auto-save. A whole write
// meanwhile (`SaveSoon()`'s, or a grant's) takes what was asked, and the wait ends with nothing to write.
void SaveAfterPlay();

inline constexpr float kPlayRestSeconds = 1.0f;

}  // namespace fern
