#pragma once

#include "base/delegate.h"

namespace fern {

// Waits for a character to finish one animation, given by its number.
class WattingActDone {
 public:
  WattingActDone(int waittingType, const Action<int>& callback) : waittingAct(waittingType), cb(callback) {}

  // Whether it would call back for this animation.
  bool Awaits(int checkType) const { return cb && checkType == waittingAct; }
  // Calls back with the sprite's id when this is the awaited animation, and answers whether it did.
  bool TryExecute(int checkType, int spriteID) const {
    if (!cb || checkType != waittingAct) return false;
    cb(spriteID);
    return true;
  }
  void Destroy() { cb = nullptr; }

 private:
  int waittingAct;
  Action<int> cb;
};

}  // namespace fern
