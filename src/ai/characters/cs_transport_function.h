#pragma once

#include "ai/functions/ai_function.h"
#include "base/geometry.h"

namespace fern {

class CharacterSprite;

// A creature carrying what it gathered to a free place, preferably beside others of its kind, and setting it down.
class CSTransportFunction : public IAIFunction, public IAIFunctionCSMoveTarget {
 public:
  // A creature that comes back to the map with a load puts it down beside itself, on the next frame.
  void Init(ISprite& sprite) override;
  // Puts the load down where it was going.
  void Interrupt() override { LayDown(); }
  bool MoveTarget(MoveTargetData& data) override;

  // Reads the size of the load it has just been given.
  void ReadData();
  void Transport() { ReadData(); }
  Cell Size() const { return Cell(_sizeWidth, _sizeHeight); }
  bool HasEmptyCell() const { return _hasEmptyCell; }
  Cell CellCoodinate() const { return _cellCoodinate; }
  void SetFindResult(bool found, Vec3 movePosition, Cell cell);
  void LayDown();

  // The load flies from the creature's back to the cell and becomes an article there.
  static void HelperToDropTransportArticle(CharacterSprite& creature, int articleId, Cell cell);

 private:
  CharacterSprite* _owner = nullptr;
  int _sizeWidth = 1;
  int _sizeHeight = 1;
  bool _hasEmptyCell = false;
  Vec3 _movePosition{0};
  Cell _cellCoodinate{0};
};

}  // namespace fern
