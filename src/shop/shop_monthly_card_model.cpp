/*
 * Hands every field of the card to the FieldList under its own name, spelling included. A field
 * added to the class reaches the list only once it has a line here.
 */
#include "shop/shop_monthly_card_model.h"

namespace fern {

void ShopMonthlyCardModel::ListFields(FieldList& fields) {
  fields.Add("goodsId", goodsId);
  fields.Add("monthlyCardStatus", monthlyCardStatus);
  fields.Add("alreadyCollectionTimes", alreadyCollectionTimes);
  fields.Add("totleCollectionTimes", totleCollectionTimes);
  fields.Add("currentCanCollectionTimes", currentCanCollectionTimes);
  fields.Add("buyTime", buyTime);
  fields.Add("lastCollectionTime", lastCollectionTime);
  fields.Add("buyTimeStamp", buyTimeStamp);
  fields.Add("lastCollectionTimeStamp", lastCollectionTimeStamp);
  fields.Add("startCollectTimeStamp", startCollectTimeStamp);
  fields.Add("collectGoodsCountDic", collectGoodsCountDic);
}

}  // namespace fern
