#pragma once

#include <string>

#include "base/delegate.h"
#include "base/routine.h"
#include "core/singleton.h"

namespace fern {

enum class TutorialTriggerKind;

// When the energy pack is offered: by itself on the outpost when the energy is low, and when a level cannot start
// for want of energy, in which case the level goes on once the pack was bought or refused.
class EnergyPackSystem : public SingletonObject<EnergyPackSystem> {
 public:
  static constexpr int SystemShopID_EnergyPack = 106;
  static constexpr char ID[] = "511";
  static constexpr char FIELD_ENERGY_VALUE_CONDITION[] = "Parameter1";

  bool ShowEnergyPackView();
  bool EnergyValueIsMeetTheConditions();
  // False when the pack is not offered; the caller then goes on by itself.
  bool ShowEnergyPackView_EnterLevel(const Action<>& callback);
  // Runs, once, what waits for the pack to be bought or refused.
  static void InvokeOnBuyOrRefusedCallbackFunc();
  // The outpost's entry: after its cutscene step, then after a running guide.
  void WaitTimelineFinishThenShowView();
  void CheckGuideProgressing();
  void ChangeUser() override {}

 private:
  Routine CheckGuide();
  void OnTimelineFinishedCallbackFunc(int step);
  void OnTutorialEndCallbackFunc(bool, std::string, TutorialTriggerKind, int, int);
  static bool InCoolDown();

  int m_energyValueCondition = 0;
  Action<> m_onBuyOrRefusedCallback;
  bool m_waitingForStep = false;
};

}  // namespace fern
