#pragma once

#include <cstdint>
#include <string>

#include "base/delegate.h"
#include "base/geometry.h"
#include "ui/core/ui_model.h"
#include "ui/overlays/ui_animation_input.h"

namespace fern {

// Where an item's flight goes.
enum class UIFlyType : int32_t {
  UI = 1,           // from a cell to a widget of a screen
  WORLD = 2,        // from a cell to a point of the map
  WORLD_TO_UI = 3,  // from a point of the map to a widget of a screen
};

// One item's flight between the map and the interface. The action hears of the longest flight as it sets off.
class UIFlyItemModel : public UIModel {
 public:
  UIFlyItemModel(int tableId, int64_t itemType, int count, Action<UIAnimationOutput> cb, Cell sourcePosition,
                 std::string dstUIName, float scale)
      : tableId(tableId),
        itemType(itemType),
        count(count),
        cb(std::move(cb)),
        sourcePosition(sourcePosition),
        dstUIName(std::move(dstUIName)),
        uIFlyType(UIFlyType::UI),
        scale(scale) {}
  UIFlyItemModel(int tableId, int64_t itemType, int count, Action<UIAnimationOutput> cb, Cell sourcePosition,
                 Vec3 worldPos, float scale)
      : tableId(tableId),
        itemType(itemType),
        count(count),
        cb(std::move(cb)),
        sourcePosition(sourcePosition),
        uIFlyType(UIFlyType::WORLD),
        worldPos(worldPos),
        scale(scale) {}
  UIFlyItemModel(int tableId, int64_t itemType, int count, Action<UIAnimationOutput> cb, Vec3 sourceWorldPosition,
                 std::string dstUIName, float scale)
      : tableId(tableId),
        itemType(itemType),
        count(count),
        cb(std::move(cb)),
        sourceWorldPosition(sourceWorldPosition),
        dstUIName(std::move(dstUIName)),
        uIFlyType(UIFlyType::WORLD_TO_UI),
        scale(scale) {}

  int tableId;
  int64_t itemType;  // as an icon shows it; an order material shows its article's picture
  int count;
  Action<UIAnimationOutput> cb;
  Cell sourcePosition{0};
  Vec3 sourceWorldPosition{0};
  std::string dstUIName;  // the path of a node: its first name is found anywhere, the rest below it
  UIFlyType uIFlyType;
  Vec3 worldPos{0};
  float scale;
};

}  // namespace fern
