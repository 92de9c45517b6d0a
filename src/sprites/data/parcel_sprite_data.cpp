/*
 * Lists an article's count and its private tableId after the base fields.
 */
#include "sprites/data/parcel_sprite_data.h"

namespace fern {

void ParcelSpriteData::ListFields(FieldList& fields) {
  BaseSpriteData::ListFields(fields);
  fields.Add("_tableId", tableId);
  fields.Add("count", Count);
}

}  // namespace fern
