/*
 * Maps a sprite's graphic type and direction type to a new strategy, and builds the matching
 * skeleton resource name. The two halves must agree: the eight-way and four-way skeletal types
 * take a name with a facing word in it, and the single-faced type takes a name without one. A
 * change to one switch or test therefore usually needs the same change in the other.
 */
#include "sprites/graphics/sprite_graphic_strategy_factory.h"

#include "base/format.h"
#include "core/game_constants.h"
#include "core/util/game_utils.h"
#include "merge/articles/article_sr_strategy.h"
#include "sprites/graphics/model/model_strategy.h"
#include "sprites/graphics/skeletal/multi_face_strategy.h"
#include "sprites/graphics/skeletal/single_face_strategy.h"
#include "sprites/graphics/skeletal/spine_group_strategy.h"
#include "sprites/graphics/strategies/sprite_render_group_strategy.h"

namespace fern {

using namespace GameConstants;

namespace {

// The side from which each facing is drawn; the mirrored ones share it.
constexpr std::string_view kSideWords[] = {"back",       "front",     "front",     "back",
                                           "frontright", "backright", "frontleft", "frontright"};

}  // namespace

// Each call makes a fresh strategy, so sprites do not share one. A known graphic type with an
// unlisted direction type gives null, just as an unknown type does.
Ptr<AbsSpriteGraphicStrategy> SpriteGraphicStrategyFactory::GetStrategy(int graphicType, int dirType) {
  switch (graphicType) {
    case SPRITE_GRAPHICTYPE_PIC:
      if (dirType == SPRITE_DIRTYPE_H_DOUBLE) return Make<SpriteRenderStrategy>();
      return nullptr;
    case SPRITE_GRAPHICTYPE_SPINE:
      // Eight facings need only five skeletons, since kSideWords holds five different words.
      if (dirType == SPRITE_DIRTYPE_EIGHT) return Make<FiveFaceStrategy>(SPRITE_DIRECTION_DOWN);
      if (dirType == SPRITE_DIRTYPE_FOUR) return Make<DoubleFaceStrategy>(SPRITE_DIRECTION_DOWN);
      if (dirType == SPRITE_DIRTYPE_H_DOUBLE) return Make<SingleFaceStrategy>(SPRITE_DIRECTION_LEFT);
      return nullptr;
    case SPRITE_GRAPHICTYPE_MODEL:
      if (dirType == SPRITE_DIRTYPE_CHARACTER) return Make<ModelCharacterStrategy>(0);
      if (dirType == SPRITE_DIRTYPE_NONE) return Make<ModelCommonStrategy>(0);
      return nullptr;
    // The two group types ignore dirType.
    case SPRITE_GRAPHICTYPE_SPINE_GROUP: return Make<SpineGroupStrategy>();
    case SPRITE_GRAPHICTYPE_SPRITE_GROUP: return Make<SpriteRenderGroupStrategy>();
    default: return nullptr;
  }
}

Ptr<AbsSpriteGraphicStrategy> SpriteGraphicStrategyFactory::GetStrategy(int64_t spriteType, int graphicType,
                                                                        int dirType) {
  // Tested before the direction type is looked at, so an article's picture gets this strategy even
  // for a dirType that would otherwise give null.
  if (graphicType == SPRITE_GRAPHICTYPE_PIC && GameUtils::EqualState(spriteType, GAMEOBJECT_SPRITE_ARTICLE)) {
    return Make<ArticleSRStrategy>();
  }
  return GetStrategy(graphicType, dirType);
}

std::string SpriteGraphicStrategyFactory::GetResName(std::string_view resName, int graphicType, int dirType, int dir) {
  if (graphicType != SPRITE_GRAPHICTYPE_SPINE) return std::string(resName);
  if (dirType == SPRITE_DIRTYPE_H_DOUBLE) return SingleRes(resName);
  if (dirType == SPRITE_DIRTYPE_EIGHT || dirType == SPRITE_DIRTYPE_FOUR) return DirectionRes(resName, dir);
  return std::string(resName);
}

std::string SpriteGraphicStrategyFactory::DirectionRes(std::string_view name, int dir) {
  // The table is indexed by dir, and std::ssize keeps the comparison signed. For the name "cat", 4
  // and 7 both give "cat_frontright_SkeletonData", while -1 or 8 gives an empty word and so
  // "cat__SkeletonData".
  const std::string_view word = dir >= 0 && dir < std::ssize(kSideWords) ? kSideWords[dir] : std::string_view();
  return Format("{0}_{1}_SkeletonData", name, word);
}

std::string SpriteGraphicStrategyFactory::SingleRes(std::string_view name) { return Format("{0}_SkeletonData", name); }

}  // namespace fern
