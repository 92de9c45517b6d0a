#pragma once

#include <string>
#include <vector>

#include "ai/tree/sprite_bt_update_manager.h"
#include "core/bus/subscriptions.h"
#include "merge/drops/drop_entity_data.h"
#include "tests/merge/merge_fixture.h"

namespace fern {

class DropArchiveData;
class DropDataProxy;
class DropLogic;
class SpriteDeadDropProxy;

// The merge test's meadow with the map's drop services, its trees ticking, and the test in the part of the map's
// event hub: drop messages reach the drop service, and what it drops is made on the map.
class DropMapTest : public MergeTest {
 protected:
  explicit DropMapTest(std::string_view grid = {});
  ~DropMapTest() override;

  // Frames of 1/30 s that tick the sprites, their trees and their lives.
  void Step(int count = 1);
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 30 + 0.5f)); }
  // The articles of a table id, by cell.
  std::vector<Cell> CellsOf(int tableId) const;

  Ptr<DropLogic> drops;
  Ptr<SpriteDeadDropProxy> deadDrops;
  Ptr<DropDataProxy> pending;
  Ptr<DropArchiveData> archive;
  SpriteBTUpdateManager trees;

  // What the drop service handed out that was not made on the map, and what was said of it.
  std::vector<DropEntityData> bubbles;
  std::vector<DropEntityData> figures;
  std::vector<std::string> said;

 private:
  void OnSpriteChange(int spriteId, SpriteOperator change);

  Subscriptions subscriptions;
};

}  // namespace fern
