#pragma once

#include <string>
#include <vector>

#include "ai/functions/ai_function.h"

namespace fern {

class CharacterSprite;
class DateTime;
class NormalArticle;
class NotificationBody;

// A rest home: tired creatures come in and rest one at a time, in the order they came, from a pool of time that grows
// every frame and is spent when the home's tree ticks. The player may end every rest for diamonds, or some of them
// after an advert. Each creature keeps its rest left in its own record, and is linked to the home so that a restart
// finds it in here again.
class NADragonRoomFunction : public IAIFunction,
                             public IAIFunctionBind,
                             public IAITaskProgress,
                             public IAIFunctionUpdate,
                             public IAccelerateElapseTime {
 public:
  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override { Interrupt(); }
  void OnUpdate(float dt) override { pastTime += dt; }

  void BindCA(int /*id*/, DecisionReason /*reason*/) override {}
  void ReadyCA(int id) override;
  void UnBindCA(int id) override;
  bool IsBinderNotLimit(bool /*justIncludeDoing*/) override { return true; }
  void TaskProgress(int, int, const ProgressArgs&, FunctionResultType) override {}

  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;

  // One tick of resting, run by the home's tree.
  void Sleep();
  // Whether creatures may come in now.
  bool CanEnterToSleep() const;
  // After a load: whether the creatures linked to the home have come back in, or waited for long enough.
  bool IsArchiveLoadingDone();
  // The finish-now of the widget over a resting creature: "Ad" after an advert, anything else once paid.
  void CompleteRightNow(std::string para);
  // The resting creatures, the highest level first.
  const std::vector<int>& GetSortedList() const { return sortedList; }
  void LevelID(int levelId) { levelID = levelId; }

  // Reminds the player of when the last creature on the homeland has rested.
  static void SleepDoneTime(NotificationBody& body);
  static DateTime GetAllSleepDoneDate();

 private:
  static constexpr long advertisementTableID = 3;
  static constexpr int MAX_FRAME_WAIT_TO_ARCHIVE = 3;

  // The creatures linked to the home, in the order they came.
  std::vector<int> RestingQueue() const;
  bool IsReady(int creatureId) const;
  int RestingCount() const;
  CharacterSprite* Creature(int id) const;
  int ReleaseDragonPrice() const;
  void SleepDone(int creatureId, bool paid);
  void ShowSleepDragonTime(int creatureId, int secondsLeft, int price);
  void FilterAndSort();
  void AfterChange();

  NormalArticle* owner = nullptr;
  bool isForceCompleteAll = false;
  int forceCompleteCount = 0;
  float fastForwardTime = 0;
  float pastTime = 0;  // seconds not yet spent on rest
  int levelID = 0;
  int waitFrame = MAX_FRAME_WAIT_TO_ARCHIVE;
  std::vector<int> sortedList;
};

}  // namespace fern
