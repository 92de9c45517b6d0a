#pragma once

namespace fern {

// The groups of the three packs that are always on offer (table_system_shop_group), by the player's layer.
class UIPermanentThreePacksData {
 public:
  void Init();
  void SetUserRank(int userRank);
};

}  // namespace fern
