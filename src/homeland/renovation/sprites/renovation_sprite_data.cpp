/*
 * Adds the sprite data types' members to a field list by name, with the base type's fields first,
 * so the base entries come before their own.
 */
#include "homeland/renovation/sprites/renovation_article_sprite.h"
#include "homeland/renovation/sprites/renovation_biology_sprite.h"

namespace fern {

void RenovationArticleData::ListFields(FieldList& fields) {
  BaseSpriteData::ListFields(fields);
  fields.Add("_pudeleId", _pudeleId);
}

void RenovationBiologyData::ListFields(FieldList& fields) {
  BaseSpriteData::ListFields(fields);
  fields.Add("_skin", _skin);
  fields.Add("_aiConfig", _aiConfig);
  fields.Add("_pathPoint", _pathPoint);
  fields.Add("_rotation", _rotation);
}

}  // namespace fern
