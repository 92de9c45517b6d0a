#pragma once

#include <deque>

#include "base/geometry.h"
#include "base/object.h"
#include "core/bus/subscriptions.h"

namespace fern {

struct DropEntityData;

// Paces the open map's super bubbles: those that arrive are born one at a time, three seconds apart, with the camera
// on them; those loaded from the save move onto a free cell, one a frame.
class BubbleSuperController : public Object {
 public:
  BubbleSuperController();

  void Update();
  void Release();

 private:
  // One arrives from outside the map, and is put near the middle of the screen.
  void DropSuperBubble(const DropEntityData& arrived);
  void BubbleAdd(int spriteId, bool isNew);
  void SearchEmptyCell();
  void SearchEmptyCellCallBack(bool found, Cell cell);
  void ControllerNewBubble();
  void ControllerNotNewBubble();
  // A developer's key drops one.
  void Test();

  float lastCreateTime = -3;  // real time of the last birth
  Cell coordinate{0, 0};
  std::deque<int> bubbleNewQueue;
  std::deque<int> bubbleNotNewQueue;
  Subscriptions subscriptions;
};

}  // namespace fern
