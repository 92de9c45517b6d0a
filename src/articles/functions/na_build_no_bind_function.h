#pragma once

#include "ai/functions/ai_function.h"
#include "ai/functions/ai_function_roles.h"
#include "articles/work/messages.h"
#include "core/bus/subscriptions.h"

namespace fern {

class NormalArticle;
class NormalArticleData;

// A building plot that the player starts from its panel. The build holds a worker from the pool when its row asks for
// one, and counts down by itself, also over time spent away. A fast-forward worker dropped on the plot, or sent from
// the panel, gives its stored seconds; the last 30 seconds can be skipped for free. When the count reaches 0 the plot
// owes its new article and its awards at its death.
class NABuildNoBindFunction : public IAIFunction, public IAIFunctionNABuildNoBind {
 public:
  enum class BuildingStatus { NotActive, Wait, Building, FastForward };

  static constexpr float FastForwardAniTime = 2.0f;
  static constexpr float FREE_TIME = 30.0f;

  FunctionResultType Build() override;
  void StartFastForward(int spriteID, bool targetNeedMove) override;
  // An inlay plot may build once its inlay is complete.
  void Active() override;

  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override;
  void OnReleaseLevel() override;
  void OnUpdate(float dt) override;
  EatResult TryEat(int senderID) override;
  EatResult CheckEatResult(int senderID) override;
  void OnClick() override;
  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;
  void FirstEnter() override;

  // What the panels call.
  void Start();
  void SerachAndStartFastForward();
  void CompleteRightNow();
  void ReduceTime(int seconds);
  void Stop();
  void ShowInlayIntroduce();

  BuildingStatus Status() const;
  bool IsInStatus(BuildingStatus status) const { return Status() == status; }
  bool IsInlay() const;
  // The seconds without the buff, or -1 while no buff applies.
  float GetOriginalTime() const;
  SpeedUpPayType GetPayType() const;
  float LeftTime() const;

  // Whether the free-finish hint has been given in this run of the game.
  static bool HAS_FREE_MSG;

 private:
  void SetStatus(BuildingStatus status);
  void InitBuildTime();
  void TryAdjustTime();
  void ToWait();
  void OnStart(bool adjustTime);
  void RecoverStart();
  void ToFastForwardStatus(int workerID, bool targetNeedMove);
  void SettleWorker();
  void ClearFastForward();
  void BuildingDone();
  void DropWorker(const Ptr<NormalArticleData>& worker);
  void DropWorkerDead(const NormalArticleData& worker);
  void OnBorderChooseStatus(bool choosing);
  void SendBuildBI() const;
  void SendRedWorkerBI(float workerTimeLeft) const;

  NormalArticle* owner = nullptr;
  bool isNew = false;
  float fastForwardAniTime = 0;
  Ptr<NormalArticleData> workerData;  // the fast-forward worker being spent
  // The completion has been recorded; a done plot's further steps record nothing more.
  bool hasDone = false;
  Subscriptions subscriptions;
};

}  // namespace fern
