/*
 * Sets up an article's record and gives its members the names that a FieldList knows them by. The
 * constructor supplies the one object that a new record needs, and ListFields adds the base's
 * fields before its own. A member that is not added here, such as altarID, is unknown to the list,
 * so a new member that has to be saved needs a line of its own.
 */
#include "merge/normal_article_data.h"

#include "activitylevel/activity_order_data.h"

namespace fern {

// GetSurvialData hands out this pointer, so a new record already has an object to give;
// activityOrderData, by contrast, starts out null.
NormalArticleData::NormalArticleData() : survialData(Make<SurvialData>()) {}

void NormalArticleData::ListFields(FieldList& fields) {
  BaseSpriteData::ListFields(fields);
  fields.Add("sourceType", sourceType);
  fields.Add("treasureCost", treasureCost);
  fields.Add("treasureIndex", treasureIndex);
  fields.Add("coin", coin);
  fields.Add("treasureUnLock", treasureUnLock);
  fields.Add("collectRemaindTimes", collectRemaindTimes);
  fields.Add("collectTimes", collectTimes);
  fields.Add("collectRecoverNeedTime", collectRecoverNeedTime);
  fields.Add("buildLeftTime", buildLeftTime);
  fields.Add("buildNoBindStatus", buildNoBindStatus);
  fields.Add("buldNoBindHoldWorker", buldNoBindHoldWorker);
  fields.Add("buildNoBindLeftTime", buildNoBindLeftTime);
  fields.Add("buildNoBindHasBuff", buildNoBindHasBuff);
  fields.Add("buildNoBindFFWorkerTime", buildNoBindFFWorkerTime);
  fields.Add("cropTimes", cropTimes);
  fields.Add("cropProduceTime", cropProduceTime);
  fields.Add("cropIsReady", cropIsReady);
  fields.Add("lopTimes", lopTimes);
  fields.Add("lopLeftTime", lopLeftTime);
  fields.Add("lopStatus", lopStatus);
  // Some names, from here on, begin with an underscore that the member lacks. The string is
  // separate from the member's name, so renaming the member must leave it as it is.
  fields.Add("_altarResidueResetTime", altarResidueResetTime);
  fields.Add("_altarUpgradeTime", altarUpgradeTime);
  fields.Add("_altarPayToUnlockResetTime", altarPayToUnlockResetTime);
  fields.Add("_altarPayToUpgradeHeroTime", altarPayToUpgradeHeroTime);
  fields.Add("bodyArticleList", bodyArticleList);
  fields.Add("bodySourceTypeList", bodySourceTypeList);
  fields.Add("innerArticleList", innerArticleList);
  fields.Add("innerSourceTypeList", innerSourceTypeList);
  fields.Add("inlayCount", inlayCount);
  fields.Add("inlayState", inlayState);
  fields.Add("articleStateType", articleStateType);
  fields.Add("bubbleBigId", bubbleBigId);
  fields.Add("bubbleBigUnLock", bubbleBigUnLock);
  fields.Add("bubbleBigSurvial", bubbleBigSurvial);
  fields.Add("bubbleBigPlayAdsTimes", bubbleBigPlayAdsTimes);
  fields.Add("hp", hp);
  fields.Add("upgradeAltarId", upgradeAltarId);
  fields.Add("turrentCDTime", turrentCDTime);
  fields.Add("turrentAttackTimes", turrentAttackTimes);
  fields.Add("levelEmpirical", levelEmpirical);
  fields.Add("miracleStatus", miracleStatus);
  fields.Add("miracleRecoverTime", miracleRecoverTime);
  fields.Add("spineOrder", spineOrder);
  fields.Add("survialData", survialData);
  fields.Add("_beRescue", beRescue);
  fields.Add("_rescueUseCount", rescueUseCount);
  fields.Add("_rescueClick", rescueClick);
  fields.Add("_timeDropSerializeDataList", timeDropSerializeDataList);
  fields.Add("_clickDropSerializeDataList", clickDropSerializeDataList);
  fields.Add("_article3Choose1List", article3Choose1List);
  fields.Add("_article3Choose1PlayAdsTimes", article3Choose1PlayAdsTimes);
  fields.Add("_deadByLimitTime", deadByLimitTime);
  // May be null, since a record has none until an order claims it. The header only declares the
  // type; the include above defines it.
  fields.Add("_activityOrderData", activityOrderData);
}

}  // namespace fern
