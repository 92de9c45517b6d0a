/*
 * Lists the path and the yield of a drifting object after the base fields. The key strings stand
 * apart from the member names.
 */
#include "sprites/data/flotage_sprite_data.h"

namespace fern {

void FlotageSpriteData::ListFields(FieldList& fields) {
  BaseSpriteData::ListFields(fields);
  fields.Add("_startPosition", StartPosition);
  fields.Add("_endPostion", EndPostion);
  fields.Add("_speed", Speed);
  fields.Add("manifestation", Manifestation);
  fields.Add("dropId", DropId);
  fields.Add("dropType", DropType);
  fields.Add("adId", AdId);
  fields.Add("pathcs", Pathcs);
}

}  // namespace fern
