#pragma once

#include "base/object.h"
#include "core/bus/subscriptions.h"

namespace fern {

class BaseSprite;

// The phone's back key, Escape on the desktop. It steps back out of what is in front: the topmost window is closed by
// its own close button (or by a tap on its dimmed background, where that closes it), so that it closes just as a tap
// would, and a sheet over everything (a debug window, the pretend store's) before all others; an article in the
// player's hand is let go; and a screen with a way back, a level's or the world map's, takes it. A window that has no
// way out but its own buttons stays, and so does everything under a guide, a cut scene or a loading cover (but for
// such a sheet). A key that a text field takes to end its editing does nothing more.
class BackKey : public Object {
 public:
  BackKey();

  // Once a frame, after the views have been ticked.
  void Update();
  // One press; false when there was nothing to step back from.
  bool Press();

 private:
  void OnHold(const Ptr<BaseSprite>& sprite);

  Subscriptions subscriptions;
  int heldSprite = -1;  // the sprite last taken into the hand, which may have been let go since
};

}  // namespace fern
