#pragma once

#include <optional>

#include "ai/functions/ai_function.h"
#include "ai/tree/parameter_echo.h"
#include "base/delegate.h"
#include "core/bus/subscriptions.h"

namespace fern {

class BaseSprite;
class BTConcrete;
class ClickDropLogic;
class IAIInstance;
class IClickDrop;
class NormalArticle;

// Makes an article or a cloud drop things when it is tapped. The tree decides when; this keeps its parameters
// current and does the dropping.
class SpriteClickDropFunction : public IAIFunction,
                                public IAIFunctionUpdate,
                                public IUIDebugInfo,
                                public IAIDropCellCheck,
                                public ICanAdjustTimeByMergeCloud {
 public:
  enum class ClickDropUseType { Immediate = 1, PopupConfirm = 2 };

  SpriteClickDropFunction();
  ~SpriteClickDropFunction() override;

  void Init(ISprite& sprite) override;
  void OnUpdate(float dt) override;
  void OnDead() override { subscriptions.Clear(); }
  void OnReleaseLevel() override { subscriptions.Clear(); }

  // A click on every slot that has clicks left; the callback hears the drop id of each hit.
  bool Drop(const Action<int>& dropCallBack);
  bool TryDrop(const Action<int, int>& dropCallBack) override;
  void TryDropResult(int, bool) override {}
  bool ClickDeadDrop(const Action<int>& dropCallBack);
  bool EnableDrop() const;
  // Seconds until spent clicks come back; none when they never do.
  std::optional<float> SecondsToRefill() const;
  // The article asks for a confirmation before its first slot drops.
  bool NeedPopUpConfirm() const;
  void DropEffect() const;
  bool TryAdjustTime(const AdjustData& data) override;

 private:
  void PrepareClickDrop(int spriteId);
  BTConcrete* Tree() const;

  BaseSprite* sprite = nullptr;
  // The same sprite in its other roles, found once since it is asked on every frame.
  const IAIInstance* instance = nullptr;
  NormalArticle* article = nullptr;
  IClickDrop* iClickDrop = nullptr;
  Ptr<ClickDropLogic> clickDropLogic;
  ParameterEcho<int, bool> published;  // clicks left, and whether the article dies of its clicks
  Subscriptions subscriptions;
};

}  // namespace fern
