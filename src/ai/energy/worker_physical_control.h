#pragma once

#include <cstdint>

#include "base/event.h"
#include "core/bus/subscriptions.h"
#include "core/time/scheduled_timer.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"

namespace fern {

class NotificationBody;
enum class MonitorOperation;
namespace BI {
enum class ObtainPath;
}

// Stamps are seconds of the device's clock.
class WorkerPhysicalData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int workerPhysical = 0;  // may pass the limit
  int workerPhysicalUpperLimit = 0;
  int64_t lastTimekeepingStamp = 0;  // when the running period began; 0 while there is none
  int todayHaveAccessPhysicalForDial = 0;
  int64_t todayHaveAccessPhysicalForDialStamp = 0;  // the midnight at which that count starts again
  int workerHypostheniaTimer = 0;
};

// The energy that the workers of the home maps use up. A point comes back each period, up to a limit that the home
// level sets.
class WorkerPhysicalControl : public StorageOf<WorkerPhysicalData> {
 public:
  WorkerPhysicalControl();

  int _WorkerPhysical() const { return data->workerPhysical; }
  int _WorkerPhysicalUpperLimit() const { return data->workerPhysicalUpperLimit; }
  // A refusal changes nothing, and tells the player.
  bool WorkerPhysicalOperation(int num, MonitorOperation operation, BI::ObtainPath path);

  // The running period: its start, its length with the pass's buff, and the seconds left of it (0 at the limit).
  int64_t _LastTimerKeepingStamp() const { return data->lastTimekeepingStamp; }
  int _DefaultreplyWorkerPhysicalTimer() const;
  int SecondsLeft() const;
  // Adds what has been regained since the stored time.
  void CalculateWorkerPhysical();

  // How often the player has lacked energy or run low.
  int _WorkerHypostheniaTimer() const { return data->workerHypostheniaTimer; }
  void AddWorkerHypostheniaTimer() { ++data->workerHypostheniaTimer; }
  bool JudgeWorkerHypostheniaTimer(int targetTimer) const { return _WorkerHypostheniaTimer() >= targetTimer; }

  // The shop's dial. Its grant counts at once, but the listeners hear of it only when its animation has played.
  int _TodayHaveAccessPhysicalForDial() const { return data->todayHaveAccessPhysicalForDial; }
  int DefaultWorkerPhysicalByDial() const { return _defaultWorkerPhysicalByDial; }
  bool IsCanGetPhysicalByDial() const { return _TodayHaveAccessPhysicalForDial() < _defaultWorkerPhysicalByDial; }
  void AddPhysicalByDial(int num);
  void PlayAddPhysicalAnimation() { Announce(); }
  bool IsTutorialArrow() const { return isTutorialArrow; }
  void SetTutorialArrow(int id, bool isShow);
  // Reports a gain from the dial or the shop; -1 stands for what does not apply.
  static void SendBI(int turntable, int limit, int goldbeanvalue, int physicalvalue);

  // Figure and value.
  void AddWorkerPhysicalNotifyListen(const Action<int64_t, int>& listener) { _onWorkerPhysicalNotify.Add(listener); }
  void RemoveWorkerPhysicalNotifyListen(const Action<int64_t, int>& listener) {
    _onWorkerPhysicalNotify.Remove(listener);
  }
  // Figure, value and the value before.
  void AddWorkerPhysicalEvolutionNotifyListen(const Action<int64_t, int, int>& listener) {
    _onWorkerPhysicalEvolutionNotify.Add(listener);
  }
  void RemoveWorkerPhysicalEvolutionNotifyListen(const Action<int64_t, int, int>& listener) {
    _onWorkerPhysicalEvolutionNotify.Remove(listener);
  }

  void LoadArchived() override;
  void RegisterEvent() override;
  void UnregisterEvent() override;

 private:
  void FirstCreateData() override;

  // Recovery.
  void UpdateRecovery();
  void OnPeriodOver();
  void Regain(int points);
  void OnUpperLimit(int physicalUpLimit, int activityPhysicalLimit);
  void WorkerPhysicalIsComplete(NotificationBody& body) const;

  void Announce();
  void Report(int change, BI::ObtainPath path) const;
  void CheckShortage(bool refused);
  void OnNoOfferForShortage() const;
  void StartDialDay();

  int _defaultWorkerPhysical;
  int _defaultWorkerPhysicalByDial;
  int basePeriod;
  float lastBuff = 0;  // the pass's, when the running period began
  int announced = 0;   // the value that the listeners know
  bool isTutorialArrow = false;
  ScheduledTimer recovery;
  ScheduledTimer midnight;
  Event<void(int64_t, int)> _onWorkerPhysicalNotify;
  Event<void(int64_t, int, int)> _onWorkerPhysicalEvolutionNotify;
  Subscriptions subscriptions;
};

}  // namespace fern
