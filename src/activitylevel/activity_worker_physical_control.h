#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/delegate.h"

namespace fern {

enum class MonitorOperation;
namespace BI {
enum class ObtainPath;
}

// The workers' stamina in each activity.
class ActivityWorkerPhysicalControl : public Object {
 public:
  bool ActivityWorkerPhysicalOperation(int num, MonitorOperation operation, BI::ObtainPath path);

  // The stamina that a cash product buys in the activity, and counting its purchase.
  struct PayTableData {
    int64_t physicalType = 0;
    int physicalNum = 0;
  };
  std::optional<PayTableData> GetPayTableData(std::string_view appleShopID) const;
  void OnPayTimesAdd();

  // Figure and value.
  void AddActivityWorkerPhysicalNotifyListen(const Action<int64_t, int>& listener);
  void RemoveActivityWorkerPhysicalNotifyListen(const Action<int64_t, int>& listener);
  // Adds what has been regained since the stored times.
  void CalculateWorkerPhysical();

  // The current activity's stamina and its cap, and the running period of its recovery.
  int WorkerPhysical() const;
  int WorkerPhysicalUpperLimit() const;
  bool IsFixesCountDowning() const;
  int64_t LastTimerKeepingStamp() const;
  int DefaultreplyWorkerPhysicalTimer() const;
};

}  // namespace fern
