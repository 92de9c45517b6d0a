#pragma once

#include <string>
#include <vector>

#include "ai/functions/ai_function.h"
#include "ai/functions/ai_function_roles.h"
#include "merge/normal_article_table_data.h"

namespace fern {

class FixedRandom;
class NormalArticle;

// One bound creature's collection.
struct CollectRelation {
  bool IsStart = false;  // it has arrived and collects
  float RemainTime = 0;
  float TotalTime = 0;
  int WorkerID = 0;
};

// An article that creatures collect from, one collection per creature, each with a drop for that creature. A batch of
// collections is drawn from the row; once it is used up the article ends, or recovers and draws a new one.
class NACollectFunction : public IAIFunction, public IAIFunctionNACollect, public IUIDebugInfo {
 public:
  static constexpr int kUnlimited = 2147483647;
  static constexpr int maxScaleTimes = 30;

  FunctionResultType Collect() override;
  FunctionResultType Recover() override;
  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override { Interrupt(); }
  void BindCA(int id, DecisionReason reason) override;
  void ReadyCA(int id) override;
  void UnBindCA(int id) override;
  bool IsBinderNotLimit(bool justIncludeDoing) override;
  void TaskProgress(int normalArticleID, int characterSpriteID, const ProgressArgs& progressArgs,
                    FunctionResultType res) override;
  bool TryAdjustTime(const AdjustData& data) override;
  void OnUpdate(float dt) override;

  bool CanBeCollected(bool includeDoing) const;
  void CompleteRightNow(std::string) {}
  std::vector<std::string> GetDebugInfo() const;
  const std::vector<CollectRelation>& Relations() const { return CollectRelations; }
  // Seconds that one collection by this creature takes.
  float AdjustTime(float seconds, int characterID);

 private:
  int GetCollectTimes();
  void ResetRecover();
  bool IsRecoverTimeUp() const;
  static bool IsCollectDone(const CollectRelation& relation);
  // The progress messages of a creature still collecting, and of one that has finished.
  void SendPercentage(const CollectRelation& relation);
  void SendCollectDone(const CollectRelation& relation);
  void AdjustScale();
  float AdjustTimeByCS(float seconds, int characterID) const;
  float AdjustTimeByBuff(float seconds) const;
  float AdjustTimeByPower(float seconds);
  void LevelID(int id) { levelID = id; }
  int GetWorkingCount() const;
  CollectRelation* GetRelation(int id);
  void RemoveRelation(int id);
  void WriteTimesRemained();
  void WriteWorkerCount();

  NormalArticle* owner = nullptr;
  NormalArticleTableData::CollectDrop tableConfig;
  Ptr<FixedRandom> fixedRandom;
  std::vector<CollectRelation> CollectRelations;
  std::vector<int> unBindList;
  int levelID = 0;
};

}  // namespace fern
