#pragma once

#include <cstdint>

#include "persistence/base_data.h"

namespace fern {

class NormalArticleData;

// One item that a bubble holds.
class BubbleItemData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;
  void SetData(int64_t itemType, int articleId, int productCount, int articleState, int bubbleBigId, int treasurePrice);

  int64_t ItemType = 0;  // a GAMEOBJECT_ sprite kind or figure
  int ArticleId = 0;
  Ptr<NormalArticleData> ArticleData;  // the whole state of an article that once stood on the map
  int ProductCount = 0;
  int ArticleState = 0;
  int BubbleBigId = 0;
  int TreasurePrice = 0;
  int ToLevelId = -1;  // 0 or less for the bubble's own map
  int64_t SourceType = 0;
  int64_t DeathCountDown = 0;
};

// One good of a shop bubble, as the shop saves it.
class BubbleItemStorageData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int ID = 0;
  int64_t ItemType = 0;
  int Count = 0;
  int ToLevelID = 0;
};

}  // namespace fern
