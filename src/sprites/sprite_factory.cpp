/*
 * Turns a record into an initialised sprite in two steps: the base type selects a factory, and the
 * factory builds its class and runs Init. CreateSprite then adds what all kinds share, the birth
 * animation and the clearing of the new flag. Articles and creatures get further type bits from
 * their own tables, and these are joined on only after the factory has been selected by the bare
 * base type.
 */
#include "sprites/sprite_factory.h"

#include <utility>

#include "config/table_row.h"
#include "core/game_constants.h"
#include "merge/normal_article.h"
#include "specials/air_balloon/air_balloon_article.h"
#include "specials/bubbles/bubble_article.h"
#include "specials/bubbles/messages.h"
#include "specials/flotage/flotage_article.h"
#include "specials/purple_ball/purple_ball_article.h"
#include "specials/rain/cloud_article.h"
#include "specials/rain/merge_cloud_article.h"
#include "specials/thunder/thunder_article.h"
#include "sprites/animation/sprite_sequence_ani_data.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/bubble_sprite_data.h"

namespace fern {
namespace {

using namespace GameConstants;

// Runs Init while the concrete class is still known and only then returns the base pointer, so no
// factory here hands out a sprite that has not been initialised.
template <class Sprite>
Ptr<BaseSprite> Build(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) {
  const Ptr<Sprite> sprite = Make<Sprite>();
  sprite->Init(id, spriteType, data, isInitLevel);
  return sprite;
}

// The further type bits that a record's own table gives it.
int64_t OwnBits(std::string_view table, std::string_view column, const BaseSpriteData& data) {
  return TableRow(table, data.ID).Long(column);
}

// The factories hold no state for a single sprite, so one constant of each serves every creation.
const NormalFactory kNormal;
const CharacterFactory kCharacter;
const ThunderFactory kThunder;
const BubbleFactory kBubble;
const FlotageFactory kFlotage;
const CloudFactory kCloud;
const MergeCloudFactory kMergeCloud;
const PurpleBallFactory kPurpleBall;
const AirBalloonFactory kAirBalloon;

// Points at the constants above, which last as long as the program, so whoever gets a factory from
// FactoryDic must not delete it. A new base type needs both a constant and a row here.
const std::pair<int64_t, const ISpriteFactory*> kFactories[] = {
    {GAMEOBJECT_SPRITE_ARTICLE, &kNormal},
    {GAMEOBJECT_SPRITE_BIOLOGY, &kCharacter},
    {GAMEOBJECT_SPRITE_THUNDER, &kThunder},
    {GAMEOBJECT_SPRITE_BUBBLE, &kBubble},
    {GAMEOBJECT_SPRITE_SCENE_INTERACTIVE, &kFlotage},
    {GAMEOBJECT_CLOUD, &kCloud},
    {GAMEOBJECT_MERGE_OUTPUT_CLOUD, &kMergeCloud},
    {GAMEOBJECT_PURPLE_BALL, &kPurpleBall},
    {GAMEOBJECT_AIR_BALLOON, &kAirBalloon},
};

}  // namespace

// Looks for the exact value. If a key were 16, a type of 18, which is 16 with the bit 2 joined on,
// would find nothing, so callers must pass the base type without further bits. An unlisted type
// gives null.
const ISpriteFactory* SpriteFactory::FactoryDic(int64_t baseType) {
  for (const auto& [key, factory] : kFactories) {
    if (key == baseType) return factory;
  }
  return nullptr;
}

Ptr<BaseSprite> SpriteFactory::CreateSprite(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data,
                                            bool isInitLevel, const Ptr<SpriteSequenceAniData>& borningAniData) {
  const ISpriteFactory* factory = FactoryDic(spriteType);
  // Returns before the record is touched, so a record of an unknown type keeps its new flag.
  if (!factory) return nullptr;
  const Ptr<BaseSprite> sprite = factory->Create(id, spriteType, data, isInitLevel);
  if (!sprite) return nullptr;
  sprite->SetBornData(borningAniData);
  // Cleared only once the sprite exists, so that Init, which runs inside Create, still sees
  // whether the record is new.
  data->IsNewData = false;
  return sprite;
}

// Init receives the base type and the article's own bits in one number: a base of 16 and table
// bits of 3 would give 19. The record is read for its table id before anything is built, so it
// must not be null.
Ptr<BaseSprite> NormalFactory::Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data,
                                      bool isInitLevel) const {
  return Build<NormalArticle>(id, spriteType | OwnBits("table_article", "ArticleType", *data), data, isInitLevel);
}

// Widens the type as for articles, but with the bits from the creature table, so the record's id
// must be one of that table's.
Ptr<BaseSprite> CharacterFactory::Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data,
                                         bool isInitLevel) const {
  return Build<CharacterSprite>(id, spriteType | OwnBits("table_creature", "CreatureType", *data), data, isInitLevel);
}

// Passes the type on unchanged, since no table adds bits for this kind.
Ptr<BaseSprite> ThunderFactory::Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data,
                                       bool isInitLevel) const {
  return Build<ThunderArticle>(id, spriteType, data, isInitLevel);
}

Ptr<BaseSprite> BubbleFactory::Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data,
                                      bool isInitLevel) const {
  const Ptr<BaseSprite> bubble = Build<BubbleArticle>(id, spriteType, data, isInitLevel);
  // Only a bubble's own record has this flag; with another kind of record the step is skipped, and
  // the message below is sent all the same.
  if (const Ptr<BubbleSpriteData> record = data.As<BubbleSpriteData>()) record->IsCreate = true;
  // Sent from within the factory, so before CreateSprite has set the birth animation and cleared
  // the record's new flag.
  Notify(MSG_BUBBLE_CREATE, true);
  return bubble;
}

// From here down the factories differ only in the class they name; each hands the type to Init as
// it came.
Ptr<BaseSprite> FlotageFactory::Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data,
                                       bool isInitLevel) const {
  return Build<FlotageArticle>(id, spriteType, data, isInitLevel);
}

Ptr<BaseSprite> CloudFactory::Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data,
                                     bool isInitLevel) const {
  return Build<CloudArticle>(id, spriteType, data, isInitLevel);
}

Ptr<BaseSprite> MergeCloudFactory::Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data,
                                          bool isInitLevel) const {
  return Build<MergeCloudArticle>(id, spriteType, data, isInitLevel);
}

Ptr<BaseSprite> PurpleBallFactory::Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data,
                                          bool isInitLevel) const {
  return Build<PurpleBallArticle>(id, spriteType, data, isInitLevel);
}

Ptr<BaseSprite> AirBalloonFactory::Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data,
                                          bool isInitLevel) const {
  return Build<AirBalloonArticle>(id, spriteType, data, isInitLevel);
}

}  // namespace fern
