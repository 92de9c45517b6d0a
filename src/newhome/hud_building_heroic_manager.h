#pragma once

#include <cstdint>

#include "base/delegate.h"
#include "base/object.h"
#include "base/ordered_map.h"
#include "base/routine.h"
#include "core/bus/subscriptions.h"

namespace fern {

class HUDBuildingHeroicManager;
enum class SpeedUpPayType;

// The widgets of one building plot of the new homeland: its operate panel and mark while it waits, its count-down
// while it builds. The count-down has the say: while it shows, the panel and the mark are left as they are.
class HUDBuildingHeroicControl : public Object {
 public:
  void Init(int spriteId, HUDBuildingHeroicManager& owner);
  void Release();

  void NotifyShowMarkIconHUD(bool isShow);
  void NotifyShowOperatePanelHUD(bool isShow, float buildLeftTime, float origionLeftTime, int64_t costType,
                                 int costValue, const Action<>& startCB, const Action<>& fastForwardCB);
  void NotifyShowCDHUD(bool isShow, bool isFast, float buildingLeftTime, float freeTime,
                       const Action<>& completeRightNowCB);
  void NotifyShowTipsMarkHUD(bool isShow, const Action<>& openTipsPanel);
  // Runs the count-down from one time to the other, quickly, as a red worker takes off its seconds.
  void NotifyShowFastCDHUD(float originTime, float leftTime, float aniTime);
  void StopBuild();

  bool ShowingCD() const { return showingCD; }
  bool ShowingOperatePanel() const { return showingOperatePanel; }
  void SetShowingOperatePanel(bool showing);
  bool ShowingMark() const { return showingMark; }
  float LeftTime = 0;
  float FreeTime = 0;

 private:
  int m_spriteId = 0;
  bool showingCD = false;
  bool showingOperatePanel = false;
  bool showingMark = false;
  HUDBuildingHeroicManager* manager = nullptr;
  Routine RunFastCountDown(float originTime, float leftTime, float aniTime);
  Ref<RunningRoutine> fastCountDown;  // a release ends it
};

// Turns what the new homeland's building plots announce into the widgets over them, and offers the speed-up popup
// when a plot that is building is tapped. One lives for the whole run of the game.
class HUDBuildingHeroicManager : public Object {
 public:
  enum class PayType { Diamond, Heroic_Gold };

  // Listens to the plots' messages; a second call while listening does nothing.
  void Init();
  void Release();

  Ptr<HUDBuildingHeroicControl> GetControl(int spriteId);
  // The operate panel was open, and the player tapped somewhere else.
  void OnClickWithoutPanel(int spriteId);

  // The building that opened its panel by itself when it appeared, or kNoSprite: sprite ids count from 0.
  static constexpr int kNoSprite = -1;
  int SpriteId_ShowingOperatePanel = kNoSprite;

 private:
  void OnBuildingAppeared(int spriteId, bool isNewData, float buildLeftTime, float origionLeftTime, int64_t costType,
                          int costValue, Action<> startCB, Action<> fastForwardCB);
  void OnClickBuildingWhenIdle(int spriteId, float buildingTime, float origionLeftTime, int64_t costType, int costValue,
                               Action<> startBuild, Action<> startWithRedWorker);
  void OnClickBuildingWhenBuilding(int spriteId, float buildingLeftTime, float buildingTotleTime, bool enableStop,
                                   Action<int> adReduceTimeCB, Action<> completeRightNow, Action<> stopBuild,
                                   SpeedUpPayType payType);
  void OnBuilding(int spriteId, float buildingLeftTime, float freeTime, bool showTipsMarkHUD, Action<> openTipsPanel,
                  Action<> completeRightNowCB, SpeedUpPayType payType);
  void OnBuildingDone(int spriteId);
  void SpriteDeadFunc(int spriteId);
  void OnFastBuilding(int spriteId, float originTime, float leftTime, float aniTime);

  OrderedMap<int, Ptr<HUDBuildingHeroicControl>> m_controlsDic;
  bool m_hadInit = false;
  Subscriptions subscriptions;
};

}  // namespace fern
