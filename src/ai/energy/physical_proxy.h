#pragma once

#include <cstdint>
#include <optional>

#include "base/event.h"
#include "core/time/scheduled_timer.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"

namespace fern {

class NotificationBody;
enum class MonitorOperation;
namespace BI {
enum class ObtainPath;
}

class PhysicalData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int physical = 0;
  int64_t timeStamp = 0;           // when the running wait began, in seconds; 0 while there is none
  int CountdownTimePhysical = -1;  // the energy at that moment, which sets the wait's length; -1 for the present energy
  int temporaryPhysical = 0;       // spent first, and never regained
};

// The energy that entering a level costs. It comes back a point at a time, and the store alone credits it.
class PhysicalProxy : public StorageOf<PhysicalData> {
 public:
  PhysicalProxy();

  // Regular and temporary together.
  int Physical() const { return data->physical + data->temporaryPhysical; }
  int GetMaxPhysicalUpperLimit() const { return maxPhysical; }
  // False, with nothing changed, when the player has too little. Gains may pass the cap.
  bool OperationCoin(int num, MonitorOperation operation, BI::ObtainPath path);

  // The running wait: its start and length, and the seconds left of it. All are 0 while the energy is full.
  int64_t TimeStamp() const { return data->timeStamp; }
  int TimeInterval() const { return timeInterval; }
  int SecondsLeft() const;
  // Adds what has been regained since the stored time.
  void CalculatePhysical();

  // An advert is offered while the regular energy is low.
  int AdId() const { return adId; }
  bool PhysicalAdIsReady() const;
  void PlayPhysicalAd();

  // Local notifications: when it is full, and in the afternoon if there is enough for a level by then.
  void GetPhysicalCompleteTime(NotificationBody& body) const;
  void GetPhysicalIsGreatFive(NotificationBody& body) const;

  // Figure and regular energy.
  void AddPhysicalNotifyListen(const Action<int, int>& listener) { onPhysicalNotify.Add(listener); }
  void RemovePhysicalNotifyListen(const Action<int, int>& listener) { onPhysicalNotify.Remove(listener); }
  void Release() { countDown.Stop(); }

 private:
  void FirstCreateData() override;
  void ParseData() override { CalculatePhysical(); }

  bool Spend(int num);
  bool Operate(int num, MonitorOperation operation);
  std::optional<int> WaitAt(int energy) const;
  std::optional<int> RunningWait() const;
  void UpdateWait();
  int64_t TimeOfReaching(int energy) const;

  int maxPhysical;
  int adId;
  int timeInterval = 0;
  ScheduledTimer countDown;
  Event<void(int, int)> onPhysicalNotify;
};

}  // namespace fern
