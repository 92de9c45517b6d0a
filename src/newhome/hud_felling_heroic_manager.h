#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/delegate.h"
#include "base/object.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"

namespace fern {

// The widgets of one tree of the new homeland: its preview while it waits, its panel when tapped, its count-down and
// the worker at work while it is felled.
class HUDFellingHeroicControl : public Object {
 public:
  explicit HUDFellingHeroicControl(int spriteId) : m_spriteId(spriteId) {}

  void OnClickWhenFelling(const Action<int>& adReduceTimeCB, const Action<>& completeRightNowCB, bool enableStop,
                          const Action<>& stopCB);
  void ShowSpeedUpView(const Action<int>& adReduceTimeCB, const Action<>& completeRightNowCB, bool enableStop,
                       const Action<>& stopCB);
  void ShowCDHUD(bool show, bool showLeftTime, float freeTime, float leftTimeOfFell, float totleTimeFell,
                 const Action<>& completeRightNowCB);
  void HidePanelHUD();
  void ShowPanelHUD(int leftFellTimes, int totleFellTimes, int64_t physicalType, int needPhysicalValue, int articleId,
                    bool showLeftTime, float leftTimeOfFell, const Action<>& startFellCB);
  // The preview shows only for a tree that has been felled before, unless its row asks for it anyway.
  void ShowPreviewHUD(bool show, bool justEnterScene, int leftFellTimes, int totleFellTimes);
  void ShowPreviewHUD(bool show);
  void ShowIconMarkHUD(bool justEnterScene, int iconArticleId, const Action<>& harvestProductsCB);
  void ShowSpineAniHud(const std::string& spineName, const std::string& actionName);
  void HideSpineAniHud();
  void Release() {}

  bool ShowingOperatePanel = false;
  bool m_showPreHUDWhenNotFellOnce = false;

 private:
  int m_spriteId = 0;
  int m_leftFellTimes = 0;
  int m_totleFellTimes = 0;
  float m_freeTime = 0;
  float m_leftTimeOfFell = 0;
  float m_leftTimeFell = 0;
  float m_progress = 0;
};

// Turns what the new homeland's trees announce as they are felled into the widgets over them, and offers the speed-up
// popup when a tree that is being felled is tapped. One lives for the whole run of the game.
class HUDFellingHeroicManager : public Object {
 public:
  // Listens to the trees' messages; a second call while listening does nothing.
  void Init();
  void Release();

  Ptr<HUDFellingHeroicControl> GetFellingControl(int spriteId);
  // The felling panel was open, and the player tapped somewhere else.
  void OnClickWithoutPanel(int spriteId);

 private:
  void SpriteDeadFunc(int spriteId);
  void EnterWaitingForFellStatus(int spriteId, bool justEnterScene, int leftFellTimes, int totleFellTimes,
                                 bool isShowHudWhenEqualTotal);
  void OnClickWhenFelling(int spriteId, bool enableStop, Action<int> adReduceTimeCB, Action<> completeRightNowCB,
                          Action<> stopCB);
  void FelledDone(int spriteId, bool justEnterScene);
  void StartToFell(int spriteId, bool isInit, bool isShowLeftTime, float leftTime, Action<> complete,
                   std::string spineName, std::string actionName);
  void OnClickWhenIdle(int spriteId, int leftFellTimes, int totleFellTimes, bool isShowHudWhenEqualTotal,
                       std::pair<int64_t, int> physical, int articleId, bool showLeftTime, float leftTimeOfFell,
                       Action<> startFellCB);
  void Felling(int spriteId, bool showLeftTime, float freeTime, float leftTimeOfFell, float totleTimeFell,
               Action<> completeRightNowCB);

  OrderedMap<int, Ptr<HUDFellingHeroicControl>> m_fellingControlsDic;
  bool m_hadInit = false;
  Subscriptions subscriptions;
};

}  // namespace fern
