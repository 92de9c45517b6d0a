/*
 * Keeps the free, busy and total worker counts in the stored data, with the time left of the extra
 * worker. SummonWorker and DisbandWorker move one worker between free and busy, and
 * CheckWorkerCount rebuilds both counts from the articles on the map. Loading first fits the
 * counts to the configured slots, then resumes the extra worker's countdown, which calls
 * RemoveExtraWorker once the time is up.
 */
#include "ai/energy/worker_control.h"

#include <algorithm>

#include "ai/energy/messages.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/time/time_helper.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kSlotsRow = 111;
constexpr int kExtraSlotsRow = 113;
constexpr int kExtraDaysRow = 114;
constexpr int kSecondsPerDay = 86400;

std::vector<Ptr<NormalArticle>> ArticlesOnMap() {
  const Ptr<SpriteProxy>& registry = GameServer::GetInstance().spriteProxy;
  return registry ? registry->GetAllNormalArticle() : std::vector<Ptr<NormalArticle>>();
}

}  // namespace

void WorkerData::ListFields(FieldList& fields) {
  fields.Add("curWorkerCount", curWorkerCount);
  fields.Add("maxWorkerCount", maxWorkerCount);
  fields.Add("LeftTime", LeftTime);
  fields.Add("TimeStamp", TimeStamp);
  fields.Add("HasExtra", HasExtra);
  fields.Add("ConfigCount", ConfigCount);
  fields.Add("summonCount", summonCount);
  fields.Add("ArticleWorkerUseCount", ArticleWorkerUseCount);
}

// Settings of 2, 1 and 7 give 2 slots, 3 with the extra worker, and 604800 seconds.
// defaultWorkerCount must stay declared before moreWorkerCount, which is computed from it.
WorkerControl::WorkerControl()
    : defaultWorkerCount(BaseSetting(kSlotsRow, 2)),
      moreWorkerCount(defaultWorkerCount + BaseSetting(kExtraSlotsRow, 1)),
      extraWorkerTime(BaseSetting(kExtraDaysRow, 7) * kSecondsPerDay) {}

void WorkerControl::FirstCreateData() {
  data->curWorkerCount = defaultWorkerCount;
  data->maxWorkerCount = defaultWorkerCount;
  data->ConfigCount = defaultWorkerCount;
}

void WorkerControl::LoadArchived() {
  // First, because the extra worker is recognised by the number of slots.
  ReconcileWithConfig();
  ResumeExtraWorker();
  AnnounceAndSave();
}

// Shifts stored counts by the change in configured slots. Going from 2 to 3 with 1 free gives 2
// free of 3, or of 4 with the extra worker.
void WorkerControl::ReconcileWithConfig() {
  const int added = defaultWorkerCount - data->ConfigCount;
  data->ConfigCount = defaultWorkerCount;
  missingCount = 0;
  if (added == 0) return;

  if (added > 0) {
    data->maxWorkerCount = data->HasExtra ? moreWorkerCount : defaultWorkerCount;
  } else {
    data->maxWorkerCount += added;
  }
  if (data->curWorkerCount + added >= 0) {
    data->curWorkerCount += added;
  } else {
    // Too few are free to cover the cut, so the free count stays and DisbandWorker absorbs the
    // next returns instead.
    missingCount = -added;
  }
}

bool WorkerControl::HasWorker() {
  if (HasIdleWorker()) return true;
  UICommonTools::GetInstance().ShowCommonTips(Localize("普通工人不足提示"));
  if (const int busy = GetArticleUsingWorker(); busy > 0) {
    Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::ALL_WORKER_BUSY, 0, busy);
  }
  // The answer stays false this time, but a stored count that had drifted is right for the next
  // call.
  CheckWorkerCount();
  return false;
}

// Does not check for a free worker, so the caller must have asked first.
void WorkerControl::SummonWorker() {
  --data->curWorkerCount;
  ++data->summonCount;
  AnnounceAndSave();
}

