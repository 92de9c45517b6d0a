#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

// One drawing of rain paths, for the shape of merged cells that it is drawn over. All its cells share one frame.
struct OutputWayItem {
  std::vector<Cell> Permutation;          // the shape
  std::vector<std::vector<Cell>> Output;  // the paths, each in the order it rains
  std::string EffectName;                 // the name of the rotation it is laid at is added to it
  Cell Anchor{0};                         // where that effect plays
};

struct OutputWayData {
  std::unordered_map<int, OutputWayItem> SpecificWays;
};

// The paths along which merge clouds come up, by the id that the rain table names.
class OutputRainConfig : public Object {
 public:
  // Reads the packed file; throws for a damaged one, and then keeps what it had.
  void LoadData(std::string_view bytes);
  // Throws for an id that the file does not give.
  const OutputWayItem& GetItem(int configID) const;

 private:
  OutputWayData outputWayData;
};

}  // namespace fern
