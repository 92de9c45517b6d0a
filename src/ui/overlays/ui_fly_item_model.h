#pragma once

#include <cstdint>
#include <string>

#include "base/delegate.h"
#include "base/geometry.h"
#include "ui/core/ui_model.h"
#include "ui/overlays/ui_animation_input.h"

namespace fern {

// An item that flies from a cell of the map to a screen's widget, or to a point of the world, and then calls back.
class UIFlyItemModel : public UIModel {
 public:
  UIFlyItemModel(int tableId, int64_t itemType, int count, Action<UIAnimationOutput> done, Cell sourcePos,
                 std::string uiName, float scale)
      : tableId(tableId),
        itemType(itemType),
        count(count),
        done(std::move(done)),
        sourcePos(sourcePos),
        uiName(std::move(uiName)),
        scale(scale) {}
  UIFlyItemModel(int tableId, int64_t itemType, int count, Action<UIAnimationOutput> done, Cell sourcePos,
                 Vec3 destWorldPos, float scale)
      : tableId(tableId),
        itemType(itemType),
        count(count),
        done(std::move(done)),
        sourcePos(sourcePos),
        destWorldPos(destWorldPos),
        toWorld(true),
        scale(scale) {}

  int tableId;
  int64_t itemType;
  int count;
  Action<UIAnimationOutput> done;
  Cell sourcePos;
  std::string uiName;  // the view that it flies to
  Vec3 destWorldPos{0};
  bool toWorld = false;
  float scale;
};

}  // namespace fern
