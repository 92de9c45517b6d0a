#include "sprites/sprite_factory.h"

#include "config/table_row.h"
#include "core/game_constants.h"
#include "merge/normal_article.h"
#include "specials/bubbles/bubble_article.h"
#include "specials/bubbles/messages.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/bubble_sprite_data.h"

namespace fern {
namespace {

using namespace GameConstants;

// How the sprites of one base type are made.
struct Factory {
  int64_t baseType;
  Ptr<BaseSprite> (*make)();
  // The cell of its own table that holds further type bits, if there is one.
  std::string_view table{};
  std::string_view typeColumn{};
  void (*afterInit)(const BaseSprite& sprite) = nullptr;
};

template <class Sprite>
Ptr<BaseSprite> New() {
  return Make<Sprite>();
}

void AnnounceBubble(const BaseSprite& bubble) {
  bubble.Record().Cast<BubbleSpriteData>()->IsCreate = true;
  Notify(MSG_BUBBLE_CREATE, true);
}

constexpr Factory kFactories[] = {
    {GAMEOBJECT_SPRITE_ARTICLE, New<NormalArticle>, "table_article", "ArticleType"},
    {GAMEOBJECT_SPRITE_BIOLOGY, New<CharacterSprite>, "table_creature", "CreatureType"},
    {GAMEOBJECT_SPRITE_BUBBLE, New<BubbleArticle>, {}, {}, AnnounceBubble},
};

}  // namespace

Ptr<BaseSprite> SpriteFactory::CreateSprite(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data,
                                            bool isInitLevel, const Ptr<SpriteSequenceAniData>& borningAniData) {
  for (const Factory& factory : kFactories) {
    if (factory.baseType != spriteType) continue;
    const int64_t ownBits = factory.table.empty() ? 0 : TableRow(factory.table, data->ID).Long(factory.typeColumn);
    const Ptr<BaseSprite> sprite = factory.make();
    sprite->Init(id, spriteType | ownBits, data, isInitLevel);
    if (factory.afterInit) factory.afterInit(*sprite);
    sprite->SetBornData(borningAniData);
    data->IsNewData = false;
    return sprite;
  }
  return nullptr;
}

}  // namespace fern
