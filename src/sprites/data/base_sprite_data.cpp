/*
 * Lists the fields common to sprite records and sets the basic ones together.
 */
#include "sprites/data/base_sprite_data.h"

namespace fern {

void BaseSpriteData::ListFields(FieldList& fields) {
  fields.Add("IsNewData", IsNewData);
  fields.Add("HasBornDropDetection", HasBornDropDetection);
  fields.Add("StorageSpriteID", StorageSpriteID);
  fields.Add("_position", position);
  fields.Add("_ID", ID);
}

// StorageSpriteID and HasBornDropDetection keep their values, so they must be set separately where
// needed.
void BaseSpriteData::SetDataValue(int tableId, Vec3 where, bool isNewData) {
  IsNewData = isNewData;
  ID = tableId;
  SetPosition(where);
}

}  // namespace fern
