// A guest who signs in to the cloud save from the main screen: the game reloads as that account, and goes on as the
// same player.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "account/user.h"
#include "base/errors.h"
#include "config/localization.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "pass/views/ui_pass_views.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/scene/node.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int64_t kDiamond = 1002;
constexpr int64_t kGold = 1013;

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

bool Shown(MapGame& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  return node && node->ActiveInHierarchy();
}

int Coins(int64_t kind) { return GameServer::GetInstance().player->coin->CoinValue(kind); }

// Until the part shows, and the window that holds it has finished opening.
void WaitFor(MapGame& game, std::string_view what, const std::function<bool()>& reached, float seconds = 30) {
  game.WaitUntil(what, reached, seconds);
  game.Wait(0.5f);
}

// Opens the mailbox from the player's card and takes all that its mails hold.
void TakeAllTheMail(MapGame& game) {
  game.Tap("UIPlayerLevelHeroicView/btn_Mail");
  WaitFor(game, "the mail list", [] { return Open(UIDefine::UIMailView); });
  game.Wait(1);
  game.Tap("UIMailView/btn_TakeItAll");
  for (int tries = 0; tries < 8 && !Open(UIDefine::UIMailRewardView); ++tries) game.Wait(0.5f);
  // The gifts close at a tap beside them.
  for (int tries = 0; tries < 5 && Open(UIDefine::UIMailRewardView); ++tries) {
    game.Wait(2);
    game.TapAt({100, 100});
    game.Wait(1);
  }
  game.Tap("UIMailView/btn_Close");
  game.WaitUntil("the mail closes", [] { return !Open(UIDefine::UIMailView); });
  game.Wait(1);
}

// The welcome mail is taken as a guest; signed in to the cloud save, the game reloads as the account and the mailbox
// offers it no second time. The piggy bank's button stands on the main screen before and after.
TEST(CloudSignIn, TheReloadedGameIsTheSamePlayersWithNothingPaidAgain) {
  MapGame game({.rows = {{"table_system_open", "id,OpenExpression,ConditionOpen0\n221,0,0"}}, .offline = false});
  WaitFor(game, "the red dot of the mail", [&] { return Shown(game, "UIPlayerLevelHeroicView/btn_Mail/RedPoint"); });
  const int diamonds = Coins(kDiamond);
  const int gold = Coins(kGold);
  TakeAllTheMail(game);
  ASSERT_EQ(Coins(kDiamond), diamonds + 20) << "the welcome mail";
  ASSERT_EQ(Coins(kGold), gold + 200);
  EXPECT_TRUE(Shown(game, "UIHeroInstanceView/btn_PiggyBankPack")) << "the piggy bank";

  game.Tap("UIPlayerLevelHeroicView/btn_CloudSave");
  WaitFor(game, "the cloud save", [] { return Open(UIDefine::UICloudSaveView); });
  EXPECT_TRUE(Shown(game, "UICloudSaveView/text_Pretend")) << "the desktop's sign-in says that it is pretend";
  const std::string guest = User::GetUID();
  Object listener;
  Subscriptions heard;
  std::vector<std::string> toasts;
  heard.Add(MSG_UI_TIPSBAR_SHOW, {&listener, [&](std::string text) { toasts.push_back(std::move(text)); }});
  game.Tap("UICloudSaveView/btn_Facebook_0");
  WaitFor(game, "the notice of the reload", [] { return Open(UIDefine::UIPureTextPopUpView); });
  EXPECT_EQ(std::ranges::count(toasts, Localize("模拟登录说明")), 0)
      << "the window says that the sign-in is pretend, and no toast says it again over its words";
  heard.Clear();
  game.Tap("UIPureTextPopUpView/btn_OK");
  game.WaitUntil(
      "the island again",
      [] {
        return GameControl::GetCurrentStateId() == GAME_STATE_HEROIC_INSTANCE &&
               UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroInstanceView);
      },
      60);
  game.Wait(3);
  ASSERT_NE(User::GetUID(), guest) << "signed in as the account";
  // As on the first load, the offers start with the island, not from the timer that stands in for a rank never heard.
  EXPECT_TRUE(Shown(game, "UIHeroInstanceView/btn_PiggyBankPack")) << "the piggy bank after the reload";
  EXPECT_EQ(Coins(kDiamond), diamonds + 20) << "the same player's wallet";

  EXPECT_FALSE(Shown(game, "UIPlayerLevelHeroicView/btn_Mail/RedPoint")) << "nothing new in the mailbox";
  TakeAllTheMail(game);
  EXPECT_EQ(Coins(kDiamond), diamonds + 20) << "the welcome mail pays once";
  EXPECT_EQ(Coins(kGold), gold + 200);
}

bool PassGateShown() {
  const Ptr<UIPassGateView> gate = UIManager::GetInstance().GetPanelView<UIPassGateView>(UIDefine::UIPassGateView);
  return gate && gate->IsOpen() && gate->Gate();
}

// The pass's gate stands on the island as a guest, and stands there again once the game has reloaded as the account:
// the reload must not leave the island without its way into the pass until the next start.
TEST(CloudSignIn, ThePassGateStandsOnTheIslandAfterTheReload) {
  MapGame game(
      {.rows = {{"table_system_open", "id,OpenExpression,ConditionOpen0\n220,0,0\n221,0,0"}}, .offline = false});
  game.WaitUntil("the pass's gate", PassGateShown, 30);
  game.Wait(1);
  game.Tap("UIPlayerLevelHeroicView/btn_CloudSave");
  WaitFor(game, "the cloud save", [] { return Open(UIDefine::UICloudSaveView); });
  const std::string guest = User::GetUID();
  game.Tap("UICloudSaveView/btn_Facebook_0");
  WaitFor(game, "the notice of the reload", [] { return Open(UIDefine::UIPureTextPopUpView); });
  game.Tap("UIPureTextPopUpView/btn_OK");
  game.WaitUntil(
      "the island again",
      [] {
        return GameControl::GetCurrentStateId() == GAME_STATE_HEROIC_INSTANCE &&
               UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroInstanceView);
      },
      60);
  ASSERT_NE(User::GetUID(), guest) << "signed in as the account";
  game.WaitUntil("the pass's gate after the reload", PassGateShown, 10);
  game.Wait(3);
  EXPECT_TRUE(PassGateShown()) << "the gate stays";
  EXPECT_TRUE(Shown(game, "UIPassGateView/Icon")) << "and is drawn";
}

}  // namespace
}  // namespace fern
