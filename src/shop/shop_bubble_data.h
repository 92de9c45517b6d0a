#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "core/game_constants.h"

namespace fern {

// What a goods given to a shop bubble is: a drop to roll, or a sprite.
enum class UIShopBubbleType { DROP = 0, SPRITE = 1 };

// One goods entry that a screen hands to the shop bubbles.
struct ShopBubbleData {
  UIShopBubbleType uIShopBubbleType = UIShopBubbleType::SPRITE;
  int id = 0;            // a drop id, or a sprite-table id
  int64_t itemType = 0;  // the goods' kind as the sender gives it
  int count = 0;         // rolls of a drop; the amount of a sprite
  int toLevelId = 0;
  Vec3 bubbleUIPos{0};  // where a new shop bubble stands, in the interface's world space
  Vec3 itemUIPos{0};    // where the goods set out from
  int64_t sourceType = 0;
  int bubbleId = -1;  // a row of "table_bubble"; below 1 for the usual kind

  // The entry of the loose form of MSG_SHOP_BUBBLE: the usual bubble. The check-in's days and the mail's goods come
  // this way, often a new player's first goods of all, and they land in a shop bubble as the shop's purchases do: the
  // first shop bubbles of the player's life are pointed at, whichever window filled them.
  static ShopBubbleData Loose(UIShopBubbleType type, int id, int64_t itemType, int count, int toLevelId,
                              Vec3 bubbleUIPos, Vec3 itemUIPos) {
    return {.uIShopBubbleType = type,
            .id = id,
            .itemType = itemType,
            .count = count,
            .toLevelId = toLevelId,
            .bubbleUIPos = bubbleUIPos,
            .itemUIPos = itemUIPos,
            .sourceType = GameConstants::SPRITE_SOURCE_SHOP_BUBBLE,
            .bubbleId = -1};
  }
};

}  // namespace fern
