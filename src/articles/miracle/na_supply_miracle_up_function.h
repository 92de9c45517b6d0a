#pragma once

#include "articles/inlay/na_fly_in_piece_function.h"

namespace fern {

// A supply article feeds the miracle whose table id is its own plus one: tapped, its picture flies into the first such
// miracle on the map that can take it, and the miracle gains its star experience. An arrow over it says when one can.
class NASupplyMiracleUpFunction : public NAFlyInPieceFunction {
 public:
  NASupplyMiracleUpFunction();
  void Init(ISprite& sprite) override;

  // -1 when no such article exists.
  int SupplyMiracleId() const { return _supplyMiracleId; }
  // Sends it to the first miracle that takes it; false when none does or it has gone already.
  bool CheckMiracle();

 private:
  int _supplyMiracleId = -1;
};

}  // namespace fern
