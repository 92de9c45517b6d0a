/*
 * Lets the game run on until the current user's layer lists at least one trigger pack, with 15
 * seconds as the limit.
 */
#include "tests/support/packs.h"

#include "packs/ui_system_shop_control.h"
#include "playtest/playtest.h"

namespace fern {

void WaitForThePacksLayer(Playtest& game) {
  game.WaitUntil(
      "the player's layer",
      [] {
        return !UISystemShopControl::GetInstance()
                    .UISystemShopUserLayerData()
                    .CurrentUserLayer_PackIDs_TriggerPack()
                    .empty();
      },
      15);
}

}  // namespace fern
