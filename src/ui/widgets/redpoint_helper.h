#pragma once

namespace fern {

class UIShopRedPointsControl;

// The red points of the ways off a map: something free in its shop, a turn of the workers' dial, or a parcel waiting in
// the mailbox.
class RedpointHelper {
 public:
  // The shop of that map is open and has something to collect for free.
  static bool EntranceItemRewardBoxActivity(int levelId);
  // The workers' dial is open and has a turn that has not been played.
  static bool EntranceItemDialActivity();
  // The entrance of that map: its free goods, and on the new homeland also the dial.
  static bool EntranceItemRedPointActivity(int levelId);
  // The world map's button: any of the above for the new homeland or the pets' island, or a parcel for either.
  static bool MapRedPointActive();

  // Kept for the whole run.
  static UIShopRedPointsControl& ShopRedPointsControl();
};

}  // namespace fern
