#pragma once

#include <cstdint>
#include <string>

#include "persistence/base_data.h"
#include "persistence/storage_dictionary.h"

namespace fern {

// The saved state of one monthly card.
class ShopMonthlyCardModel : public BaseData {
 public:
  enum Status { ALREADY_BUY = 0, NOT_BUY = 1, NONE = 2 };

  void ListFields(FieldList& fields) override;

  int goodsId = 0;
  int monthlyCardStatus = NOT_BUY;
  int alreadyCollectionTimes = 0;
  int totleCollectionTimes = 0;
  int currentCanCollectionTimes = 0;
  std::string buyTime;
  std::string lastCollectionTime;
  int64_t buyTimeStamp = 0;
  int64_t lastCollectionTimeStamp = 0;  // Unix seconds of trusted time; 0 for none
  int64_t startCollectTimeStamp = 0;    // the card's first day; 0 before it started
  StorageDictionary<int64_t, int> collectGoodsCountDic;
};

}  // namespace fern
