#pragma once

#include "map/asset/level_event_data.h"
#include "sprites/data/base_sprite_data.h"

namespace fern {

// The state of something that drifts by. A map's save has no list for it, so it does not outlast the visit.
class FlotageSpriteData : public BaseSpriteData {
 public:
  void ListFields(FieldList& fields) override;

  // Its path.
  CoordinateSystem Pathcs{};
  StorageVector3 StartPosition;
  StorageVector3 EndPostion;
  float Speed = 0;
  MapEventManifestation Manifestation{};

  // What a click on it yields.
  int DropId = 0;
  MapEventDropType DropType{};
  int AdId = 0;
};

}  // namespace fern
