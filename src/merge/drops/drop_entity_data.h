#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class NormalArticleData;

// How a drop looks for its place. Tables and saves hold the numbers.
enum class DropPlaceType {
  STANDARD = 1,       // the nearest free cells
  CLOUD,              // over the source
  BUBBLE,             // at the mail spot
  RING,               // touching the source article
  RAIN,               // touching the source cloud
  FLY_HEART,          // as STANDARD
  INNER,              // inside the source
  BODY,               // on the source's body
  HEAL_GOODDESS,      // at the source
  COLLECT,            // at the source
  DRAGON,             // at the source
  LEVEL,              // anywhere on the map
  STANDARD_RANDOM,    // any free cells nearby
  MAIL_BUBBLE,        // at the mail spot
  ORDER_BACKPACK,     // not on a map
  TO_SPECIFIC_LEVEL,  // on the map `toLevelId`
  NEAREST_ARTICLE,    // beside the largest group of its kind
  FEED_BAG_BTN,       // not on a map
};

// One thing, or several alike, on the way from a roll to the map: an article, a creature, a cloud or a figure.
struct DropEntityData {
  DropEntityData() = default;
  DropEntityData(int spriteId, int64_t source, Cell position, int value, int targetCharacter)
      : sourceSpriteId(spriteId),
        sourceType(source),
        sourcePosition(position),
        variable(value),
        targetCharacterId(targetCharacter) {}
  // One sprite, of the kind that the sprite table gives for the id.
  DropEntityData(int spriteId, int64_t source, int id, Cell position, Vec3 worldOffset, int value);

  void DropItem(int64_t itemType, int id, int count) {
    dropItemType = itemType;
    tableId = id;
    productCount = count;
  }
  void DropState(DropPlaceType placeType, int state) {
    dropPlaceType = placeType;
    articleState = state;
  }

  // The cells that it needs: an article's footprint, or else one.
  Cell Footprint() const;

  // Where it comes from.
  int sourceSpriteId = 0;
  int64_t sourceType = 0;  // a SPRITE_SOURCE_ value
  Cell sourcePosition{0};
  int variable = 0;  // the source's own number; a figure without a count takes it as its amount
  int targetCharacterId = -1;

  // What it is, and how it lands.
  int64_t dropItemType = -1;  // a GAMEOBJECT_ sprite kind or figure
  int tableId = -1;
  DropPlaceType dropPlaceType = DropPlaceType::STANDARD;
  int articleState = 1;  // an ARTICLE_STATE_ value
  int productCount = 1;
  Vec3 offset{0};
  Vec3 createPosition{0};  // filled in on its way to the listeners

  // The rows of whatever may wrap it: a bubble, a big bubble, a balloon.
  int bubbleId = -1;
  int bubbleBigId = -1;
  int bubbleBollId = -1;

  Ptr<NormalArticleData> normalArticleData;  // saved state for the new article to take over
  std::any msgData;                          // the sender's, handed through

  // How it was rolled.
  std::string drop_tableId;
  float probaility = 1;
  int toLevelId = -1;
  int activityBuffId = -1;
  int activityId = -1;
  int respositories = -1;
  int64_t deathCountDown = -1;
};

}  // namespace fern
