#pragma once

#include "ai/functions/ai_function.h"
#include "merge/drops/sources/drop_timer_owner.h"
#include "merge/drops/sources/survial_data.h"

namespace fern {

// How long one sprite has left to live, and the roll of what it leaves when its time is up.
class SurvialDropLogic : public Object, public IAccelerateElapseTime {
 public:
  SurvialDropLogic() : sprite(-1) {}

  // A record that is new draws its time from the row, to the whole second.
  void Init(int spriteId, const SurvialTableData& tableData, const Ptr<SurvialData>& serializeSurvialData);
  bool EnableFrame() const { return sprite.EnableFrame(); }
  void OnFrame(float deltaTime);
  // Holds the time just short of its end while the article's state forbids a timed death.
  bool TryBlock(float deltaTime);
  bool SurvialTimeOut() const;
  // Rolls the leaving. Once time away has rolled it, it is not rolled again.
  bool Drop(int& dropId);
  // Time away ran out: rolls and drops at once.
  void ElapseDrop();

  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;

 private:
  bool HasLimit() const { return tableData.SurvivalTimeMin > 0 || tableData.SurvivalTimeMax > 0; }

  DropTimerOwner sprite;
  SurvialTableData tableData;
  Ptr<SurvialData> serializeSurvialData;
  bool rolledWhileAway = false;
};

}  // namespace fern
