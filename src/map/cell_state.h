#pragma once

#include "base/enums.h"

namespace fern {

// The condition of a cell's ground. Saves hold the numbers.
enum class CellState {
  Normal,     // healthy
  Infected,   // polluted by an amount that healing pays off
  Serious,    // polluted without an amount; one cure clears it
  Embedded,   // part of an inlay that waits for its item
  Null,       // no ground
  Locked,     // under the clouds of a locked plot
  Uninit,     // not loaded yet
  Curing,     // paid off, and waiting for the healing to be shown
  Beleaguer,  // besieged: freed when healthy ground reaches it
};
FERN_ENUM_NAMES(CellState, Normal, Infected, Serious, Embedded, Null, Locked, Uninit, Curing, Beleaguer)

}  // namespace fern
