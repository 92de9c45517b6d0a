/*
 * Turns sprite records into live sprites and keeps them in a SpriteMemory, which does the lookups
 * and the ticking. A record passes the room or bubble limit check, then the factory, then goes
 * into the memory, and only then is it announced. Removal runs the other way: listeners hear of
 * the end while the sprite can still be found, and the closing message goes out once it is gone.
 * Release stops the subscriptions, takes the sprites down one by one and then empties the memory.
 */
#include "sprites/sprite_proxy.h"

#include "base/errors.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "persistence/identity_builder.h"
#include "specials/bubbles/bubble_create_proxy.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/messages.h"
#include "sprites/sprite_factory.h"

namespace fern {
namespace {

using namespace GameConstants;

int64_t BaseTypeOf(const BaseSpriteData& data) { return TableRow("table_sprite", data.ID).Long("Type"); }

// A cloud article needs no free cells. Any other takes a rectangle of its table size at the cell
// of its position, and the treasure proxy says whether that can be placed.
bool HasRoom(const BaseSpriteData& data) {
  const TableRow article("table_article", data.ID);
  if (article.Long("ArticleType") == SPRITE_ARTICLE_CLOUD) return true;
  const Cell size(article.Int("SizeWidth"), article.Int("SizeHeight"));
  return GameServer::GetInstance().treasureProxy->CanPlaceArticle(
      RectInt::At(GlobalGrid::ConvertWorldToCell(data.Position()), size));
}

}  // namespace

SpriteProxy::SpriteProxy() { subscriptions.Add(MSG_GAME_PAUSE, {this, &SpriteProxy::OnPause}); }

int64_t SpriteProxy::GetSpriteType(int spriteId) const {
  const ISprite* sprite = memory.GetSprite(spriteId);
  return sprite ? sprite->SpriteType() : -1;
}

std::vector<Ptr<BaseSprite>> SpriteProxy::GetAllSprites() const {
  return SpriteMemory::Those<BaseSprite>(memory.GetAllSprites());
}

// The lookup takes the base type as an exact key and not as a bit test, so a sprite is found only
// under the very type it was added with.
std::vector<Ptr<CharacterSprite>> SpriteProxy::GetAllCharacter() const {
  return GetSpritesWithType<CharacterSprite>(GAMEOBJECT_SPRITE_BIOLOGY);
}

std::vector<Ptr<NormalArticle>> SpriteProxy::GetAllNormalArticle() const {
  return GetSpritesWithType<NormalArticle>(GAMEOBJECT_SPRITE_ARTICLE);
}

Ptr<BaseSprite> SpriteProxy::AddNewSprite(const Ptr<BaseSpriteData>& data, bool isInitLevel,
                                          const Ptr<SpriteSequenceAniData>& borningAniData) {
  const Added added = AddSprite(data, isInitLevel, borningAniData);
  // A bubble refused for the limit has no sprite, but its record is still announced for saving. An
  // article without room, or a record that failed, is not.
  if (added.sprite || added.enableCreate == EnableCreateEnum::BUBBLE_UPPER_LIMIT)
    Notify(MSG_SPREITE_DATA_ARCHIVE, data);
  return added.sprite;
}

EnableCreateEnum SpriteProxy::EnableCreate(const BaseSpriteData& data) {
  const int64_t type = BaseTypeOf(data);
  // Articles are judged by room alone; the bubble limit is asked about only for types without the
  // article bit.
  if (type & GAMEOBJECT_SPRITE_ARTICLE)
    return HasRoom(data) ? EnableCreateEnum::ENABLE : EnableCreateEnum::ARTICLE_COORDINATE_INVALID;
  const bool tooMany =
      (type & GAMEOBJECT_SPRITE_BUBBLE) && !GameServer::GetInstance().bubbleCreateProxy->EnableCreate();
  return tooMany ? EnableCreateEnum::BUBBLE_UPPER_LIMIT : EnableCreateEnum::ENABLE;
}

SpriteProxy::Added SpriteProxy::AddSprite(const Ptr<BaseSpriteData>& data, bool isInitLevel,
                                          const Ptr<SpriteSequenceAniData>& borningAniData) {
  // The id is drawn before any check, so a refused record uses one up and the ids of live sprites
  // can have gaps.
  const int id = IdentityBuilder::GetInstance().DistributionRuntimeID(GAME_ID_TYPE_SPRITE);
  // A record whose rows cannot be read stays a record, and the map goes on.
  int64_t type = 0;
  EnableCreateEnum verdict = EnableCreateEnum::ENABLE;
  Ptr<BaseSprite> sprite;
  // Reading the type, checking for room and making the sprite all go through table rows, so a
  // parse error in any of them ends here and costs only this one record.
  try {
    type = BaseTypeOf(*data);
    verdict = EnableCreate(*data);
    if (verdict == EnableCreateEnum::ENABLE)
      sprite = SpriteFactory::CreateSprite(id, type, data, isInitLevel, borningAniData);
  } catch (const ParseError& fault) {
    Logger::LogError(Format("Sprite {0} cannot be made: {1}", data->ID, fault.what()));
    // The verdict in this result is the default ENABLE, so a caller must look at the sprite, not
    // the verdict, to learn whether one was made.
    return {};
  }
  if (verdict == EnableCreateEnum::BUBBLE_UPPER_LIMIT) {
    // The record itself is marked as having no sprite on the map, since it lives on without one.
    if (const Ptr<BubbleSpriteData> bubble = data.As<BubbleSpriteData>()) bubble->IsCreate = false;
    return {nullptr, verdict};
  }
  if (verdict == EnableCreateEnum::ARTICLE_COORDINATE_INVALID) {
    Notify(MSG_MAP_NORMALARTICLE_TO_BUBBLE, data, data->Position());
    Logger::LogError(
        Format("加载物品{0}失败,位置{1}，变成了泡泡", data->ID, GlobalGrid::ConvertWorldToCell(data->Position())));
    return {nullptr, verdict};
  }
  // So does a record of a kind that no class is made for.
  if (!sprite) {
    Logger::LogError(Format("Sprite {0} has the type {1}, which no class is made for", data->ID, type));
    return {};
  }
  // Listeners may look the sprite up at once, so it has to be in the memory before they are told.
  memory.AddSprite(sprite, type);
  onSpriteChange(id, SpriteOperator::Add);
  // The listener captures the id and not the sprite. Holding the Ptr inside the sprite's own
  // listener would keep the sprite alive through itself.
  sprite->AddDeadListener({this, [this, id](bool dead) {
                             if (dead) onSpriteChange(id, SpriteOperator::Dying);
                           }});
  // Sprites made while the level loads skip this message, but the change listeners above hear of
  // them all the same.
  if (!isInitLevel) Notify(MSG_SPRITE_ADDED, id, data->ID);
  return {sprite};
}

// Nothing is told of a sprite that is not here: its listeners would look for it in vain.
void SpriteProxy::RemoveSprite(int spriteId, bool isExitLevel) {
  // This hold keeps the sprite alive to the end of the method, where its table id is read after
  // the memory has let go of it.
  const Ptr<BaseSprite> sprite = GetSprite(spriteId);
  if (!sprite) {
    Logger::LogError(Format("There is no sprite {0} to remove", spriteId));
    return;
  }
  GameServer::GetInstance().handleProxy->Remove(spriteId);
  onSpriteChange(spriteId, SpriteOperator::Destroy);
  sprite->Destroy(isExitLevel);
  // From here on a lookup of the id finds nothing, so whoever receives the message below has to
  // make do with the ids that it carries.
  memory.RemoveSprite(spriteId);
  Notify(MSG_SPRITE_REMOVE_FROM_SPRITE_PROXY, spriteId, sprite->TableID(), isExitLevel);
}

void SpriteProxy::ModifyPosition(int spriteId, Vec3 position) {
  const Ptr<BaseSprite> sprite = GetSprite(spriteId);
  // Only an article has its logical position set here. For other kinds the call just tells the
  // listeners of a change.
  if (sprite && sprite->IsType(GAMEOBJECT_SPRITE_ARTICLE)) sprite->LogicPosition().position.SetData(position);
  onSpriteChange(spriteId, SpriteOperator::Modify);
}

void SpriteProxy::Update() { memory.Update(); }

void SpriteProxy::OnPause(bool isPause) {
  // Walk copes with sprites that are added or removed by a handler on the way, and it reaches
  // resting articles too.
  memory.Walk([isPause](ISprite& sprite) { sprite.OnPause(isPause); });
}

// One sprite's end can remove or make others, so the oldest is taken afresh each time.
void SpriteProxy::Release() {
  // Dropped first, so that no pause message reaches the registry while its sprites are being taken
  // down.
  subscriptions.Clear();
  while (const ISprite* sprite = memory.GetSprite()) RemoveSprite(sprite->SpriteID(), true);
  // The loop above leaves the emptied lists under their keys; this drops them too.
  memory.Release();
}

}  // namespace fern
