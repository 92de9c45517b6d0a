#pragma once

#include "base/object.h"
#include "core/bus/subscriptions.h"

// Three small helpers of the map's decider, each answering one message.
namespace fern {

// Says when the last tree of the map has been felled.
class AILopDecider : public Object {
 public:
  AILopDecider();
  void Destroy() { subscriptions.Clear(); }

 private:
  void OnCheck(int spriteID);

  Subscriptions subscriptions;
};

// Points the player at the first few new buildings of their whole progress.
class AIBuildShowArrowDecider : public Object {
 public:
  AIBuildShowArrowDecider();
  void Destroy() { subscriptions.Clear(); }

 private:
  void OnBuildAppeared(int spriteID);

  int curCount = 0;
  int maxCount = 0;  // may be zero or less
  Subscriptions subscriptions;
};

// Once the player has harvested a crop by hand, harvests every other ready one, one after another.
class AICropsSequenceClick : public Object {
 public:
  static constexpr float INTERVAL_TIME = 0.1f;
  static constexpr int CROPS_TAG = 3;

  AICropsSequenceClick();
  void Update(float dt);
  void Destroy();

 private:
  void OnClickDrop(int spriteID);

  bool isTrigger = false;
  float time = INTERVAL_TIME;
  Subscriptions subscriptions;
};

}  // namespace fern
