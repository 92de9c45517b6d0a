#pragma once

#include <cstdint>

namespace fern {

namespace BI {
enum class ObtainPath;
}

// How an article's work takes a worker and pays its energy, both or neither.
class CommonFun {
 public:
  enum class UseWorkerResult { Success, NoWorker, NoVIT };

  // `vitType` is the figure to pay in; 0 or less for work that is free.
  static UseWorkerResult UseWorker_VIT(bool needWorker, int64_t vitType, int vitNumber, BI::ObtainPath path);
  static void DisbandWorker();
};

}  // namespace fern
