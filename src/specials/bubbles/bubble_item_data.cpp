/*
 * Lists the fields of a bubble's items and of a shop bubble's goods under fixed names, and fills
 * an item's main values in one call.
 */
#include "specials/bubbles/bubble_item_data.h"

#include "merge/normal_article_data.h"

namespace fern {

void BubbleItemData::ListFields(FieldList& fields) {
  fields.Add("_itemType", ItemType);
  fields.Add("_articleId", ArticleId);
  fields.Add("_articleData", ArticleData);
  fields.Add("_productCount", ProductCount);
  fields.Add("_articleState", ArticleState);
  fields.Add("_bubbleBigId", BubbleBigId);
  fields.Add("_treasurePrice", TreasurePrice);
  fields.Add("_toLevelId", ToLevelId);
  fields.Add("_sourceType", SourceType);
  fields.Add("_deathCountDown", DeathCountDown);
}

// The article's saved state, target level, source and countdown keep their values, so a fresh item
// still has a ToLevelId of -1, its bubble's own map, until the caller sets another.
void BubbleItemData::SetData(int64_t itemType, int articleId, int productCount, int articleState, int bubbleBigId,
                             int treasurePrice) {
  ItemType = itemType;
  ArticleId = articleId;
  ProductCount = productCount;
  ArticleState = articleState;
  BubbleBigId = bubbleBigId;
  TreasurePrice = treasurePrice;
}

void BubbleItemStorageData::ListFields(FieldList& fields) {
  fields.Add("_id", ID);
  fields.Add("_itemType", ItemType);
  fields.Add("_count", Count);
  fields.Add("_toLevelId", ToLevelID);
}

}  // namespace fern
