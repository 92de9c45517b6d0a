#pragma once

#include "base/delegate.h"

namespace fern {

enum class MonitorOperation;
namespace BI {
enum class ObtainPath;
}

// The energy that entering a level costs.
class PhysicalProxy : public Object {
 public:
  bool OperationCoin(int num, MonitorOperation operation, BI::ObtainPath path);
  void Release();

  // Figure and value.
  void AddPhysicalNotifyListen(const Action<int, int>& listener);
  void RemovePhysicalNotifyListen(const Action<int, int>& listener);
  // Adds what has been regained since the stored time.
  void CalculatePhysical();
  int Physical() const;
};

}  // namespace fern
