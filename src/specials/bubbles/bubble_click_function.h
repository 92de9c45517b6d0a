#pragma once

#include "ai/functions/ai_function.h"
#include "base/geometry.h"

namespace fern {

class BubbleArticle;
class BubbleItemData;

// What makes a bubble pop: the room test before it, and handing every item to the map's drops.
class BubbleClickFunction : public IAIFunction, public IAIFunctionUpdate {
 public:
  void Init(ISprite& sprite) override;
  void OnUpdate(float dt) override;

  // Lets every item go, once.
  void Drop();
  // Whether the first thing it holds would find room; a bubble that holds no article always does.
  bool FindCell();
  // Asks the map for a free area that fits the item, near the bubble. Without an item the answer is no, at the bubble.
  void SearchEmptyCell(const BubbleItemData* item, const Action<bool, Cell>& callback);
  // A super bubble loaded from the save moves to the cell found.
  void SetSupperEntryLevelMove(bool found, Cell cell);
  float DropTime() const { return dropTime; }

 private:
  void FindCallBack(bool found, Cell cell);
  Cell BubbleCell() const;

  BubbleArticle* bubbleArticle = nullptr;
  bool findCell = false;
  Cell coordinate{0, 0};  // where it popped
  float dropTime = 0;
  bool start = false;
  bool isNewData = false;
};

}  // namespace fern
