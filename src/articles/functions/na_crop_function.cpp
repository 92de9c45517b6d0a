/*
 * Takes a crop through ripe and growing phases until its harvests are used up. Init restores the
 * phase from the article data and asks which article the harvest yields, an id that most later
 * notifications carry. While the crop grows, OnUpdate and AccelerateElapseTime reduce the
 * remaining seconds, and CheckStatus makes it ripe once they run out. Clicks and the reap callback
 * lead to TryReap, which harvests and starts the next growth if harvests remain.
 */
#include "articles/functions/na_crop_function.h"

#include "ai/drops/sprite_dead_drop_proxy.h"
#include "articles/work/messages.h"
#include "config/base_config.h"
#include "config/caches/table_cache_proxy.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "heroes/pets/feed_system.h"
#include "map/map_transfer.h"
#include "merge/drops/crop_drop_table_data_cache.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "persistence/player.h"
#include "persistence/player/statistic_proxy.h"
#include "platform/app/random.h"
#include "tutorial/messages.h"

namespace fern {

using namespace GameConstants;

namespace {

constexpr int kFirstHarvestRow = 543;  // Parameter1: the drop of the player's first harvest ever, or below 0
constexpr int kFeedChainRow = 524;     // Parameter1: the chain group whose harvests feed pets

}  // namespace

void NACropFunction::Init(ISprite& sprite) {
  owner = dynamic_cast<NormalArticle*>(&sprite);
  if (!owner) return;
  owner->AddAccelerateItem(*this);
  NormalArticleData& data = owner->ArticleData();
  const NormalArticleTableData& row = owner->TableData();
  // Only new data is filled from the row; an existing crop keeps its remaining harvests and
  // seconds.
  if (data.IsNewData) {
    data.cropProduceTime = static_cast<float>(row.CropsTime);
    data.cropTimes = row.CropsNumber;
    data.cropIsReady = true;
  }
  // The status is still None here, so ChangeState does not return early and the graphic and
  // effects are set for either phase.
  ChangeState(data.cropIsReady ? CropStatus::ProduceDone : CropStatus::Producing);
  Notify(MSG_DROP_TRYDROPDATA, row.CropsReapDrop, {this, &NACropFunction::GetReapIDCB});
}

void NACropFunction::GetReapIDCB(TryDropData drops) {
  for (const DropEntityData& entity : drops.dataList) {
    // The type is tested as a bit flag, and the first article entry in the drop wins. If there is
    // none, reapID stays as it was.
    if ((entity.dropItemType & GAMEOBJECT_SPRITE_ARTICLE) != 0) {
      reapID = entity.tableId;
      return;
    }
  }
  Logger::LogError("庄稼：产出的农作物，在掉落表里配错了，没找到对应道具");
}

void NACropFunction::FirstEnter() {
  if (!owner) return;
  Notify(MSG_CROP_APPEAR, owner->SpriteID(), status == CropStatus::ProduceDone, reapID,
         {this, &NACropFunction::ReapHudCB});
}

void NACropFunction::OnUpdate(float dt) {
  if (owner && status == CropStatus::Producing) owner->ArticleData().cropProduceTime -= dt;
}

bool NACropFunction::AccelerateElapseTime(bool, int elapseTime, int) {
  // Checks the stored flag instead of status, so time away shortens only a growth in progress. The
  // crop does not turn ripe here; the next CheckStatus does that.
  if (owner && !owner->ArticleData().cropIsReady) {
    owner->ArticleData().cropProduceTime -= static_cast<float>(elapseTime);
  }
  return false;
}

FunctionResultType NACropFunction::CheckStatus() {
  if (!owner) return FunctionResultType::Error;
  const NormalArticleData& data = owner->ArticleData();
  // Done means no harvest remains. A ripe crop that waits to be harvested still reports Doing.
  if (data.cropTimes < 1) return FunctionResultType::Done;
  if (status != CropStatus::Producing) return FunctionResultType::Doing;
  if (data.cropProduceTime <= 0) {
    ToProduceDone();
    Notify(MSG_CROP_PRODUCE_DONE, owner->SpriteID(), reapID, {this, &NACropFunction::ReapHudCB});
  } else {
    Notify(MSG_CROP_PRODUCING, owner->SpriteID(), data.cropTimes, owner->TableData().CropsNumber, data.cropProduceTime,
           static_cast<float>(owner->TableData().CropsTime), {this, &NACropFunction::CompleteRightNow});
  }
  return FunctionResultType::Doing;
}

void NACropFunction::ChangeState(CropStatus next) {
  // Returning on an unchanged status keeps the effects from being added twice.
  if (next == status || !owner) return;
  const NormalArticleTableData& row = owner->TableData();
  if (next == CropStatus::Producing) {
    owner->ChangeSpriteGraphic(owner->TableID(), row.CropsCDShow);
    if (!row.CropsCDShowEffect.empty()) owner->AddEffect(row.CropsCDShowEffect, "low");
    if (!row.CropsShowEffect.empty()) owner->RemoveEffect(row.CropsShowEffect);
  } else if (next == CropStatus::ProduceDone) {
    owner->ChangeSpriteGraphic(owner->TableID(), row.Image);
    if (!row.CropsCDShowEffect.empty()) owner->RemoveEffect(row.CropsCDShowEffect);
    if (!row.CropsShowEffect.empty()) owner->AddEffect(row.CropsShowEffect, "low");
  }
  status = next;
}

void NACropFunction::ToProduceDone() {
  ChangeState(CropStatus::ProduceDone);
  owner->ArticleData().cropIsReady = true;
}

// Leaves cropIsReady alone: Reap has already cleared it, and AccelerateElapseTime depends on that.
void NACropFunction::ToProducing() {
  ChangeState(CropStatus::Producing);
  owner->ArticleData().cropProduceTime = static_cast<float>(owner->TableData().CropsTime);
}

void NACropFunction::OnClick() {
  // The growing message must go first. If the harvest came first, a ripe crop would already be
  // growing again and the same click would also send that message.
  TrySendClickProducingMsg();
  TryReap();
}

void NACropFunction::TrySendClickProducingMsg() {
  if (!owner || status != CropStatus::Producing) return;
  const NormalArticleData& data = owner->ArticleData();
  Notify(MSG_CLICK_CROP_WHEN_PRODUCING, owner->SpriteID(), data.cropTimes, owner->TableData().CropsNumber,
         data.cropProduceTime, static_cast<float>(owner->TableData().CropsTime), reapID,
         {this, &NACropFunction::CompleteRightNow});
}

void NACropFunction::ReapHudCB() {
  if (!owner) return;
  Notify(MSG_TUTORIAL_WAIT_CLICK, owner->SpriteID());
  TryReap();
}

void NACropFunction::CompleteRightNow() {
  // Only the time is cleared; the next CheckStatus then makes the change, so the produce-done
  // notification goes out as usual.
  if (owner && status == CropStatus::Producing) owner->ArticleData().cropProduceTime = 0;
}

void NACropFunction::TryReap() {
  // A crop with no harvest left stays ripe-looking until its tree ends it; it must not pay again.
  if (!owner || status != CropStatus::ProduceDone || owner->ArticleData().cropTimes <= 0) return;
  Reap();
  // With 3 harvests the count goes 2, 1, 0, so the crop grows again twice and not after the last
  // one.
  if (owner->ArticleData().cropTimes > 0) ToProducing();
}

void NACropFunction::Reap() {
  NormalArticleData& data = owner->ArticleData();
  data.cropIsReady = false;
  data.cropTimes -= 1;
  GameServer& server = GameServer::GetInstance();
  // Counts over all the player's crops and is raised before it is read, so the first harvest ever
  // sees 1.
  const int harvests = ++server.player->statistics->data->cropTimes;
  // The article left behind is handed to the dead-drop proxy at the last harvest, before the tree
  // can learn from CheckStatus that the crop is finished.
  if (data.cropTimes < 1) DropDeadArticle();
  const int firstDrop = BaseSetting(kFirstHarvestRow, -1);  // -1: the first harvest gives nothing extra
  // A configured first drop replaces both the normal yield and the extra drop; a value of 0 still
  // counts as configured.
  if (harvests == 1 && firstDrop >= 0) {
    DropID(firstDrop);
  } else {
    DropReap();
    DropAdditional();
  }
  Notify(MSG_CROP_REAP_DONE, owner->SpriteID());
  const int feedChain = BaseSetting(kFeedChainRow, -1);  // -1: no crop feeds the pets
  // The fallbacks differ, -1 for the setting and 0 for the chain, so two absent values do not
  // match.
  if (feedChain == TableRow("table_merge", owner->TableID()).Int("ChainGroupID", 0)) {
    if (server.player->feedSystem) server.player->feedSystem->AddReapTimes();
  }
}

void NACropFunction::DropDeadArticle() {
  const Ptr<SpriteDeadDropProxy>& deadDrops = GameServer::GetInstance().spriteDeadDropProxy;
  if (!deadDrops) return;
  deadDrops->AddData(owner->SpriteID(), DropEntityData(owner->SpriteID(), 0, owner->TableData().CropsDieArticle,
                                                       owner->Coordinate(), Vec3(0), -1));
}

void NACropFunction::DropID(int dropId) {
  Notify(MSG_DROP, DropInputDropData(owner->SpriteID(), SPRITE_SOURCE_HUD_REAP, owner->Coordinate(), -1, -1, dropId));
}

void NACropFunction::DropReap() { DropID(owner->TableData().CropsReapDrop); }

void NACropFunction::DropAdditional() {
  // The normal yield has already been sent, so an exception here costs only the extra drop.
  try {
    const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
    const int level = map ? map->LevelId() : 0;
    const float probability = TableRow("table_article_crops", level).Float("CropsExtraDropProbability");
    // The roll must be below the probability: at 0.25 a roll of 249 passes and 250 does not. A
    // probability of 0 never drops.
    if (probability <= static_cast<float>(platform::Random::Range(0, 1000)) / 1000.0f) return;
    const Ptr<TableCacheProxy>& tables = GameServer::GetInstance().tableCacheProxy;
    const Ptr<ITableCropDropCache> cropDrop = tables ? tables->CropDrop() : nullptr;
    if (!cropDrop) return;
    if (const std::optional<CropDropItem> extra = cropDrop->GetCropDrop(level)) DropID(extra->DropID);
  } catch (const std::exception&) {
    Logger::LogError("农作物额外掉落异常");
  }
}

}  // namespace fern
