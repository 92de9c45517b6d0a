#pragma once

#include <unordered_set>
#include <vector>

#include "base/object.h"

namespace fern {

// What a drag event says has happened.
namespace DragHandleType {
inline constexpr int Drag = 1;
inline constexpr int Drop = 2;
}  // namespace DragHandleType

// Nudges aside the articles under a dragged one, unless they would merge with it or swallow it.
class DragBehindExtrusion : public Object {
 public:
  void BehindSprite(int spriteId, int handleType, const std::vector<int>& behind);
  // Nothing is nudged until the search that follows a drag event has said what would merge.
  void OnPrepareMerge(const std::vector<int>& preview);

 private:
  bool EnableReplace(int spriteId) const;
  void PutBackAllBut(const std::vector<int>& kept);
  void Reset();

  int lastSpriteId = -1;
  std::vector<int> behindList;
  std::vector<int> preReplaceList;  // in the order in which they were nudged
};

// Tints a dragged article red while it is over articles that swallow others, but not this one.
class DragBehindEat {
 public:
  void BehindSprite(int dragSpriteId, int handleType, const std::vector<int>& behind);

 private:
  std::unordered_set<int> tinted;
};

// How the articles under a dragged one react to it, on one map.
class DragBehindController : public Object {
 public:
  void RegisterEvent();
  void UnRegisterEvent();
  void BehindSprite(int spriteId, int handleType, const std::vector<int>& behindList);

 private:
  DragBehindExtrusion dragBehindExtrusion;
  DragBehindEat dragBehindEat;
};

}  // namespace fern
