#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

namespace fern {

class BubbleSpriteData;
class SpriteArchiveData;

// Repairs a map's save by taking out repeated bubbles, and repeated items inside bubbles. Of equal ones the last in
// the list stays. Only bubbles that hold plain items and stand on healthy ground take part.
class BubbleDelTool {
 public:
  static void RemoveExcess(SpriteArchiveData& sprites);

  // What makes two bubbles equal: the kind, table id and count of each item, in order.
  using Key = std::vector<std::tuple<int64_t, int, int>>;
  static Key KeyOf(const BubbleSpriteData& bubble);

 private:
  static bool EnableDel(const BubbleSpriteData& bubble);
  static void BubbleDelRepeatItem(BubbleSpriteData& bubble);
};

}  // namespace fern
