#include "sprites/data/sprite_archive_data.h"

namespace fern {

void SpriteArchiveData::ListFields(FieldList&) {}

std::vector<Ptr<BaseSpriteData>> SpriteArchiveData::GetCoordSpriteData(Cell) const { return {}; }

}  // namespace fern
