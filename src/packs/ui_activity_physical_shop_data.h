#pragma once

namespace fern {

// The stamina packs of the activities (table_activity_shop4), by the player's layer.
class UIActivityPhysicalShopData {
 public:
  void Init();
  // A negative layer clears them.
  void SetUserRank(int userRank);
};

}  // namespace fern
