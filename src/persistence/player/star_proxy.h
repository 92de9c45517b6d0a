#pragma once

#include "base/event.h"
#include "core/util/simplex_monitor.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/player/player_data_helper.h"

namespace fern {

class StarData : public BaseData {
 public:
  void ListFields(FieldList& fields) override { fields.Add("star", star); }

  int star = 0;
};

// The stars that the player has earned in levels and homeland tasks.
class StarProxy : public StorageOf<StarData> {
 public:
  int Star() const { return monitor.Data(); }
  // False, with nothing changed, when the count would go below 0 or overflow.
  bool OperationCoin(int num, MonitorOperation operation);

  void AddStarNotifyListen(const Action<int>& listener) { onStarNotify.Add(listener); }
  void RemoveStarNotifyListen(const Action<int>& listener) { onStarNotify.Remove(listener); }

  void RegisterEvent() override;
  void UnregisterEvent() override;

 private:
  void ParseData() override;
  void OnStarChanged(int count);

  SimplexMonitor<int> monitor{0, -1};
  Event<void(int)> onStarNotify;
};

}  // namespace fern
