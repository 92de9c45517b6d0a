#pragma once

#include <string>
#include <string_view>

#include "ai/functions/ai_function.h"
#include "ai/functions/ai_function_roles.h"
#include "core/bus/subscriptions.h"

namespace fern {

class NormalArticle;
struct TryDropData;

// An article that is felled step by step, by the rows of its felling rule. The player starts each step from its
// panel; when the step's timer has run out its goods wait on the article until the player takes them, which pays the
// step's currencies once. After the last step the article ends, or starts over when its row fells it forever.
class NALopFunction : public IAIFunction, public IAIFunctionNALop {
 public:
  enum class LopStatus { Lopping = 1, LoppingDone = 2, WaittingLop = 3 };

  static constexpr float FREE_TIME = 30.0f;
  static constexpr char LOPPING_SPINE_NAME[] = "ch_worker3";
  static constexpr char LOPPING_ANI_NAME[] = "gather";
  static constexpr char LAYER[] = "BetweenTileAndArticleLayer";
  static constexpr char CONVECT_LAYER[] = "ForeGroundLayer";

  FunctionResultType CheckStatus() override;
  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override;
  void OnReleaseLevel() override;
  void OnUpdate(float dt) override;
  void OnClick() override;
  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;
  void FirstEnter() override;

  // What the panels call.
  void OnStartLopping() { ToLopping(); }
  void CompleteRightNow();
  void ReduceTime(int seconds);
  void Stop();
  void OnGetProduce();
  // The board may have room again for the goods that wait.
  void OnMapArticleChange();

  LopStatus Status() const;
  // The current step's values: its number counts from 1, and -1 once none is left.
  int CurrentTimes() const;
  float GetConfigTime() const;
  float GetInitTime() const;
  bool IsShowLeftTime() const { return GetConfigTime() > 0; }
  int GetDropID() const;
  bool NeedWorker() const;
  int64_t GetVITType() const;
  int GetVIT() const;
  int GetDropGem() const;
  int GetDropExp() const;
  int GetMaxTimes() const;
  bool IsShowHudWhenMax() const;

 private:
  void SetStatus(LopStatus status);
  // Whether its last step's goods have all been taken, so that it is on its way out.
  bool FelledOut() const;
  void ToLopping();
  void ToLopDone();
  void ToWaittingToLop(bool firstEnter);
  void SetDropReapID();
  void DropReapIDCB(TryDropData drops);
  void ShowHud(int dropId);
  bool TryGetProduce();
  bool GetProduce();
  void DropDeadArticle();
  void DropNumber();
  void SendLopBI(int paid) const;
  // The step's row; -1 when there is none.
  int StepRow() const;
  int StepInt(const char* column, int fallback) const;
  // 0 where the cell is not a whole number, which is logged after that text.
  int LoggedStepInt(const char* column, std::string_view error) const;

  NormalArticle* owner = nullptr;
  int hudArticleID = 0;
  Subscriptions subscriptions;
};

}  // namespace fern
