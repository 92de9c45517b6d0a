/*
 * Gives a sprite one behaviour object for each registered type bit that it carries. GetCategory
 * walks the table in order, and makes, initialises and files each match under its bit, so a
 * further category needs only a further row.
 */
#include "sprites/sprite_category.h"

#include "core/game_constants.h"
#include "merge/articles/na_categories.h"

namespace fern {
namespace {

using namespace GameConstants;

struct Registration {
  int64_t baseType;
  int64_t bit;
  Ptr<ISpriteCategory> (*create)();
};

template <class Category>
Ptr<ISpriteCategory> New() {
  return Make<Category>();
}

constexpr Registration kCategories[] = {
    {GAMEOBJECT_SPRITE_ARTICLE, SPRITE_ARTICLE_NORMAL, New<NANormalCategory>},
    {GAMEOBJECT_SPRITE_ARTICLE, SPRITE_ARTICLE_TREASURE, New<NANormalTrophyCategory>},
};

}  // namespace

ConfigSpriteCategory::Categories ConfigSpriteCategory::GetCategory(BaseSprite& sprite, int64_t baseType,
                                                                   int64_t typeBits) {
  Categories categories;
  // A negative number has its high bits set, and -1 has all of them, so it would match every row
  // of its base type.
  if (typeBits < 0) return categories;
  for (const Registration& registration : kCategories) {
    if (registration.baseType != baseType || !(registration.bit & typeBits)) continue;
    const Ptr<ISpriteCategory> category = registration.create();
    category->Init(sprite);
    categories.Add(registration.bit, category);
  }
  return categories;
}

}  // namespace fern
