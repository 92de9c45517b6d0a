/*
 * Makes the SurvialData together with its owner and lists it after the base class's fields;
 * thunderAttackData stays out of the list.
 */
#include "sprites/data/thunder_article_data.h"

#include "merge/drops/sources/survial_data.h"

namespace fern {

ThunderArticleData::ThunderArticleData() : survialData(Make<SurvialData>()) {}

void ThunderArticleData::ListFields(FieldList& fields) {
  BaseSpriteData::ListFields(fields);
  fields.Add("survialData", survialData);
}

}  // namespace fern
