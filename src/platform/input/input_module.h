#pragma once

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "platform/input/input.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"

namespace fern::platform {

// Turns each frame's touches into pointer events. The module enabled last does the work, and a plain one does it while
// the scene has none. A subclass puts the steps together in a way of its own.
class InputModule : public Component {
 public:
  // How far a finger moves before its press becomes a drag.
  static constexpr float kDragThreshold = 10;

  // How long after a tap, and how near it, a finger's next press counts as the same burst of taps.
  static constexpr float kBurstSeconds = 0.5f;
  static constexpr float kBurstRadius = 48;
  // How long a card that came up by itself stands before a tap may close it: the time a player takes to see that
  // something new is there, and what it says, before they can mean to tap it.
  static constexpr float kSeenSeconds = 1;
  // How long such a card must then stand untouched after a press that it dropped: a hand that taps on at its own pace,
  // slower than a burst, is on what lay beneath and has not looked up yet. It waits so at most kSeenLongest after it
  // came up, so that a player who taps at it on purpose, at any pace, closes it.
  static constexpr float kRestSeconds = 0.8f;
  static constexpr float kSeenLongest = 3;

  // For the frame loop.
  static void ProcessFrame();
  // Whether a press there now would be dropped: it comes in the burst of a tap whose button or window has gone since,
  // or it lands on a button held by TakeNoTapsYet. A burst whose first tap reached the map is never held but for such
  // a button.
  static bool HoldsPressAt(Vec2 screenPosition);
  // A button whose meaning has just changed under the finger, from free to a price or from one price to another, or a
  // card that has just come up under it, takes no press for the time of a burst, and each press it drops keeps the
  // burst going.
  static void TakeNoTapsYet(const Ref<Node>& button);
  // A card that came up by itself, which a tap closes: as TakeNoTapsYet, and besides it takes no press before it has
  // stood for kSeenSeconds, nor within kRestSeconds of the last press that it dropped (up to kSeenLongest), so that no
  // tap that was on its way closes it unseen, nor one of a steady run of taps on what lay beneath.
  static void TakeNoTapsUntilSeen(const Ref<Node>& card);
  // Seconds since the player last pressed the map, or something on it, rather than a button or a window over it; the
  // clock's whole time when the player has not yet. What moves the view by itself waits for such taps to stop.
  static float SinceMapPress();
  // A window shuts over that part of the screen. The presses that land there are taken for the window's own, and
  // dropped, until a burst's time has gone by without one: they were meant for the window, not for what lay beneath.
  static void HoldPressesIn(const Rect& screenRect);

 protected:
  void OnEnable() override;
  // Cancels the presses under way.
  void OnDisable() override;

  virtual void ProcessTouches();

  // The record of a touch, brought up to date with its position and with what lies under it. Once a frame.
  PointerEvent& PointerFor(const Touch& touch);
  // The steps for one touch: press and release, then either RemovePointer or move and drag.
  void ProcessPointer(PointerEvent& pointer, bool pressed, bool released);
  void ProcessPress(PointerEvent& pointer, bool pressed, bool released);
  void ProcessMove(PointerEvent& pointer);
  void ProcessDrag(PointerEvent& pointer);
  // Sends an exit up from the node that the pointer had entered, and forgets that node.
  void ExitAll(PointerEvent& pointer);
  void RemovePointer(const PointerEvent& pointer);

 private:
  // A press that is dropped keeps its burst going.
  static bool Held(Vec2 screenPosition, const Ref<Node>& clickTarget, bool pressing);
  void Press(PointerEvent& pointer);
  void Release(PointerEvent& pointer);
  void Enter(PointerEvent& pointer, const Ref<Node>& node);
  void ReleaseLostPointers();
  void Cancel(PointerEvent& pointer);

  OrderedMap<int, Ptr<PointerEvent>> pointers;
};

}  // namespace fern::platform
