#pragma once

#include <cstdint>

#include "merge/drops/sources/click_drop.h"
#include "merge/drops/sources/survial_data.h"
#include "merge/drops/sources/time_drop.h"
#include "persistence/storage_list.h"
#include "sprites/data/base_sprite_data.h"

namespace fern {

class ActivityOrderData;

// The saved state of an ordinary article. It holds no logic: each of the article's functions keeps its own fields here.
class NormalArticleData : public BaseSpriteData, public ISurvialData {
 public:
  NormalArticleData();
  void ListFields(FieldList& fields) override;
  Ptr<SurvialData> GetSurvialData() override { return survialData; }

  // How it came to be, as a SPRITE_SOURCE_ value.
  int64_t sourceType = 0;
  int spineOrder = 0;

  // A chest, and the amount in a pile of currency.
  int treasureCost = -1;
  int treasureIndex = -1;  // which of its row's treasure slots applies
  bool treasureUnLock = false;
  int coin = -1;

  // Collecting. Times here and below are seconds.
  int collectRemaindTimes = 0;
  int collectTimes = 0;
  float collectRecoverNeedTime = 0;

  // Building, by creatures and by itself.
  float buildLeftTime = 0;
  int buildNoBindStatus = 0;  // 0 not active, 1 waiting, 2 building, 3 fast forward
  bool buldNoBindHoldWorker = false;
  float buildNoBindLeftTime = 0;
  bool buildNoBindHasBuff = false;
  float buildNoBindFFWorkerTime = 0;

  // Crops and felling.
  int cropTimes = 0;  // harvests left
  float cropProduceTime = 0;
  bool cropIsReady = false;
  int lopTimes = 0;  // fellings left
  float lopLeftTime = 0;
  int lopStatus = 0;  // 1 felling, 2 done, 3 waiting

  // An altar.
  int altarID = 0;  // not saved: it follows from the cell
  float altarResidueResetTime = 0;
  float altarUpgradeTime = 0;
  int altarPayToUnlockResetTime = 0;
  int altarPayToUpgradeHeroTime = 0;
  int upgradeAltarId = 0;

  // The articles that it carries on its body and inside, each with its source.
  StorageList<int> bodyArticleList;
  StorageList<int64_t> bodySourceTypeList;
  StorageList<int> innerArticleList;
  StorageList<int64_t> innerSourceTypeList;

  // Inlay.
  int inlayCount = 0;
  int inlayState = 0;

  // An ARTICLE_STATE_ value, and the big bubble round it.
  int articleStateType = 1;
  int bubbleBigId = 0;
  bool bubbleBigUnLock = false;
  float bubbleBigSurvial = 0;
  int bubbleBigPlayAdsTimes = 0;

  // Fighting.
  float hp = 0;
  float turrentCDTime = 0;
  int turrentAttackTimes = 0;

  // A miracle.
  int levelEmpirical = 0;
  int miracleStatus = 0;  // 0 waiting, 1 producing, 2 done, 3 recovering
  float miracleRecoverTime = 0;

  // Rescue.
  bool beRescue = false;
  int rescueUseCount = 0;
  bool rescueClick = false;

  // Its drop timers and its life span.
  StorageList<Ptr<TimeDropSerializeData>> timeDropSerializeDataList;
  StorageList<Ptr<ClickDropSerializeData>> clickDropSerializeDataList;
  Ptr<SurvialData> survialData;
  float deadByLimitTime = 0;

  // The three things that it offers to choose from.
  StorageList<int> article3Choose1List;
  int article3Choose1PlayAdsTimes = 0;

  // Absent until an activity order claims it.
  Ptr<ActivityOrderData> activityOrderData;
};

}  // namespace fern
