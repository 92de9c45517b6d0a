#include <gtest/gtest.h>

#include <string>

#include "account/user.h"
#include "ads_analytics/obtain_path.h"
#include "ai/energy/worker_physical_control.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "packs/system_shop_proxy.h"
#include "persistence/player.h"
#include "persistence/player/player_data_helper.h"
#include "platform/scene/node.h"
#include "platform/widgets/toggle.h"
#include "playtest/playtest.h"
#include "tests/support/packs.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

bool Showing(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

// Signs in on the login screen with one of the pretend accounts, and waits for that player's island and layer.
void SignInWith(Playtest& game, std::string_view button) {
  game.WaitUntil("the login screen", [] { return Showing(UIDefine::UILoginView); }, 30);
  game.Wait(1);
  if (!game.Find("UILoginView/toggle_Agree")->GetComponent<platform::Toggle>()->IsOn())
    game.Tap("UILoginView/toggle_Agree");
  if (button == "btn_Facebook") {
    game.Tap("UILoginView/btn_Platform");
    game.Wait(0.5f);
  }
  game.Tap("UILoginView/" + std::string(button));
  game.WaitUntil(
      "the island",
      [] {
        return GameControl::GetCurrentStateId() == GAME_STATE_HEROIC_INSTANCE && Showing(UIDefine::UIHeroInstanceView);
      },
      60);
  WaitForThePacksLayer(game);
  game.Wait(1);
}

// A player signed in with an account is offered the helping hand; signed out through the settings and in again as a
// guest, the next player sees none of it: no pack on the screen, none waiting to open, no countdown.
TEST(PacksAcrossAccounts, AnotherPlayerSeesNoneOfTheFirstPlayersOffers) {
  Playtest game;
  game.RunToState(GAME_STATE_LOGIN);
  SignInWith(game, "btn_Facebook");
  const std::string first(User::GetUserID().value_or(""));
  WorkerPhysicalControl& workers = *GameServer::GetInstance().player->workerPhysicalControl;
  workers.WorkerPhysicalOperation(workers._WorkerPhysical(), MonitorOperation::Minus, BI::ObtainPath::GM);
  workers.WorkerPhysicalOperation(1, MonitorOperation::Minus, BI::ObtainPath::GM);
  game.WaitUntil("the helping hand", [] { return Showing(UIDefine::UITriggerPackView); }, 5);
  game.Wait(1);
  game.Tap("UITriggerPackView/Panel/btn_Close");
  game.Wait(1.5f);
  ASSERT_TRUE(game.Find("UIHeroInstanceView/btn_TriggerPack_0")->ActiveInHierarchy());

  game.Tap("UIPlayerLevelHeroicView/btn_Setting");
  game.WaitUntil("the settings", [] { return Showing(UIDefine::UISettingView); }, 5);
  game.Wait(1);
  game.Tap("UISettingView/btn_Logout");
  SignInWith(game, "btn_Guest");
  ASSERT_NE(std::string(User::GetUserID().value_or("")), first) << "another player";

  game.Wait(3);
  for (int slot = 0; slot < 3; ++slot)
    EXPECT_FALSE(game.Find("UIHeroInstanceView/btn_TriggerPack_" + std::to_string(slot))->ActiveInHierarchy()) << slot;
  EXPECT_FALSE(Showing(UIDefine::UITriggerPackView));
  const SystemShopProxy& store = *GameServer::GetInstance().player->systemShopProxy;
  EXPECT_TRUE(store.Data().TriggerPackLimitDataDic.Empty()) << "the first player's offers are not this one's";
  EXPECT_TRUE(store.Data().GiftPackData->SubDataList.empty());
  game.Wait(5);
  EXPECT_FALSE(Showing(UIDefine::UITriggerPackView)) << "nothing of the first player's waits to open";
}

}  // namespace
}  // namespace fern
