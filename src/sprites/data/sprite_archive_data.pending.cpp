/*
 * Gives neutral answers to the SpriteArchiveData calls defined here: ListFields adds no field,
 * GetCoordSpriteData finds no sprite in any cell, and each number reads as zero.
 */
#include "sprites/data/sprite_archive_data.h"

namespace fern {

void SpriteArchiveData::ListFields(FieldList&) {}

std::vector<Ptr<BaseSpriteData>> SpriteArchiveData::GetCoordSpriteData(Cell) const { return {}; }

int SpriteArchiveData::GetWorkerCount() const { return 0; }

int SpriteArchiveData::suspension() const { return 0; }

int SpriteArchiveData::workerenergy() const { return 0; }

int SpriteArchiveData::workerenergy_max() const { return 0; }

int SpriteArchiveData::newbubble() const { return 0; }

}  // namespace fern
