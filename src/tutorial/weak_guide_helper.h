#pragma once

#include "base/ordered_map.h"
#include "platform/scene/component.h"

namespace fern {

// Lets the shop take part in the soft guide: four goods and the tutorial events that point at them.
class WeakGuideHelper {
 public:
  WeakGuideHelper() { Init(); }

  // The event of a goods, or -1.
  int GetGuideID(int goodsID) const;
  // The first goods that an event points at, or -1.
  int GetGoodsID(int tutorialID) const;

  OrderedMap<int, int> GuideID2GoodsID_Dic;  // goods id -> tutorial event id

 private:
  void Init();
};

// A developer's aid on a scene object: Space writes the cells of the map's current guide layer to the log.
class TutorialDraw : public platform::Component {
 private:
  void Update() override;
};

// A developer's aid on a scene object: shows the pointers of event 1030 when it starts.
class NewBehaviourScript : public platform::Component {
 private:
  void Start() override;
};

}  // namespace fern
