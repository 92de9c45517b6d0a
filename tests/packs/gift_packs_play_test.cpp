/*
 * Plays the gift packs through the running game: it enters the homeland, lets a day pass, and buys
 * one of the two packs that open. The test taps the real buttons and compares three things along
 * the way: the pack data, the visibility of the homeland buttons and the diamond balance. The
 * steps build on each other, so a wait that is cut short makes the later taps miss their windows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "tests/support/console.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

// The slot number, 0 or 1, is appended to this path to name one of the two buttons.
constexpr char kGiftButton[] = "UIHomelandView/Panel/Content_RM/btn_MysteriousGiftPack_";

SystemShopProxy& Store() { return *GameServer::GetInstance().player->systemShopProxy; }
bool Showing(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }
int Diamonds() { return GameServer::GetInstance().player->coin->CoinValue(CoinTypeEnum::Diamond); }

std::string TimerOf(Playtest& game, int slot) {
  // A missing label gives an empty string, so a caller comparing two readings must also check that
  // the first is not empty.
  const Ref<platform::Node> text = game.Find(kGiftButton + std::to_string(slot) + "/text_Timer");
  return text ? std::string(text->GetComponent<platform::Text>()->GetText()) : std::string();
}

// A day on which the home hardly grew: the next five-minute check opens two different gift packs on the homeland's
// two buttons, each counting down. One is bought in its window through the pretend store: it pays once and closes,
// and the other stays.
TEST(GiftPacksInPlay, TwoPacksOpenOnTheHomelandAndOneIsBoughtOnce) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  EnterTheHomelandByConsole(game);
  game.WaitUntil("the gift packs' start", [] { return Store().systemShop_GiftPack->Started(); }, 15);
  // A reference, so the checks further down see the list as it changes without fetching it again.
  GiftPackData& data = Store().systemShop_GiftPack->Data();
  ASSERT_TRUE(data.SubDataList.empty()) << "nothing qualifies a new home at once";
  EXPECT_FALSE(game.Find(kGiftButton + std::string("0"))->ActiveInHierarchy());

  // A full day, then 301 seconds: one more than the five minutes between checks, so that a check
  // falls due after the day is over.
  game.Away(86400 + 301);
  game.Wait(2);
  ASSERT_EQ(data.SubDataList.size(), 2u);
  EXPECT_EQ(data.TriggerTimes, 2);
  // The ids are copied now because the purchase shortens the list and moves the second pack to its
  // front.
  const int first = data.SubDataList[0]->systemShopID;
  const int second = data.SubDataList[1]->systemShopID;
  EXPECT_NE(first, second);
  EXPECT_EQ(data.SubDataList[0]->uiButotnIndex, 0);
  EXPECT_EQ(data.SubDataList[1]->uiButotnIndex, 1);
  for (const int slot : {0, 1}) EXPECT_TRUE(game.Find(kGiftButton + std::to_string(slot))->ActiveInHierarchy());
  const std::string before = TimerOf(game, 0);
  // The label is read twice, two seconds apart, to show that the countdown really moves.
  game.Wait(2);
  EXPECT_FALSE(before.empty());
  EXPECT_NE(TimerOf(game, 0), before);

  game.Tap(kGiftButton + std::string("0"));
  game.WaitUntil("the mystery shop", [] { return Showing(UIDefine::UIGiftPackView); }, 5);
  game.Wait(1);
  // Read just before paying, so that the difference afterwards is the pack's payment alone.
  const int diamonds = Diamonds();
  const UISystemShopTableData* row = UISystemShopControl::GetInstance().GetUISystemShopTableData(first);
  ASSERT_TRUE(row);
  game.Tap("UIGiftPackView/Panel/UIBuyButton");
  game.WaitUntil("the pretend store", [] { return Showing(UIDefine::UIPretendStoreView); }, 5);
  game.Wait(1);
  game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
  game.Wait(1);
  // The message may or may not appear after paying; it is confirmed only when it is open.
  if (Showing(UIDefine::UIPureTextPopUpView)) game.Tap("UIPureTextPopUpView/btn_OK");
  game.Wait(1);
  // This holds as long as the first goods of the opened pack are diamonds, since only that
  // quantity is added.
  EXPECT_EQ(Diamonds(), diamonds + row->goodsList.front().quantity);
  EXPECT_FALSE(Showing(UIDefine::UIGiftPackView));
  EXPECT_FALSE(game.Find(kGiftButton + std::string("0"))->ActiveInHierarchy()) << "a bought pack closes";
  EXPECT_TRUE(game.Find(kGiftButton + std::string("1"))->ActiveInHierarchy());
  // The remaining pack is now entry 0 of the list but keeps button 1: list position and button
  // index are separate things.
  ASSERT_EQ(data.SubDataList.size(), 1u);
  EXPECT_EQ(data.SubDataList[0]->systemShopID, second);
  // Time for a second payment to arrive, if there were one; the balance must still be the same
  // sum.
  game.Wait(2);
  EXPECT_EQ(Diamonds(), diamonds + row->goodsList.front().quantity) << "paid once";
}

}  // namespace
}  // namespace fern
