#pragma once

#include <functional>
#include <memory>

#include "base/geometry.h"

namespace fern {

// What the player sees of the open map, for the searches that put things down where the player is to find them: a
// footprint is seen when what stands on it would show whole on the screen, clear of the clouds over the locked cells,
// of the buttons over the map and of the widgets on it, so that a tap where it shows reaches it. The screen that shows
// the map looks through one; a map that no one looks at (a test of the map alone, a simulation) has none, and its
// searches take the first free place, as they always have.
class PlaceSight {
 public:
  virtual ~PlaceSight() = default;

  virtual bool Sees(RectInt footprint) const = 0;
  // Whether what stands on the footprint would be seen but for the bubbles that float over the map: it shows through
  // them, though a tap there meets a bubble first. A sight that draws no bubbles sees through none.
  virtual bool SeesButForTheBubbles(RectInt /*footprint*/) const { return false; }
  // The same for a picture that stands over the map where it is drawn, in the world's units, as a bubble floats.
  virtual bool SeesDrawn(const Rect& drawn) const = 0;
  // Whether a button over the map lies over part of such a picture, where a finger that comes down on it meets the
  // button: the screen's edges and the clouds aside.
  virtual bool UnderAButton(const Rect& /*drawn*/) const { return false; }
  // The same for what stands on a footprint, as a creature stands there.
  virtual bool UnderTheButtons(RectInt /*footprint*/) const { return false; }
  // Whether the screen over the map has come up: while one of its views plays its opening clip, its buttons are not
  // yet where they will stand.
  virtual bool Settled() const { return true; }
  // The cells that anything seen stands on; no footprint outside them is seen.
  virtual RectInt Reach() const = 0;
  // Whether no cloud over a locked cell reaches over the footprint, seen or not: what stands there is hidden only by
  // the screen's edges and the buttons, which a pan of the map moves away, where a cloud's picture stays over it.
  virtual bool ClearOfTheClouds(RectInt footprint) const = 0;
  // Whether what stands on the footprint would show clear of what stands round it: no tall tree, building or creature
  // in front and no bubble over it hides it, and it hides none behind it. A sight that sees no pictures finds every
  // footprint open.
  virtual bool Open(RectInt /*footprint*/) const { return true; }
  // Whether a creature that stands on the cell would show open, as Open asks, when it may pass over some of what
  // stands round it for the sake of speed.
  virtual bool OpenToAStroller(Cell cell) const { return Open(RectInt::At(cell, {1, 1})); }

  // How the open map is looked at now; null while no one looks at it.
  static std::shared_ptr<const PlaceSight> Current();
  // The same as it was lately, for the many small choices that a frame or two of lag does not spoil, such as where an
  // idle creature strolls: a look taken in the last few frames while the map has not moved under the camera.
  static std::shared_ptr<const PlaceSight> Lately();
  // What Current and Lately ask; the game sets them once, at start-up.
  static void SetLook(std::function<std::shared_ptr<const PlaceSight>()> look,
                      std::function<std::shared_ptr<const PlaceSight>()> lately = nullptr);
};

// Walks a search's anchors in its own order and keeps the first that passes; with a sight, it goes on to the first
// that passes and is seen and open, and falls back on the first seen where every one seen is hidden by or hides what
// stands round it, on the first that passes clear of the clouds when none is seen (the player finds it by panning),
// and on that very first one only when every one lies under the clouds. The place that the search starts from, such as
// the cell of a merge, is where the player has just acted: a free anchor there is taken as it comes. A walk that runs
// in rings round an origin gives it, so that the walk ends once a ring lies wholly beyond what is seen and a place
// clear of the clouds is found, and looks for an open place no more than a few rings beyond the first one seen, so
// that what it puts down stays near where it came from. Round a place in view where the player acted, such as a
// basket just tapped, it also looks no more than a few rings beyond the first free place: on ground crowded with
// bubbles the first place seen may lie across the view, and what comes down then stays by its source, where it shows
// through a bubble if nothing that near shows whole. Only where nothing that near shows at all does it go on to the
// first place seen.
class SightedPick {
 public:
  SightedPick(const PlaceSight* sight, Cell size) : sight(sight), size(size) {}
  // Round an origin; one that the player did not act on has no cells of its own to start from.
  SightedPick(const PlaceSight* sight, Cell size, Cell origin, bool actedOn = true);
  // A walk that starts from a block: its own cells first.
  SightedPick(const PlaceSight* sight, Cell size, RectInt start) : sight(sight), size(size), start(start) {}

  // Whether the walk is over: the anchor passed and is seen, or nothing at or beyond its ring can be and a place clear
  // of the clouds is kept.
  bool Take(Cell anchor, bool passes);
  std::optional<Cell> Answer() const {
    return open ? open : seen ? seen : throughABubble ? throughABubble : clear ? clear : first;
  }

 private:
  const PlaceSight* sight;
  Cell size;
  std::optional<Cell> origin;
  RectInt start;
  int farthestSeenRing = 0;
  int firstSeenRing = 0;
  // Whether what comes down stays within a few rings of the first free place: the player acted on the origin, in view.
  bool staysBy = false;
  int firstRing = 0;
  std::optional<Cell> first;
  std::optional<Cell> throughABubble;
  std::optional<Cell> clear;
  std::optional<Cell> seen;
  std::optional<Cell> open;
};

}  // namespace fern
