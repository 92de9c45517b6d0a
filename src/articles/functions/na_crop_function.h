#pragma once

#include "ai/functions/ai_function.h"
#include "ai/functions/ai_function_roles.h"

namespace fern {

class NormalArticle;
struct TryDropData;

// A crop: harvested a fixed number of times. A new one is ripe; each harvest drops its yield and it grows again,
// also over time spent away, until the last harvest, after which it leaves the article of its row when it dies.
class NACropFunction : public IAIFunction, public IAIFunctionNACrop {
 public:
  enum class CropStatus { None, Producing, ProduceDone };

  FunctionResultType CheckStatus() override;
  void Init(ISprite& sprite) override;
  void OnDead() override { owner = nullptr; }
  void OnReleaseLevel() override { owner = nullptr; }
  void OnUpdate(float dt) override;
  void OnClick() override;
  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;
  void FirstEnter() override;

  // What the widgets call.
  void ReapHudCB();
  void CompleteRightNow();

  CropStatus Status() const { return status; }

 private:
  void ChangeState(CropStatus next);
  void GetReapIDCB(TryDropData drops);
  void ToProduceDone();
  void ToProducing();
  void TrySendClickProducingMsg();
  void TryReap();
  void Reap();
  void DropDeadArticle();
  void DropID(int dropId);
  void DropReap();
  void DropAdditional();

  NormalArticle* owner = nullptr;
  CropStatus status = CropStatus::None;
  int reapID = 0;
};

}  // namespace fern
