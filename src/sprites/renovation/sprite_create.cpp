/*
 * Chooses the record class and the sprite class for a type through one shared helper, so that both
 * sides accept the same types. A record is made from a table id alone and filled at once; a sprite
 * is made from an existing record and initialised with it.
 */
#include "sprites/renovation/sprite_create.h"

#include "config/table_row.h"
#include "core/game_constants.h"
#include "homeland/renovation/sprites/renovation_article_sprite.h"
#include "homeland/renovation/sprites/renovation_biology_sprite.h"

namespace fern {
namespace {

// Compares the whole type, not single bits, so a type with any further bit set gives null. The
// character class must be passed before the furnishing class.
template <class Base, class Character, class Furnishing>
Ptr<Base> MakeFor(int64_t spriteType) {
  if (spriteType == GameConstants::GAMEOBJECT_SPRITE_RENOVATION_BIOLOGY) return Make<Character>();
  if (spriteType == GameConstants::GAMEOBJECT_SPRITE_RENOVATION_ARTICLE) return Make<Furnishing>();
  return nullptr;
}

}  // namespace

int64_t SpriteCreate::TypeOf(int tableId) { return TableRow("table_design_sprite", tableId).Long("Type"); }

Ptr<BaseSpriteData> SpriteCreate::CreateSpriteData(int tableId, bool isNewSprite) {
  const auto data = MakeFor<BaseSpriteData, RenovationBiologyData, RenovationArticleData>(TypeOf(tableId));
  if (data) data->SetDataValue(tableId, {}, isNewSprite);
  return data;
}

Ptr<AbstractRenovationSprite> SpriteCreate::CreateSprite(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data,
                                                         bool isInitLevel,
                                                         const Ptr<RnSpriteSequenceAniData>& borningAniData) {
  const auto sprite = MakeFor<AbstractRenovationSprite, RenovationBiologySprite, RenovationArticleSprite>(spriteType);
  if (!sprite) return nullptr;
  sprite->Init(id, spriteType, data, isInitLevel);
  sprite->SetBornData(borningAniData);
  // Cleared after Init, which therefore still meets the flag as the record brought it. A type
  // without a class returns earlier and leaves the flag as it was.
  data->IsNewData = false;
  return sprite;
}

}  // namespace fern
