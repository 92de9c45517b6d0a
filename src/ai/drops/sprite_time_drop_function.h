#pragma once

#include "ai/functions/ai_function.h"
#include "base/delegate.h"

namespace fern {

class BaseSprite;
class BTConcrete;
class ITimeDrop;
class TimeDropLogic;

// Makes an article or a cloud drop things as time passes, onto its body, into itself or round it.
class SpriteTimeDropFunction : public IAIFunction,
                               public IAIFunctionUpdate,
                               public IUIDebugInfo,
                               public IAIDropCellCheck,
                               public ICanAdjustTimeByMergeCloud {
 public:
  SpriteTimeDropFunction();
  ~SpriteTimeDropFunction() override;

  void Init(ISprite& sprite) override;
  void OnUpdate(float dt) override;

  // Rolls every due slot; the callback hears of each hit (slot index, drop id, place type).
  bool Drop(const Action<int, int, int>& dropCallBack);
  bool TryDrop(const Action<int, int>& dropCallBack) override;
  // A due drop that finds no room waits another interval.
  void TryDropResult(int index, bool hasRoom) override;
  void DropFull();
  // Marks the slots as filled, so that the filling happens once in the article's life.
  void MarkFull();
  void DropEffect(int placeType) const;
  void DropSound(int index) const;
  bool TryAdjustTime(const AdjustData& data) override;

 private:
  BTConcrete* Tree() const;

  BaseSprite* sprite = nullptr;
  ITimeDrop* iTimeDrop = nullptr;
  Ptr<TimeDropLogic> timeDropLogic;
};

}  // namespace fern
