/*
 * Lists a bubble's state after the base fields, its contents included, and sets up a record as a
 * normal bubble.
 */
#include "sprites/data/bubble_sprite_data.h"

namespace fern {

void BubbleSpriteData::ListFields(FieldList& fields) {
  BaseSpriteData::ListFields(fields);
  fields.Add("_itemDataList", ItemDataList);
  fields.Add("_isDroped", IsDroped);
  fields.Add("_dropId", DropId);
  fields.Add("_normal", Normal);
  fields.Add("_isCreate", IsCreate);
  fields.Add("_sourceType", SourceType);
  fields.Add("_numberGenerated", NumberGenerated);
  fields.Add("_outFromUnderTheButtons", OutFromUnderTheButtons);
}

// This hides the base method and does not override it: a call through a BaseSpriteData pointer or
// reference runs the base version and leaves Normal as it was.
void BubbleSpriteData::SetDataValue(int tableId, Vec3 where, bool isNewData) {
  BaseSpriteData::SetDataValue(tableId, where, isNewData);
  Normal = true;
}

}  // namespace fern
