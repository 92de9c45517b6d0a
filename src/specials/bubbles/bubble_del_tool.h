#pragma once

namespace fern {

class SpriteArchiveData;

// Repairs a map's save by taking out repeated bubbles, and repeated items inside bubbles.
class BubbleDelTool {
 public:
  static void RemoveExcess(SpriteArchiveData& sprites);
};

}  // namespace fern
