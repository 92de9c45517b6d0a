#pragma once

#include "ai/functions/ai_function_roles.h"
#include "articles/work/messages.h"

namespace fern {

class NormalArticle;

// A miracle's harvest: the player starts it for energy and a worker, it is ready two seconds later, a tap gathers what
// its star level gives, and then it recovers for a while before the next. The status and the recovery are saved, and
// recovery also runs while the player is away.
class NAMiracleReapFunction : public IAIFunction, public IAIFunctionMiracleReap {
 public:
  static constexpr float ProducingTime = 2.0f;

  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override;
  void OnReleaseLevel() override { owner = nullptr; }
  void OnUpdate(float dt) override;
  FunctionResultType CheckStatus() override;
  void OnClick() override;
  void FirstEnter() override;
  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;

  ReapStatus Status() const;

 private:
  void SetStatus(ReapStatus status);
  void ToWaittingToProduce(bool showPanel);
  void ToProducing();
  void ToProduceDone();
  void TrySendClickProducingMsg();
  void TryReap();
  void DropReap();
  void ReleaseWorker();
  int CurrentDropId() const;
  int GetDropItemID();
  void GetHudInfo();

  NormalArticle* owner = nullptr;
  float producingTime = ProducingTime;
  int hudArticleID = -1;
  int hudInfo1 = -1;
  int hudInfo2 = -1;
  // Whether this production still holds its worker, so that it is given back once, whichever way it ends.
  bool holdsWorker = false;
};

}  // namespace fern
