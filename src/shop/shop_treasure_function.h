#pragma once

#include "articles/chests/na_treasure_drop_function.h"
#include "hud/core/progress_args.h"
#include "merge/drops/sources/survial_data.h"

namespace fern {

class NormalArticle;

// The chest that the shop puts on the map (its row's TagType is ARTICLE_TAG_SHOP_TREASURE): what it holds is sold for
// money while it lasts, and its widget counts down the time it has left.
class ShopTreasureFunction : public Object, public ITreasureFunction {
 public:
  explicit ShopTreasureFunction(NormalArticle& article);

  // Once a second of real time, tells the chest's countdown widget the time left.
  void OnUpdate(float dt) override;
  int DropId() const;
  // Seconds left; the chest ends at 0.
  float TimeLeft() const;

 private:
  NormalArticle* _normalArticle;
  SurvialTableData survial;
  Ptr<SurvialData> survialData;
  ProgressArgs _progressArgs;
  float _intervalTime = -1;
};

}  // namespace fern
