#pragma once

#include <vector>

#include "base/geometry.h"

namespace fern {

// Where a bubble that comes down over the middle of the view lands, so that the player finds it: a reward from a
// window, a home level's gift. It keeps to its point where that is a good place, and otherwise moves the least it
// can: onto free, healthy ground, where the player sees the whole bubble, clear of the buttons over the map and of the
// clouds, under no widget of the map or creature drawn in front of the bubbles, and over no other bubble.
class BubbleLanding {
 public:
  // The point itself where its cell is such a place; otherwise the point moved by whole cells to the such cell that
  // lies nearest it. With none in view, the free ground in view where other bubbles and creatures hide the least of it,
  // so that it never comes down wholly over or under another; the point itself when no free ground shows at all.
  // Without an open map, the point. A bubble on the map that looks for a better place for itself names its sprite,
  // which is then not among the others.
  static Vec3 Near(int bubbleId, Vec3 point, int self = -1);
  // Where a bubble of goods delivered to a point of the map comes down, its map's drop point or a point that its
  // sender names: near that point where the player sees the map (see Near), and where the view is not yet settled,
  // within the player's reach (see InReach), and the bubble born there in this frame moves in sight once the view
  // shows (see WaitsForSight).
  static Vec3 Delivered(int bubbleId, Vec3 point);
  // Whether a bubble born at the point in this frame was delivered there while no view of the map showed; it is
  // answered once.
  static bool WaitsForSight(Vec3 point);

  // Where a bubble that a save brought back at the point stands within the player's reach: the point itself, unless
  // it lies in or at the edge of the clouds over locked cells, or other bubbles cover half of it. Such a bubble moves
  // by whole cells to the nearest free ground clear of the clouds where they cover less; where there is none, to the
  // place clear of the clouds where the least of it is covered. It depends on the map alone, not
  // on the view, which is not yet where the player will look when a map opens. Without an open map, the point. A
  // bubble on the map that looks for a better place for itself names its sprite, which is then not among the others.
  static Vec3 InReach(int bubbleId, Vec3 point, int self = -1);

  // What the bubble's picture covers when it stands at the point, in the world's units.
  static Rect Drawn(int bubbleId, Vec3 point);
  // What each bubble on the map covers, in the world's units, but those popped and on their way out and the one whose
  // sprite is named.
  static std::vector<Rect> DrawnOnTheMap(int self = -1);
  // The same for the bubbles that have come down since the map opened, as a reward the player has just been given:
  // those that a save brought back aside.
  static std::vector<Rect> LandedOnThisVisit();
};

}  // namespace fern
