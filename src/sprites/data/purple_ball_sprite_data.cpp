/*
 * Lists a purple ball's state after the base fields, and copies into it the drop that the ball
 * holds.
 */
#include "sprites/data/purple_ball_sprite_data.h"

#include "merge/drops/drop_entity_data.h"

namespace fern {

void PurpleBallSpriteData::ListFields(FieldList& fields) {
  BaseSpriteData::ListFields(fields);
  fields.Add("_itemType", ItemType);
  fields.Add("_tableId", TableId);
  fields.Add("_productCount", ProductCount);
  fields.Add("_toLevelId", ToLevelId);
  fields.Add("_activityBuffId", ActivityBuffId);
  fields.Add("_activityId", ActivityId);
  fields.Add("_used", Used);
}

// Takes six values out of the drop, so the record does not need it afterwards. Used, the position
// and the base ID are not touched; SetDataValue fills the latter two.
void PurpleBallSpriteData::SetDropEntityData(const DropEntityData& drop) {
  ItemType = drop.dropItemType;
  TableId = drop.tableId;
  ProductCount = drop.productCount;
  ToLevelId = drop.toLevelId;
  ActivityBuffId = drop.activityBuffId;
  ActivityId = drop.activityId;
}

}  // namespace fern
