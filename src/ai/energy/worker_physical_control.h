#pragma once

#include <cstdint>

#include "base/delegate.h"

namespace fern {

enum class MonitorOperation;
namespace BI {
enum class ObtainPath;
}

// The energy that the workers of the new homeland use up.
class WorkerPhysicalControl : public Object {
 public:
  bool WorkerPhysicalOperation(int num, MonitorOperation operation, BI::ObtainPath path);

  // Figure and value.
  void AddWorkerPhysicalNotifyListen(const Action<int64_t, int>& listener);
  void RemoveWorkerPhysicalNotifyListen(const Action<int64_t, int>& listener);
  // Figure, value and the value before.
  void AddWorkerPhysicalEvolutionNotifyListen(const Action<int64_t, int, int>& listener);
  void RemoveWorkerPhysicalEvolutionNotifyListen(const Action<int64_t, int, int>& listener);
  // Adds what has been regained since the stored time.
  void CalculateWorkerPhysical();
  // How often an action has been refused for lack of energy.
  int WorkerHypostheniaTimer() const;
  int WorkerPhysical() const;
};

}  // namespace fern
