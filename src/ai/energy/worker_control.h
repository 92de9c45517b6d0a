#pragma once

#include <cstdint>

#include "core/time/scheduled_timer.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"

namespace fern {

class WorkerData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int curWorkerCount = 0;  // the free ones
  int maxWorkerCount = 0;  // the extra one included
  int LeftTime = 0;        // the extra worker's, in seconds
  int64_t TimeStamp = 0;   // when the extra worker was bought
  bool HasExtra = false;
  int ConfigCount = 0;  // the default number of slots that the counts were made for
  int summonCount = 0;  // the busy ones
  int ArticleWorkerUseCount = 0;
};

// One of those who work on a building.
struct Worker {
  int ID = 0;
  bool IsWorking = false;
};

// The player's worker slots, with the extra one that can be bought for some days. Changes send MSG_WORKER_CHANGED.
class WorkerControl : public StorageOf<WorkerData> {
 public:
  WorkerControl();

  int CurWorkerCount() const { return data->curWorkerCount; }
  int MaxWorkerCount() const { return data->maxWorkerCount; }
  bool HasIdleWorker() const { return CurWorkerCount() > 0; }
  // The same, but tells the player when there is none.
  bool HasWorker();
  // Takes one, and gives one back; false when none was out.
  void SummonWorker();
  bool DisbandWorker();
  // Counts the busy ones anew from the open map.
  void CheckWorkerCount();

  // The extra worker. It cannot be bought twice, nor leave while everyone is busy.
  bool HasExtra() const { return data->HasExtra; }
  int LeftTime() const { return data->LeftTime; }
  bool AddExtraWorker();
  bool RemoveExtraWorker();

  // Workers that are articles, which speed a building up: how many were used, and the seconds that lie on the map.
  void AddArticleWorkerCount(int count) { data->ArticleWorkerUseCount += count; }
  int GetArticleWorkerCount() const { return data->ArticleWorkerUseCount; }
  static float GetTotalTimeOfArticleWorker();
  // The first article that holds a worker, or 0.
  static int GetArticleUsingWorker();

  void LoadArchived() override;

 private:
  void FirstCreateData() override;

  void ResumeExtraWorker();
  void StartCountdown();
  void OnSecond();
  void ReconcileWithConfig();
  void AnnounceAndSave();

  int defaultWorkerCount;
  int moreWorkerCount;  // with the extra worker
  int extraWorkerTime;
  int missingCount = 0;  // slots that the configuration took away from under busy workers
  ScheduledTimer countdown;
};

}  // namespace fern
