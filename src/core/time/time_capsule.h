#pragma once

#include <cstdint>

namespace fern {

// Remembers when the application went to the background, across runs, to tell how long it was away.
class TimeCapsule {
 public:
  TimeCapsule();

  void Record(bool leaving);
  // The milliseconds between leaving and coming back, once; 0 when no leaving is known.
  int64_t Calc();

 private:
  void Load();
  void Save() const;

  int64_t leave = -1;
  int64_t back = 0;
};

}  // namespace fern
