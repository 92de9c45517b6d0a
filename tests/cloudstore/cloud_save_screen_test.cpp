#include <gtest/gtest.h>

#include "account/user.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "services/stand_ins.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

TEST(CloudSaveScreen, BindingNeedsTheWebServiceAndPaysItsAwardOnce) {
  using namespace services;
  Playtest game;
  game.RunToState(GameConstants::GAME_STATE_DATA_CIRCULATE);
  game.WaitUntil("the player", [] { return static_cast<bool>(GameServer::GetInstance().player); });
  game.Wait(2);
  const Player& player = *GameServer::GetInstance().player;
  const auto open = [&game] {
    UIManager::GetInstance().Open(UIDefine::UICloudSaveView);
    game.Wait(1);
  };
  const auto awardShows = [&game] { return game.Find("UICloudSaveView/btn_CollectFirstBindAward")->ActiveSelf(); };
  open();
  EXPECT_FALSE(awardShows());

  StandIns::Current().SetFault(services::Service::Web, Fault::Refuse);
  game.Tap("UICloudSaveView/btn_Facebook_0");
  game.Wait(1);
  EXPECT_TRUE(IsNullOrEmpty(User::GetUserID()));

  StandIns::Current().SetFault(services::Service::Web, Fault::None);
  game.Tap("UICloudSaveView/btn_Facebook_0");
  game.Wait(1);
  EXPECT_EQ(User::GetPlatformType(), User::ePlatformType::FACEBOOK);
  EXPECT_EQ(StandIns::Current().Web().Received("gamer/exchangeUid").size(), 1u);
  EXPECT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIPureTextPopUpView));

  UIManager::GetInstance().CloseAll();
  game.Wait(1);
  open();
  const int diamonds = player.coin->CoinValue(CoinTypeEnum::Diamond);
  game.Tap("UICloudSaveView/btn_CollectFirstBindAward");
  EXPECT_EQ(player.coin->CoinValue(CoinTypeEnum::Diamond), diamonds + 20);
  EXPECT_FALSE(awardShows());
}

}  // namespace
}  // namespace fern
