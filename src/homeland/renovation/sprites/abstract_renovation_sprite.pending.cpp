/*
 * Keeps a sprite as its ids and its record, with nothing drawn. Position and path point are read
 * from or written to the record, so they hold between calls. Skin, animation, direction and pause
 * calls leave no trace.
 */
#include "homeland/renovation/sprites/abstract_renovation_sprite.h"

#include "homeland/renovation/sprites/renovation_biology_sprite.h"

namespace fern {

// Makes no scene object, state machine or tree. A null record is accepted, as the methods below
// check for it.
void AbstractRenovationSprite::Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool) {
  id = spriteId;
  type = spriteType;
  baseSpriteData = data;
}

void AbstractRenovationSprite::Destroy(bool) {}

void AbstractRenovationSprite::SetBornData(const Ptr<RnSpriteSequenceAniData>&) {}

void AbstractRenovationSprite::AddDeadListener(const Action<bool>&) {}

// No bit is set, so a mask test finds no function.
int64_t AbstractRenovationSprite::AIFunction() const { return 0; }

// Without a scene object, the record is where it stands.
Vec3 AbstractRenovationSprite::Position() const { return baseSpriteData ? baseSpriteData->Position() : Vec3(0); }

void AbstractRenovationSprite::SetPosition(Vec3 position) {
  // Position reads this same record; without one the move is lost and the origin is reported.
  if (baseSpriteData) baseSpriteData->SetPosition(position);
}

RenovationBiologyData* RenovationBiologySprite::BiologyData() const {
  return dynamic_cast<RenovationBiologyData*>(baseSpriteData.Get());
}

void RenovationBiologySprite::SetPathPoint(int pathPoint) {
  if (RenovationBiologyData* data = BiologyData()) data->_pathPoint = pathPoint;
}

void RenovationBiologySprite::SetDirectionWithEight(int) {}

void RenovationBiologySprite::DoAnimation(std::string_view) {}

int RenovationBiologySprite::Skin() const { return 0; }

void RenovationBiologySprite::ChangeSkin(int) {}

void RenovationBiologySprite::SetAIConfig(std::string_view) {}

void RenovationBiologySprite::DisplayGraphic(bool) {}

void RenovationBiologySprite::AddAIPause(std::string_view) {}

void RenovationBiologySprite::RemoveAIPause(std::string_view) {}

}  // namespace fern
