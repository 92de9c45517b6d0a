#pragma once

#include <string_view>

#include "base/geometry.h"
#include "tests/support/interface.h"

namespace fern {

class AIActionRelationProxy;
class CharacterSprite;
class GameMsgCenter;
class SpriteProxy;

// Creatures on an empty map: their rows, the player, the tree store and leaves, and the services that a creature looks
// up. Each test gives the rows of table_sprite and table_creature, and writes whatever trees they name.
class CreatureStage : public InterfaceTest {
 protected:
  CreatureStage(std::string_view spriteRows, std::string_view creatureRows);

  // A creature of that row, standing on the cell.
  Ptr<CharacterSprite> Add(int tableId, Cell cell = {0, 0});

  Ptr<SpriteProxy> sprites;
  Ptr<AIActionRelationProxy> relations;
  Ptr<GameMsgCenter> relay;  // hands the relation messages on
};

}  // namespace fern