bool WorkerControl::DisbandWorker() {
  // Decided before the branches below change the counts it reads.
  const bool wasOut = missingCount > 0 || data->curWorkerCount < data->maxWorkerCount;
  if (missingCount > 0) {
    // This worker's slot is gone, so nobody becomes free. With 0 free and 1 missing, the first
    // return leaves 0 free and the second makes 1.
    --missingCount;
  } else {
    data->curWorkerCount = std::min(data->curWorkerCount + 1, data->maxWorkerCount);
  }
  if (wasOut) {
    --data->summonCount;
  } else {
    Logger::LogError("返还工人数量不对");
  }
  AnnounceAndSave();
  return wasOut;
}

void WorkerControl::CheckWorkerCount() {
  data->summonCount = 0;
  for (const Ptr<NormalArticle>& article : ArticlesOnMap()) data->summonCount += article->UseCount();
  // With 3 slots and two articles using one worker each, 1 is free.
  data->curWorkerCount = data->maxWorkerCount - data->summonCount;
  if (data->curWorkerCount >= 0) return;
  data->curWorkerCount = 0;
  Logger::LogError("工人货币，正确性检查出错，当前可用工人数量小于0");
}

int WorkerControl::GetArticleUsingWorker() {
  for (const Ptr<NormalArticle>& article : ArticlesOnMap()) {
    if (article->UseCount() > 0) return article->SpriteID();
  }
  return 0;
}

float WorkerControl::GetTotalTimeOfArticleWorker() {
  float seconds = 0;
  for (const Ptr<NormalArticle>& article : ArticlesOnMap()) {
    if (article->IsType(SPRITE_ARTICLE_BUILD_FAST_FORWARD) && article->IsValidHandle(ARTICLE_CAN_BE_EATEN)) {
      seconds += article->ArticleData().buildNoBindFFWorkerTime;
    }
  }
  return seconds;
}

bool WorkerControl::AddExtraWorker() {
  if (data->maxWorkerCount >= moreWorkerCount) {
    Logger::LogError("额外工人已经购买, 不能多次购买");
    return false;
  }
  data->HasExtra = true;
  data->LeftTime = extraWorkerTime;
  data->TimeStamp = TimeHelper::GetTimeStamp(false);
  // The newcomer is free at once: 1 free of 2 becomes 2 of 3.
  data->curWorkerCount = std::min(data->curWorkerCount + 1, moreWorkerCount);
  data->maxWorkerCount = moreWorkerCount;
  StartCountdown();
  AnnounceAndSave();
  return true;
}

bool WorkerControl::RemoveExtraWorker() {
  if (data->maxWorkerCount != moreWorkerCount) {
    Logger::LogError(Logger::StrConcat("未购买额外工人或额外工人已经到期, 现有工人数", data->curWorkerCount));
    return false;
  }
  // Nothing has changed yet, so the countdown runs on and OnSecond tries again at its next tick.
  if (data->curWorkerCount == 0) return false;
  data->HasExtra = false;
  data->LeftTime = 0;
  data->TimeStamp = 0;
  --data->curWorkerCount;
  data->maxWorkerCount = defaultWorkerCount;
  countdown.Stop();
  AnnounceAndSave();
  return true;
}

// A clock that was set back wins no time.
void WorkerControl::ResumeExtraWorker() {
  if (!data->HasExtra) return;
  const int64_t left = data->TimeStamp + extraWorkerTime - TimeHelper::GetTimeStamp(false);
  // The smaller of clock time and stored time wins: with 500000 stored, 550000 by the clock gives
  // 500000, and 400000 gives 400000.
  data->LeftTime = static_cast<int>(std::max<int64_t>(std::min<int64_t>(left, data->LeftTime), 0));
  // Started before the removal below, so that a removal refused because everyone is busy is
  // retried. A successful one stops the timer.
  StartCountdown();
  if (left <= 0) RemoveExtraWorker();
}

void WorkerControl::StartCountdown() {
  countdown.Start(1000, 1000, 0, {this, [this](int) { OnSecond(); }});
}

// An extra worker whose time is up stays for as long as nobody is free.
void WorkerControl::OnSecond() {
  data->LeftTime = std::max(data->LeftTime - 1, 0);
  if (data->LeftTime == 0) RemoveExtraWorker();
}

// The message carries no counts, so the fields must be final before this is called.
void WorkerControl::AnnounceAndSave() {
  Notify(MSG_WORKER_CHANGED);
  SyncAndMark(STORAGE_TABLE_WORKER);
}

}  // namespace fern
