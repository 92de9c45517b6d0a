#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "config/table_row.h"
#include "core/bus/game_notifycation.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/realtime.h"
#include "core/time/time_helper.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/coin_type.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/draw/particle_system.h"
#include "platform/input/input.h"
#include "platform/motion/clip_player.h"
#include "platform/plugins/report_plugin.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/widgets/button.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "playtest/playtest.h"
#include "shop/functions/ui_shop_functions.h"
#include "shop/messages.h"
#include "shop/shop_control_new.h"
#include "shop/shop_in_bubble_data.h"
#include "shop/shop_monthly_card_model.h"
#include "shop/ui_shop_table_data_center.h"
#include "shop/views/ui_shop_model_new.h"
#include "shop/views/ui_shop_presenter_new.h"
#include "shop/views/ui_shop_view_new.h"
#include "specials/bubbles/bubble_article.h"
#include "specials/bubbles/bubble_item_data.h"
#include "sprites/base_sprite.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"
#include "tests/support/map_queries.h"
#include "tutorial/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pop_up_base_model.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/check_target_is_in_container.h"
#include "ui/widgets/photo_text_helper.h"
#include "ui/widgets/ui_arrow_control.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kShopBubble = 10;      // the kind of item bubble that bought goods land in
constexpr int kGoldenTrunk = 20905;  // the lucky trio's gift
const std::string kPages = "UIShopView_new/Panel/Bg/Pages/";

bool Showing(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

std::string BuyButton(int page, int goods) {
  return kPages + "TabScrollPanel_" + std::to_string(page) + "/Content/" + std::to_string(goods) + "/Content/BuyButton";
}

void OpenShop(Playtest& game) {
  game.WaitUntil("the shop's button", [&] { return game.Find("UIHeroInstanceView/btn_Shop")->ActiveInHierarchy(); });
  game.Wait(2);
  game.Tap("UIHeroInstanceView/btn_Shop");
  game.Wait(1);
  ASSERT_TRUE(Showing(UIDefine::UIShopView_new));
}

// The tabs take taps again once the chosen page's cards have flown in.
void WaitForTheCards(Playtest& game, int page) {
  const std::string tab = "UIShopView_new/Panel/Bg/TabBar/TabItem_" + std::to_string(page);
  game.WaitUntil("the page's cards", [&] { return game.Find(tab)->GetComponent<platform::Toggle>()->Interactable(); });
}

void ChoosePage(Playtest& game, int page) {
  WaitForTheCards(game, page);
  game.Tap("UIShopView_new/Panel/Bg/TabBar/TabItem_" + std::to_string(page));
  game.Wait(0.1f);
  WaitForTheCards(game, page);
}

// A point along the page's visible row, from its left end (0) to its right end (1).
Vec2 AlongThePage(Playtest& game, int page, float share) {
  const platform::RectLayout& rect =
      *game.Find(kPages + "TabScrollPanel_" + std::to_string(page))->GetComponent<platform::RectLayout>();
  const Rect local = rect.LocalRect();
  return rect.LocalToScreen({local.x + local.width * share, local.y + local.height / 2});
}

// Drags the page's row along to its last cards, so that each card has come into view once, or back to its first.
void ScrollToTheEnd(Playtest& game, int page, bool back = false) {
  for (int drag = 0; drag < 2; ++drag) {
    game.DragAt(AlongThePage(game, page, back ? 0.1f : 0.9f), AlongThePage(game, page, back ? 0.9f : 0.1f));
    game.Wait(0.6f);
  }
}

bool ShopDot(Playtest& game) { return game.Find("UIHeroInstanceView/btn_Shop/RedPoint")->ActiveSelf(); }

// From a new account by taps: the shop opens from its button, and paying for 80 diamonds in the pretend sheet adds
// exactly 80.
TEST(ShopInPlay, ANewPlayerBuysADiamondPackInThePretendSheet) {
  Playtest game;
  game.Start();
  const int diamonds = Coins(GAMEOBJECT_FIGURE_DIAMOND);
  OpenShop(game);
  ChoosePage(game, 1);
  game.Tap(BuyButton(1, 101));
  game.Wait(1);
  ASSERT_TRUE(Showing(UIDefine::UIPretendStoreView));
  game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
  game.Wait(1);
  EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds + 80);
  game.Tap("UIPureTextPopUpView/btn_OK");
  game.Wait(3);
  EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds + 80);
}

// The player backs out of the pretend sheet, by its cross or by the back key: the purchase is declined, the game says
// that nothing was bought, no diamonds come, and the shop under the sheet stays open.
TEST(ShopInPlay, BackingOutOfThePretendSheetDeclinesThePurchase) {
  Playtest game;
  game.Start();
  const int diamonds = Coins(GAMEOBJECT_FIGURE_DIAMOND);
  OpenShop(game);
  ChoosePage(game, 1);
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "the back key" : "the cross");
    game.Tap(BuyButton(1, 101));
    game.Wait(1);
    ASSERT_TRUE(Showing(UIDefine::UIPretendStoreView));
    if (byKey) {
      platform::Input::PressKey(platform::Key::Escape);
    } else {
      game.Tap("UIPretendStoreView/Panel/img_Bg/btn_Close");
    }
    game.Wait(1);
    EXPECT_FALSE(Showing(UIDefine::UIPretendStoreView));
    EXPECT_FALSE(Showing(UIDefine::UITopMaskView)) << "nothing waits for the store";
    ASSERT_TRUE(Showing(UIDefine::UIPureTextPopUpView));
    EXPECT_EQ(game.Find("UIPureTextPopUpView/Panel/img_TitleBg/text_Title")->GetComponent<platform::Text>()->GetText(),
              "Not bought");
    EXPECT_TRUE(Showing(UIDefine::UIShopView_new)) << "the shop under the sheet stays";
    game.Tap("UIPureTextPopUpView/btn_OK");
    game.Wait(1);
    EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds);
  }
  EXPECT_TRUE(Showing(UIDefine::UIShopView_new));
}

// From the shop, "Pay later" on the pretend sheet: while the store has not settled the payment, the spinner says what
// the game waits for, and taps on it do nothing; when the payment arrives, the diamonds come once, with the same
// "Purchase complete" as a payment made at once.
TEST(ShopInPlay, APaymentMadeLaterSaysWhatItWaitsForAndThenThatItIsComplete) {
  Playtest game;
  game.Start();
  const int diamonds = Coins(GAMEOBJECT_FIGURE_DIAMOND);
  OpenShop(game);
  ChoosePage(game, 1);
  game.Tap(BuyButton(1, 101));
  game.Wait(1);
  ASSERT_TRUE(Showing(UIDefine::UIPretendStoreView));
  game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_PayLater");
  game.Frames(10);
  ASSERT_TRUE(Showing(UIDefine::UITopMaskView)) << "the payment waits";
  const Ref<platform::Node> words = game.Find("UITopMaskView/Panel/text_Desc");
  EXPECT_TRUE(words->ActiveInHierarchy());
  EXPECT_EQ(words->GetComponent<platform::Text>()->GetText(), "Waiting for the store to confirm your payment…");
  EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds);
  const platform::RectLayout& spinner =
      *game.Find("UITopMaskView/Panel/img_Waiting")->GetComponent<platform::RectLayout>();
  for (int tap = 0; tap < 2; ++tap) {
    game.TapAt(spinner.LocalToScreen(spinner.LocalRect().Center()));
    game.Frames(10);
  }
  game.WaitUntil("the payment", [&] { return Coins(GAMEOBJECT_FIGURE_DIAMOND) != diamonds; }, 5);
  game.Wait(1);
  EXPECT_FALSE(Showing(UIDefine::UITopMaskView));
  ASSERT_TRUE(Showing(UIDefine::UIPureTextPopUpView)) << "the purchase says that it is complete";
  EXPECT_EQ(game.Find("UIPureTextPopUpView/Panel/img_TitleBg/text_Title")->GetComponent<platform::Text>()->GetText(),
            "Purchase complete");
  game.Tap("UIPureTextPopUpView/btn_OK");
  game.Wait(3);
  EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds + 80);
}

// The diamonds row stays where the player left it through two purchases of its first pack: the 80 diamonds card is
// still on the shelf and still in view, at the row's left end.
TEST(ShopInPlay, TheFirstDiamondPackStaysInViewThroughTwoPurchases) {
  Playtest game;
  game.Start();
  const int diamonds = Coins(GAMEOBJECT_FIGURE_DIAMOND);
  OpenShop(game);
  ChoosePage(game, 1);
  const Ref<platform::Node> content = game.Find(kPages + "TabScrollPanel_1/Content");
  const Ref<platform::Node> card = game.Find(kPages + "TabScrollPanel_1/Content/101");
  const float left = content->LocalPosition().x;
  for (int purchase = 1; purchase <= 2; ++purchase) {
    game.Tap(BuyButton(1, 101));
    game.Wait(1);
    ASSERT_TRUE(Showing(UIDefine::UIPretendStoreView)) << "purchase " << purchase;
    game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
    game.Wait(1);
    game.Tap("UIPureTextPopUpView/btn_OK");
    game.Wait(3);
    EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds + 80 * purchase);
    EXPECT_TRUE(card->ActiveInHierarchy()) << "purchase " << purchase;
    EXPECT_NEAR(content->LocalPosition().x, left, 1.0f) << "purchase " << purchase;
    EXPECT_TRUE(card->GetComponent<CheckTargetIsInContainer>()->IsContains()) << "purchase " << purchase;
  }
}

// Gold bought with diamonds flies into one shop bubble, which lands on the island as one item bubble when the shop
// closes, and is still there after a restart.
TEST(ShopInPlay, GoldBoughtWithDiamondsLandsAsOneBubbleThatOutlivesARestart) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    const int bubbles = CountOf(kShopBubble);
    const int diamonds = Coins(GAMEOBJECT_FIGURE_DIAMOND);
    OpenShop(game);
    ChoosePage(game, 10);
    game.Tap(BuyButton(10, 514));
    game.Wait(1);
    ASSERT_TRUE(Showing(UIDefine::UIPureTextPopUpView));
    game.Tap("UIPureTextPopUpView/UIBuyButton");
    game.Wait(1);
    EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds - TableRow("table_shop_new", 514).Int("InitialPrice"));
    EXPECT_TRUE(Showing(UIDefine::UIShopBubbleView));
    game.Tap("UIShopView_new/Panel/Bg/btn_Close");
    game.Wait(4);
    EXPECT_FALSE(Showing(UIDefine::UIShopBubbleView));
    EXPECT_EQ(CountOf(kShopBubble), bubbles + 1);
    game.Wait(130);  // saved
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    EXPECT_EQ(CountOf(kShopBubble), 1);
  });
}

// The shop button's dot marks the day's free box; once it is taken, and everything new has been seen, the dot stays
// off until the next local day.
TEST(ShopInPlay, TheDailyBoxDotComesBackOnTheNextDay) {
  Playtest game;
  game.Start();
  game.Wait(2);
  EXPECT_TRUE(ShopDot(game));
  OpenShop(game);
  // A goods is seen once its card has been wholly in view: the lucky trio's three at a glance, the other pages' by
  // dragging their rows along.
  for (const int page : {1, 2, 9, 12, 10}) {
    ChoosePage(game, page);
    if (page == 2)
      game.Wait(0.5f);
    else
      ScrollToTheEnd(game, page);
  }
  ScrollToTheEnd(game, 10, true);
  const int diamonds = Coins(GAMEOBJECT_FIGURE_DIAMOND);
  game.Tap(BuyButton(10, 501));
  game.Wait(1);
  EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds + 5);
  // Taken for today: the box shows as sold out, with no button to take it again.
  EXPECT_FALSE(game.Find(BuyButton(10, 501))->ActiveSelf());
  EXPECT_TRUE(game.Find(kPages + "TabScrollPanel_10/Content/501/Content/SoldOut")->ActiveSelf());
  game.Tap("UIShopView_new/Panel/Bg/btn_Close");
  game.Wait(2);
  EXPECT_FALSE(ShopDot(game));
  game.Away(86400);
  game.Wait(20);
  EXPECT_TRUE(ShopDot(game));
}

// The bundles page has the shop's monthly card, which a new player buys by taps: its card opens the card's window,
// whose button pays for it in the pretend sheet; the first day's goods come at once, and the card then says how many
// days are left.
TEST(ShopInPlay, ANewPlayerBuysTheMonthlyCardFromItsCardInTheShop) {
  Playtest game;
  game.Start();
  game.WaitUntil("a trusted clock", [] { return GameServer::GetInstance().realtime->Valid(); });
  OpenShop(game);
  ChoosePage(game, 12);
  // The card's picture sells no goods of its own, so a tap on it opens no tips on an empty item.
  game.Tap(kPages + "TabScrollPanel_12/Content/1201/Content/GoodsPart/btn_GoodsShow");
  game.Wait(0.5f);
  EXPECT_FALSE(Showing(UIDefine::UICommonShowMsgTipsView));
  // Before it is bought the card says what it gives: a day's diamonds and gold beans, every day of its thirty.
  const std::string card = kPages + "TabScrollPanel_12/Content/1201/Content/";
  const auto text = [&](std::string_view part) {
    return game.Find(card + std::string(part))->GetComponent<platform::Text>()->GetText();
  };
  EXPECT_TRUE(game.Find(card + "MiddleContent_1")->ActiveInHierarchy()) << "the day's goods";
  EXPECT_EQ(text("MiddleContent_1/text_Count_1_up"), "15");
  EXPECT_EQ(text("MiddleContent_1/text_Count_1_down"), "300");
  EXPECT_EQ(text("text_Desc_Or_Remain"), "Every day for 30 days");
  game.Tap(BuyButton(12, 1201));
  game.WaitUntil("the card's window", [] { return Showing(UIDefine::UIMonthlyCardView); });
  game.Wait(1);
  const int diamonds = Coins(GAMEOBJECT_FIGURE_DIAMOND);
  game.Tap("UIMonthlyCardView/Panel/img_Bg/btn_Buy");
  game.WaitUntil("the store's sheet", [] { return Showing(UIDefine::UIPretendStoreView); });
  game.Wait(1);
  game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
  game.WaitUntil("the first day's goods", [&] { return Coins(GAMEOBJECT_FIGURE_DIAMOND) != diamonds; });
  EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds + 15);
  EXPECT_EQ(GameServer::GetInstance().player->shopControl_new->MonthlyCardFunction->GetMonthlyCardStatus(1201),
            ShopMonthlyCardModel::ALREADY_BUY);
}

// An advert pays for the crate on the daily page: watched to its end, the crate is bought and counted; skipped, it
// is not.
TEST(ShopInPlay, ACrateIsPaidForWithAPretendAdvert) {
  platform::Settings::Set("adverts.pretend", "skip");
  Playtest game;
  game.Start();
  OpenShop(game);
  ChoosePage(game, 10);
  const std::string button = kPages + "TabScrollPanel_10/Content/515/Content/VideoButton";
  game.WaitUntil("the advert's button", [&] { return game.Find(button)->ActiveInHierarchy(); });
  const Ptr<ShopControl_new>& shop = GameServer::GetInstance().player->shopControl_new;
  const int left = shop->GetGoodsRemainingCount(515);
  ASSERT_EQ(left, 3);
  game.Tap(button);
  game.Wait(2);
  EXPECT_EQ(shop->GetGoodsRemainingCount(515), 3) << "a skipped advert buys nothing";
  const std::string waiting = kPages + "TabScrollPanel_10/Content/515/Content/text_AdvertWaiting";
  ASSERT_FALSE(game.Find(button)->ActiveInHierarchy()) << "the next advert loads";
  EXPECT_TRUE(game.Find(waiting)->ActiveInHierarchy()) << "the empty place of the button says why";
  // It says how long the advert's cool-down has left, in whole seconds, and counts it down.
  const auto said = [&] { return game.Find(waiting)->GetComponent<platform::Text>()->GetText(); };
  const int coolDown = TableRow("table_advertisement_android", 7).Int("CD");
  EXPECT_EQ(said(), "Next advert in " + TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::NO_HOUR, coolDown - 3));
  game.Wait(5);
  EXPECT_EQ(said(), "Next advert in " + TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::NO_HOUR, coolDown - 8));
  platform::Settings::Set("adverts.pretend", "finish");
  game.WaitUntil("the advert's button again", [&] { return game.Find(button)->ActiveInHierarchy(); }, 120);
  EXPECT_FALSE(game.Find(waiting)->ActiveInHierarchy());
  game.Tap(button);
  game.Wait(2);
  EXPECT_EQ(shop->GetGoodsRemainingCount(515), 2);
  // After a watched advert the card waits out the advert's cool-down with its words, then offers the next one: here
  // the pretend advert's own screen over the shop, as a player sees it, watched to its end.
  EXPECT_TRUE(game.Find(waiting)->ActiveInHierarchy()) << "the empty place of the button says why";
  game.WaitUntil(
      "the advert's button after one was watched", [&] { return game.Find(button)->ActiveInHierarchy(); }, 120);
  EXPECT_FALSE(game.Find(waiting)->ActiveInHierarchy());
  platform::Settings::Set("adverts.pretend", "screen");
  game.Tap(button);
  game.WaitUntil("the advert's screen",
                 [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIPretendAdvertView); });
  game.Wait(1);
  game.Tap("UIPretendAdvertView/Panel/Buttons/btn_Finish");
  game.Wait(2);
  EXPECT_EQ(shop->GetGoodsRemainingCount(515), 1);
  // Three adverts are the day's share, the skipped one among them: the crate left waits for tomorrow, and the card
  // says so rather than promise an advert that will not come.
  const std::string done = kPages + "TabScrollPanel_10/Content/515/Content/text_AdvertsDone";
  game.Wait(60);
  EXPECT_FALSE(game.Find(button)->ActiveInHierarchy());
  EXPECT_FALSE(game.Find(waiting)->ActiveInHierarchy()) << "no advert is on its way today";
  EXPECT_TRUE(game.Find(done)->ActiveInHierarchy());
}

// The goods that the shop's bubble holds, waiting in the map's save to land or landed on the map.
int ShopBubbleGoods() {
  int pending = 0;
  Notify(MSG_SHOP_BUBBLE_DATA, Action<Ptr<ShopInBubbleData>>::Unowned([&](Ptr<ShopInBubbleData> data) {
           if (data) pending = static_cast<int>(data->_itemDataList.size());
         }));
  return pending + CountOf(kShopBubble);
}

// A crate watched for is the player's from the advert's end: killed a frame after Finish, while the crate flies in,
// the next start finds it bought, on its way to the map, and the advert counted against the day's three.
TEST(ShopInPlay, ACrateWatchedForIsKeptOverAKillAsItFliesIn) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const std::string button = kPages + "TabScrollPanel_10/Content/515/Content/VideoButton";
  KilledIn([&] {
    platform::Settings::Set("adverts.pretend", "screen");
    Playtest game({.dataFolder = folder});
    game.Start();
    OpenShop(game);
    ChoosePage(game, 10);
    game.WaitUntil("the advert's button", [&] { return game.Find(button)->ActiveInHierarchy(); });
    ASSERT_EQ(GameServer::GetInstance().player->shopControl_new->GetGoodsRemainingCount(515), 3);
    ASSERT_EQ(ShopBubbleGoods(), 0);
    game.Tap(button);
    game.WaitUntil("the advert's screen",
                   [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIPretendAdvertView); });
    game.Wait(1);
    game.Tap("UIPretendAdvertView/Panel/Buttons/btn_Finish");
    game.Frames(1);
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  InAnotherRun([&] {
    platform::Settings::Set("adverts.pretend", "finish");
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    EXPECT_EQ(GameServer::GetInstance().player->shopControl_new->GetGoodsRemainingCount(515), 2);
    EXPECT_EQ(ShopBubbleGoods(), 1) << "the crate comes in its bubble";
  });
}

// The goods page's offer, in the order its groups hold it.
std::vector<int> GoodsOnOffer(int page) {
  std::vector<int> goods;
  const ShopControlData& data = *GameServer::GetInstance().player->shopControl_new->data;
  if (const auto* groups = data.pageRandomGoodsIDs.Find(page)) {
    for (const auto& [group, ids] : *groups) goods.insert(goods.end(), ids.begin(), ids.end());
  }
  return goods;
}

// New goods bought for diamonds are the player's as soon as the shop shows them: killed a few seconds later, long
// before the next auto-save, the next start finds the new goods on offer and the diamonds spent, once.
TEST(KilledAfterPayingForNewGoods, TheNextStartFindsTheNewGoodsAndThePricePaid) {
  constexpr int kGoodsPage = 10;
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const std::filesystem::path kept = folder / "kept.txt";
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    const int price = TableRow("table_shop_page_new", kGoodsPage).Int("RefreshPrice");
    ASSERT_GT(price, 0);
    CoinHelper::OperationNumber(GAMEOBJECT_FIGURE_DIAMOND, price, MonitorOperation::Plus, BI::ObtainPath{0});
    OpenShop(game);
    ChoosePage(game, kGoodsPage);
    game.Wait(1);
    Notify(MSG_STORAGE_WRITE_INLEVEL, STORAGE_WRITE_INLEVEL_TYPE_LEVEL, true, false);
    Notify(MSG_STORAGE_WRITE_INLEVEL, STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
    game.Wait(1);
    const std::vector<int> before = GoodsOnOffer(kGoodsPage);
    const int diamonds = Coins(GAMEOBJECT_FIGURE_DIAMOND);
    game.Tap("UIShopView_new/btn_Refresh");
    game.Wait(1);
    ASSERT_TRUE(Showing(UIDefine::UIPureTextPopUpView));
    game.Tap("UIPureTextPopUpView/UIBuyButton");
    game.Wait(1);
    ASSERT_EQ(Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds - price);
    const std::vector<int> after = GoodsOnOffer(kGoodsPage);
    ASSERT_NE(after, before) << "the page offers the same goods";
    std::ofstream file(kept);
    file << diamonds - price;
    for (const int goods : after) file << ' ' << goods;
    file.close();
    game.Wait(3);
    kill(getpid(), SIGKILL);
  });
  std::ifstream file(kept);
  int diamonds = -1;
  file >> diamonds;
  std::vector<int> offered;
  for (int goods = 0; file >> goods;) offered.push_back(goods);
  ASSERT_GE(diamonds, 0) << "the run was killed before the refresh";
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(1);
    EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds);
    EXPECT_EQ(GoodsOnOffer(kGoodsPage), offered) << "the goods bought are gone, or the old ones back";
  });
}

// Goods paid for while the shop is open but none of its pages shows, so that no card can send them flying into the
// shop's bubble, are the player's all the same: they come down on the map as from a shut shop.
TEST(ShopInPlay, GoodsPaidForWhileNoPageOfTheShopShowsStillComeDown) {
  constexpr int kCrateGoods = 515;
  constexpr int kCrate = 20902;
  Playtest game;
  game.Start();
  OpenShop(game);
  ChoosePage(game, 10);
  game.Wait(1);
  const int crates = CountOf(kCrate);
  const int bubbles = ShopBubbleGoods();
  auto& shop = dynamic_cast<UIShopView_new&>(*UIManager::GetInstance().GetPanelView(UIDefine::UIShopView_new));
  shop.Presenter().OnToggleValueChanged(10, false);
  ASSERT_FALSE(game.Find(kPages + "TabScrollPanel_10")->ActiveInHierarchy());
  ASSERT_TRUE(Showing(UIDefine::UIShopView_new));
  const ShopGoodsTableData* crate = UIShopTableDataCenter::GetInstance().Goods(kCrateGoods);
  ASSERT_NE(crate, nullptr);
  UIShop_SendGoodsFunction_new(&shop.Presenter()).SendCommonGoods(*crate, -1);
  game.Tap("UIShopView_new/Panel/Bg/btn_Close");
  game.Wait(5);
  EXPECT_EQ(CountOf(kCrate) + ShopBubbleGoods(), crates + bubbles + 1) << "the crate was paid for and never came";
}

// A page's row opens at its first card every time: after it was dragged to its end and left at rest, and after a fling
// that was still coasting when the shop closed or another page was chosen.
TEST(ShopInPlay, APagesRowOpensAtItsFirstCardEachTime) {
  Playtest game;
  game.Start();
  OpenShop(game);
  const auto position = [&] {
    return game.Find(kPages + "TabScrollPanel_10")->GetComponent<platform::ScrollView>()->HorizontalPosition();
  };
  const auto fling = [&] {
    game.DragAt(AlongThePage(game, 10, 0.6f), AlongThePage(game, 10, 0.2f));
    game.Frames(1);
  };
  struct Leaving {
    const char* name;
    bool flung;
    bool closed;  // else another page is chosen
  };
  for (const Leaving& leaving : {Leaving{"at rest, closed", false, true}, Leaving{"flung, closed", true, true},
                                 Leaving{"flung, another page", true, false}}) {
    SCOPED_TRACE(leaving.name);
    ChoosePage(game, 10);
    game.Wait(0.5f);
    ASSERT_LT(position(), 0.02f);
    if (leaving.flung) {
      fling();
    } else {
      ScrollToTheEnd(game, 10);
      ASSERT_GT(position(), 0.5f);
    }
    if (leaving.closed) {
      game.Close("UIShopView_new");
      game.Wait(1);
      OpenShop(game);
    } else {
      game.Tap("UIShopView_new/Panel/Bg/TabBar/TabItem_9");
      game.Wait(0.1f);
      WaitForTheCards(game, 9);
    }
    ChoosePage(game, 10);
    game.Wait(1);
    EXPECT_LT(position(), 0.02f);
  }
}

// The Diamonds page, left at its last cards, opens again at its first card when the shop is closed and opened on it
// again, as the currency bar's diamond button opens it. A press while the row still glides home, before any card has
// shown, ends the glide at the first card at once and buys nothing; the row stays there, and a tap on the first card
// then buys the first card.
TEST(ShopInPlay, TheDiamondsRowReopensAtItsFirstCardThoughAFingerComesDownOnTheWay) {
  Playtest game;
  game.Start();
  game.Wait(2);
  const std::string page = kPages + "TabScrollPanel_1";
  Object listener;
  Subscriptions heard;
  std::vector<std::string> bought;
  heard.Add(MSG_PAY_EVENT, {&listener, [&](const std::string& product) { bought.push_back(product); }});
  const auto openOnDiamonds = [&] {
    auto model = Make<UIShopModel_new>();
    model->ShopEntranceType = eShopEntranceType::ToolBar_Diamond;
    model->ShopTab_FirstShow = ShopTabType::DiamondTab;
    Notify(MSG_UI_SHOP_OPEN, model);
  };
  const auto position = [&] { return game.Find(page)->GetComponent<platform::ScrollView>()->HorizontalPosition(); };
  openOnDiamonds();
  WaitForTheCards(game, 1);
  ScrollToTheEnd(game, 1);
  ASSERT_GT(position(), 0.9f);
  game.Close("UIShopView_new");
  game.Wait(1);

  openOnDiamonds();
  game.Frames(2);
  ASSERT_GT(position(), 0.05f) << "the row is still on its way back";
  const platform::RectLayout& first =
      *game.Find(page + "/Content/101/Content/BuyButton")->GetComponent<platform::RectLayout>();
  const Vec2 press = {AlongThePage(game, 1, 0.1f).x, first.LocalToScreen(first.LocalRect().Center()).y};
  platform::Input::Press(press);
  game.Frames(1);
  EXPECT_LT(position(), 0.02f) << "the press brings the row home at once";
  std::optional<int> moved;
  const float pressedAt = position();
  for (int frame = 1; frame <= 90; ++frame) {
    game.Frames(1);
    if (!moved && std::abs(position() - pressedAt) > 0.005f) moved = frame;
  }
  EXPECT_EQ(moved, std::nullopt) << "the row moved under the finger so many frames after the press";
  EXPECT_TRUE(first.ContainsScreenPoint(press)) << "the first card stands under the press";
  platform::Input::Release();
  game.Wait(1);
  EXPECT_LT(position(), 0.02f) << "and stays at its start";
  EXPECT_TRUE(bought.empty()) << "no card had shown under the press";
  EXPECT_FALSE(Showing(UIDefine::UIPretendStoreView));
  // The next tap on the first card buys it.
  WaitForTheCards(game, 1);
  game.Tap(BuyButton(1, 101));
  game.Wait(1);
  EXPECT_EQ(bought, std::vector<std::string>{UIShopTableDataCenter::GetInstance().Goods(101)->goodsAppleshopID});
  ASSERT_TRUE(Showing(UIDefine::UIPretendStoreView));
  game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Decline");
  game.Wait(1);
}

// The shop opens on the Diamonds page asking for its last card, as for a red dot on it, and the row slides there once
// its cards have flown in. A finger on the first card's price keeps the row as it is drawn: pressed while the cards
// still fly in and held past their end, or pressed while the row glides, nothing moves under it, and the release buys
// the card that the finger came down on.
TEST(ShopInPlay, APressOnARowSlidingToItsCardBuysTheCardThatWasUnderTheFinger) {
  Playtest game;
  game.Start();
  game.Wait(2);
  const std::string page = kPages + "TabScrollPanel_1";
  const std::string tab = "UIShopView_new/Panel/Bg/TabBar/TabItem_1";
  Object listener;
  Subscriptions heard;
  std::vector<std::string> bought;
  heard.Add(MSG_PAY_EVENT, {&listener, [&](const std::string& product) { bought.push_back(product); }});
  const auto productOf = [](const Ref<platform::Node>& card) {
    const ShopGoodsTableData* goods = UIShopTableDataCenter::GetInstance().Goods(std::stoi(std::string(card->Name())));
    return goods ? goods->goodsAppleshopID : std::string();
  };
  for (const bool whileGliding : {false, true}) {
    SCOPED_TRACE(whileGliding ? "pressed while the row glides" : "pressed while the cards fly in");
    ASSERT_FALSE(Showing(UIDefine::UIShopView_new));
    auto model = Make<UIShopModel_new>();
    model->ShopTab_FirstShow = ShopTabType::DiamondTab;
    model->GoodsID_FirstShow = 0;
    // The last card of the row is the one asked for: the page's goods come from its tables.
    Notify(MSG_UI_SHOP_OPEN, model);
    game.Frames(2);
    const Ref<platform::Node> content = game.Find(page + "/Content");
    std::vector<Ref<platform::Node>> cards;
    for (const Ref<platform::Node>& child : content->ChildList()) {
      if (child->ActiveSelf() && child->Find("Content/BuyButton")) cards.push_back(child);
    }
    ASSERT_GE(cards.size(), 4u) << "enough cards for the row to scroll";
    model->GoodsID_FirstShow = std::stoi(std::string(cards.back()->Name()));
    const platform::Toggle& toggle = *game.Find(tab)->GetComponent<platform::Toggle>();
    const float start = content->LocalPosition().x;
    const auto buttonOf = [&](const Ref<platform::Node>& card) {
      return card->Find("Content/BuyButton")->GetComponent<platform::RectLayout>();
    };
    Vec2 press;
    std::string underFinger;
    if (!whileGliding) {
      game.WaitUntil("the first card in place", [&] { return cards.front()->ActiveInHierarchy(); }, 5);
      ASSERT_FALSE(toggle.Interactable()) << "the cards still fly in";
      game.Wait(0.2f);
      ASSERT_FALSE(toggle.Interactable()) << "the cards still fly in";
      const platform::RectLayout& button = *buttonOf(cards.front());
      press = button.LocalToScreen(button.LocalRect().Center());
    } else {
      game.WaitUntil("the row on its way", [&] { return std::abs(content->LocalPosition().x - start) > 2; }, 5);
      const platform::RectLayout& first = *buttonOf(cards.front());
      press = {AlongThePage(game, 1, 0.2f).x, first.LocalToScreen(first.LocalRect().Center()).y};
    }
    for (const Ref<platform::Node>& card : cards) {
      if (buttonOf(card)->ContainsScreenPoint(press)) underFinger = productOf(card);
    }
    ASSERT_FALSE(underFinger.empty()) << "the press lands on a price";
    bought.clear();
    const float pressedAt = content->LocalPosition().x;
    platform::Input::Press(press);
    // Held for a second and a half, past the end of the cards' flight.
    std::optional<int> moved;
    for (int frame = 1; frame <= 90; ++frame) {
      game.Frames();
      if (!moved && std::abs(content->LocalPosition().x - pressedAt) > 0.5f) moved = frame;
    }
    EXPECT_EQ(moved, std::nullopt) << "the row moved under the finger so many frames after the press";
    EXPECT_TRUE(toggle.Interactable()) << "the cards have all flown in";
    platform::Input::Release();
    game.Wait(1);
    EXPECT_EQ(bought, std::vector<std::string>{underFinger}) << "the release buys the card pressed";
    ASSERT_TRUE(Showing(UIDefine::UIPretendStoreView));
    game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Decline");
    game.Wait(1);
    if (Showing(UIDefine::UIPureTextPopUpView)) game.Tap("UIPureTextPopUpView/btn_OK");
    game.Wait(0.5f);
    game.Close("UIShopView_new");
    game.Wait(1);
  }
}

// A tab tapped while the shop still opens, its first page's cards flying in, is not lost: the page it names comes up
// as soon as the cards are in, as though tapped then, and not before; the last tab tapped is the one that counts.
TEST(ShopInPlay, ATabTappedWhileTheShopOpensIsTakenOnceTheCardsAreIn) {
  Playtest game;
  game.Start();
  game.WaitUntil("the shop's button", [&] { return game.Find("UIHeroInstanceView/btn_Shop")->ActiveInHierarchy(); });
  game.Wait(2);
  const auto tab = [](int page) { return "UIShopView_new/Panel/Bg/TabBar/TabItem_" + std::to_string(page); };
  // A page is made the first time it is chosen.
  const auto pageShows = [&](int page) {
    const Ref<platform::Node> pages = game.Find(kPages);
    const Ref<platform::Node> found = pages->FindDescendant("TabScrollPanel_" + std::to_string(page));
    return found && found->ActiveInHierarchy();
  };
  struct Case {
    float after;  // seconds from the tap on the shop's button
    std::vector<int> tapped;
  };
  for (const Case& test : {Case{0.15f, {1}}, Case{0.4f, {1}}, Case{0.7f, {1}}, Case{0.3f, {9, 1}}}) {
    SCOPED_TRACE(testing::Message() << "tapped " << test.after << " s after the shop's button");
    game.Tap("UIHeroInstanceView/btn_Shop");
    game.Wait(test.after);
    ASSERT_TRUE(Showing(UIDefine::UIShopView_new));
    const platform::Toggle& toggle = *game.Find(tab(1))->GetComponent<platform::Toggle>();
    ASSERT_FALSE(toggle.Interactable()) << "the first page's cards still fly in";
    for (const int page : test.tapped) {
      game.Tap(tab(page));
      game.Frames(2);
    }
    EXPECT_TRUE(pageShows(10)) << "the first page stays while its cards fly in";
    EXPECT_FALSE(pageShows(1));
    WaitForTheCards(game, 10);
    game.Wait(0.2f);
    EXPECT_TRUE(pageShows(1)) << "the tab tapped brings its page";
    EXPECT_FALSE(pageShows(10));
    EXPECT_FALSE(pageShows(9));
    EXPECT_TRUE(game.Find(tab(1))->GetComponent<platform::Toggle>()->IsOn());
    WaitForTheCards(game, 1);
    game.Close("UIShopView_new");
    game.Wait(1);
  }
}

// A soft guide that points at a goods opens that goods' page and puts its arrow over the card; the card's button then
// completes the guide's step.
TEST(ShopInPlay, ASoftGuideOpensItsGoodsPageAndPointsAtTheCard) {
  MapGame game(
      {.rows = {{"table_shop_new",
                 "id,GoodsType,IDOrNumber_GoodsType,GoodsImageID,CurrencyType,InitialPrice,GoodsNameKey,CardStyle\n"
                 "13204,1002,10,1002,8,5,商店商品钻石80,2"},
                {"table_shop_group_new", "id,LevelID,ShopTab,ShopGroupNameKey,ShopID1\n12,-2,1,商店分组钻石,13204"}}});
  Object listener;
  std::vector<int> completed;
  std::vector<std::string> heard;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_TUTORIAL_EVENT_COMPLETE, {&listener, [&](int guide) {
                                                    completed.push_back(guide);
                                                    heard.push_back("guide done");
                                                  }});
  subscriptions.Add(MSG_UI_OPEN_POPUPPANEL,
                    {&listener, [&](const Ptr<UIPopUpBaseModel>&) { heard.push_back("price asked"); }});
  OpenShop(game);
  ChoosePage(game, 10);
  Notify(MSG_TUTORIAL_EVENT, 1001, true);
  game.Wait(1);
  const std::string card = kPages + "TabScrollPanel_1/Content/13204/Content/";
  ASSERT_TRUE(game.Find(kPages + "TabScrollPanel_1")->ActiveInHierarchy()) << "page";
  ASSERT_TRUE(game.Find(card + "BuyButton")->ActiveInHierarchy()) << "card";
  ASSERT_TRUE(game.Find(card + "TutorialArrow")->ActiveInHierarchy()) << "its page is shown and the card points";
  game.Wait(2);  // the list slides to the card
  game.Tap(card + "BuyButton");
  game.Wait(0.5f);
  EXPECT_EQ(completed, std::vector<int>{1001});
  EXPECT_EQ(heard, (std::vector<std::string>{"price asked", "guide done"}))
      << "the purchase begins, then the guide ends";
}

// Choosing a page by its tab sounds the tab's sound (a channel takes up its clip).
TEST(ShopInPlay, ChoosingATabSoundsTheTabsSound) {
  MapGame game;
  OpenShop(game);
  WaitForTheCards(game, 1);
  auto tabSounds = [] {
    int channels = 0;
    for (const Ptr<platform::Node>& node : platform::Scene::Roots()) {
      const Ref<platform::AudioSource> source = node->GetComponent<platform::AudioSource>();
      if (source && source->Clip() && source->Clip()->name == "sound_tab") ++channels;
    }
    return channels;
  };
  ASSERT_EQ(tabSounds(), 0);
  game.Tap("UIShopView_new/Panel/Bg/TabBar/TabItem_10");
  game.Wait(0.1f);
  EXPECT_EQ(tabSounds(), 1);
}

// The arrow that a daily task sets bobbing over the shop's button stops as the button is tapped, before its five
// seconds are up.
TEST(ShopInPlay, TheShopButtonsArrowStopsWhenTheButtonIsTapped) {
  MapGame game;
  game.WaitUntil("the shop's button", [&] { return game.Find("UIHeroInstanceView/btn_Shop")->ActiveInHierarchy(); });
  const Ref<UIArrowControl> arrow = game.Find("UIHeroInstanceView/btn_Shop/Arrows")->GetComponent<UIArrowControl>();
  ASSERT_TRUE(arrow);
  Notify(MSG_ARROWS_SHOW_SHOP);
  game.Wait(0.5f);
  ASSERT_TRUE(arrow->IsTweening());
  game.Tap("UIHeroInstanceView/btn_Shop");
  game.Wait(1);
  ASSERT_TRUE(Showing(UIDefine::UIShopView_new));
  EXPECT_FALSE(arrow->IsTweening());
}

// What the game tells the data service, an event with its parameters a line.
class SentEvents : public Object, public platform::IReportPlugin {
 public:
  std::string Call(platform::ReportService, std::string_view method, Arguments arguments) override {
    if (method == "logCustomEvent" && arguments.size() >= 3)
      lines.push_back(arguments.begin()[0].ToText() + " " + arguments.begin()[2].ToText());
    return "";
  }
  void Request(platform::ReportService, std::string_view, const Answer&) override {}
  int Count(std::string_view name, std::initializer_list<std::string_view> parts) const {
    return static_cast<int>(std::ranges::count_if(lines, [&](const std::string& line) {
      return line.starts_with(std::string(name) + " ") &&
             std::ranges::all_of(parts, [&](std::string_view part) { return line.find(part) != std::string::npos; });
    }));
  }

  std::vector<std::string> lines;
};

// The crate's advert button counts its entry as shown when the card is drawn; an advert that loads again while the
// card stands is not counted as the card shown again.
TEST(ShopInPlay, AnAdvertLoadingAgainIsNotCountedAsTheCardShownAgain) {
  Playtest game;
  game.Start();
  const Ptr<SentEvents> sent = Make<SentEvents>();
  platform::IReportPlugin::Install(sent);
  OpenShop(game);
  ChoosePage(game, 10);
  const std::string button = kPages + "TabScrollPanel_10/Content/515/Content/VideoButton";
  game.WaitUntil("the advert's button", [&] { return game.Find(button)->ActiveInHierarchy(); });
  const auto shown = [&] { return sent->Count("ad_rewardvideo", {"\"position\":\"7\"", "\"step\":\"1\""}); };
  const int before = shown();
  EXPECT_GE(before, 1);
  Notify(MSG_AD_READY, 7);
  game.Wait(0.5f);
  EXPECT_TRUE(game.Find(button)->ActiveInHierarchy());
  EXPECT_EQ(shown(), before);
}

// A goods that leaves the shelf while its card shows turns away, and its card is then put out of use, ready for
// another goods at its full size; a card that was not showing does not turn.
TEST(ShopCards, AGoodsLeavingTheShelfWhileShownTurnsAwayAndIsPutOutOfUse) {
  MapGame game(
      {.rows = {{"table_shop_new",
                 "id,GoodsType,IDOrNumber_GoodsType,GoodsImageID,CurrencyType,InitialPrice,LimitedType,"
                 "LimitQuantity,OffShelf_Soldout,GoodsNameKey,CardStyle\n"
                 "13401,1002,10,1002,8,5,2,1,1,商店商品钻石80,2"},
                {"table_shop_group_new", "id,LevelID,ShopTab,ShopGroupNameKey,ShopID1\n12,-2,1,商店分组钻石,13401"}}});
  ShopControl_new& shop = *GameServer::GetInstance().player->shopControl_new;
  ASSERT_EQ(shop.GetGoodsRemainingCount(13401), 1);  // its record, as the shop's first load makes for every goods
  OpenShop(game);
  ChoosePage(game, 1);
  const Ref<platform::Node> card = game.Find(kPages + "TabScrollPanel_1/Content/13401");
  ASSERT_TRUE(card->ActiveInHierarchy());
  shop.ReduceGoodsRemainingCount(13401, 1);
  Notify(MSG_UI_SHOP_CARD_REFRESH, 13401, 12);
  game.Wait(0.2f);
  EXPECT_TRUE(card->ActiveSelf()) << "still turning";
  EXPECT_EQ(card->Name(), "UselessCard");
  EXPECT_TRUE(card->GetComponent<platform::ClipPlayer>()->IsPlaying("UIShopCardFlip"));
  game.Wait(1);
  EXPECT_FALSE(card->ActiveSelf());
  EXPECT_EQ(card->Find("Content")->LocalScale().x, 1.0f);
  Notify(MSG_UI_SHOP_CARD_REFRESH, 13401, 12);
  game.Frames(2);
  EXPECT_FALSE(card->ActiveSelf()) << "a card out of use stays so";
}

// The line of purchases left grows and shrinks once when a refresh finds its number changed, and not otherwise.
TEST(ShopCards, ThePurchasesLeftPulseWhenTheirNumberChanges) {
  MapGame game(
      {.rows = {{"table_shop_new",
                 "id,GoodsType,IDOrNumber_GoodsType,GoodsImageID,CurrencyType,InitialPrice,LimitedType,"
                 "LimitQuantity,GoodsNameKey,CardStyle\n"
                 "13402,1002,10,1002,8,5,1,3,商店商品钻石80,2"},
                {"table_shop_group_new", "id,LevelID,ShopTab,ShopGroupNameKey,ShopID1\n12,-2,1,商店分组钻石,13402"}}});
  OpenShop(game);
  ChoosePage(game, 1);
  const Ref<platform::Node> line = game.Find(kPages + "TabScrollPanel_1/Content/13402/Content/text_Desc_Or_Remain");
  const auto refresh = [&] {
    Notify(MSG_UI_SHOP_CARD_REFRESH, 13402, 12);
    game.Wait(0.15f);
    return line->LocalScale().x;
  };
  EXPECT_EQ(refresh(), 1.0f) << "the same number";
  GameServer::GetInstance().player->shopControl_new->ReduceGoodsRemainingCount(13402, 1);
  EXPECT_GT(refresh(), 1.0f) << "3 to 2";
  game.Wait(1);
  EXPECT_EQ(line->LocalScale().x, 1.0f);
  EXPECT_EQ(refresh(), 1.0f) << "2 again";
}

// A new goods is seen when its card has flown in and lies wholly in view, not when the page is drawn: its sparkle
// plays then and the mark is cleared. A card beyond the row's visible end keeps its mark until the row is dragged to
// it.
TEST(ShopCards, ANewGoodsSparklesTheFirstTimeItsCardComesIntoView) {
  Playtest game;
  game.Start();
  ShopControl_new& shop = *GameServer::GetInstance().player->shopControl_new;
  OpenShop(game);
  WaitForTheCards(game, 1);
  game.Tap("UIShopView_new/Panel/Bg/TabBar/TabItem_1");
  game.Frames(2);
  const Ref<platform::Node> content = game.Find(kPages + "TabScrollPanel_1/Content");
  std::vector<Ref<platform::Node>> cards;
  for (const Ref<platform::Node>& child : content->ChildList()) {
    if (child->ActiveSelf()) cards.push_back(child);
  }
  ASSERT_GE(cards.size(), 6u);
  const Ref<platform::Node> first = cards.front();
  const Ref<platform::Node> last = cards.back();
  const int firstID = std::stoi(first->Name());
  const int lastID = std::stoi(last->Name());
  const auto checker = [](const Ref<platform::Node>& card) { return card->GetComponent<CheckTargetIsInContainer>(); };
  const auto sparkling = [](const Ref<platform::Node>& card) {
    const Ref<platform::Node> mark = card->Find("Content/GoodsPart/NewMark");
    return mark->ActiveSelf() && mark->GetComponentInChildren<platform::ParticleSystem>()->IsPlaying();
  };
  EXPECT_TRUE(shop.IsShowNewMark(firstID)) << "drawn, but not flown in yet";
  EXPECT_FALSE(checker(first)->Enabled()) << "the view is watched from the end of the fly-in";
  EXPECT_FALSE(sparkling(first));

  WaitForTheCards(game, 1);
  game.Frames(2);
  EXPECT_FALSE(shop.IsShowNewMark(firstID));
  EXPECT_TRUE(sparkling(first));
  EXPECT_TRUE(checker(first)->Enabled());
  EXPECT_TRUE(shop.IsShowNewMark(lastID)) << "beyond the visible end of the row";
  EXPECT_FALSE(sparkling(last));

  ScrollToTheEnd(game, 1);
  EXPECT_FALSE(shop.IsShowNewMark(lastID));
  EXPECT_TRUE(checker(last)->IsContains());
  EXPECT_TRUE(last->Find("Content/GoodsPart/NewMark")->ActiveSelf());

  // Seen once: back at the start and on the page's next opening, nothing sparkles again.
  game.Wait(2);
  ScrollToTheEnd(game, 1, true);
  EXPECT_FALSE(sparkling(first));
}

const std::string kKara = "UIShopView_new/Panel/Bg/Pages/KaraPanel/";

// What the island's bubbles hold, by table id, and which bubbles there are.
struct Bubbled {
  std::map<int, int> held;
  std::vector<Ptr<BubbleArticle>> bubbles;

  static Bubbled Take() {
    Bubbled bubbled;
    for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
      const Ptr<BubbleArticle> bubble = sprite.As<BubbleArticle>();
      if (!bubble || sprite->MonitorDead() || !bubble->BubbleData()) continue;
      bubbled.bubbles.push_back(bubble);
      for (const Ptr<BubbleItemData>& item : bubble->BubbleData()->ItemDataList) {
        bubbled.held[item->ArticleId] += item->ProductCount;
      }
    }
    return bubbled;
  }
};

// The lucky trio's three goods and its gift, bought and taken in one visit, all reach the island: they land together
// in the one bubble that the shop leaves when it closes, and popping it puts every one of them on the island.
TEST(ShopInPlay, TheLuckyTriosGoodsAndGiftAllComeDownInTheShopsBubble) {
  Playtest game;
  game.Start();
  ShopControl_new& shop = *GameServer::GetInstance().player->shopControl_new;
  StorageList<int> trio;
  StorageList<int> gifts;
  shop.KaraFunction->GetKaraData(trio, gifts);
  ASSERT_EQ(trio.size(), 3u);
  ASSERT_EQ(gifts.size(), 1u);
  std::map<int, int> bought;  // article, how many
  std::vector<int> goods(trio.begin(), trio.end());
  goods.push_back(gifts.front());
  for (const int id : goods) {
    bought[TableRow("table_shop_new", id).Int("IDOrNumber_GoodsType")] +=
        TableRow("table_shop_new", id).Int("Quantity");
  }
  Bubbled before = Bubbled::Take();
  std::map<int, int> standingBefore;
  for (const auto& [article, count] : bought) standingBefore[article] = LivingCountOf(article);

  OpenShop(game);
  ChoosePage(game, 2);
  for (const int id : trio) {
    game.Tap(kKara + "Content/" + std::to_string(id) + "/Content/BuyButton");
    game.WaitUntil("the price's question", [] { return Showing(UIDefine::UIPureTextPopUpView); });
    game.Wait(1);
    game.Tap("UIPureTextPopUpView/UIBuyButton");
    game.Wait(1);
  }
  game.Tap(kKara + std::to_string(gifts.front()) + "/Content/btn_Collect");
  game.Wait(1);
  game.Tap("UIShopView_new/Panel/Bg/btn_Close");
  game.Wait(4);

  Bubbled after = Bubbled::Take();
  std::vector<Ptr<BubbleArticle>> fresh;
  for (const Ptr<BubbleArticle>& bubble : after.bubbles) {
    if (std::ranges::find(before.bubbles, bubble) == before.bubbles.end()) fresh.push_back(bubble);
  }
  std::string holds;
  for (const Ptr<BubbleArticle>& bubble : fresh) {
    holds += "\na bubble of kind " + std::to_string(bubble->TableID()) + " holds";
    for (const Ptr<BubbleItemData>& item : bubble->BubbleData()->ItemDataList) {
      holds += " " + std::to_string(item->ArticleId) + " x" + std::to_string(item->ProductCount);
    }
  }
  ASSERT_EQ(fresh.size(), 1u) << "one bubble for the one visit" << holds;
  for (const auto& [article, count] : bought) {
    EXPECT_EQ(after.held[article] - before.held[article], count) << "article " << article << " waits in the bubble";
  }
  game.Tap(GlobalGrid::ConvertWorldToCell(fresh.front()->Position()));
  game.Wait(4);
  for (const auto& [article, count] : bought) {
    EXPECT_EQ(LivingCountOf(article) - standingBefore[article], count) << "article " << article << " on the island";
  }
}

// The lucky trio by taps: its three goods are bought with diamonds, one of each, each ticked off on the gift, which
// then shows and is taken once, however often its button is tapped; the gift stays taken after a restart, until the
// next day's trio.
TEST(ShopInPlay, TheLuckyTriosGiftIsTakenOnceAllThreeAreBought) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    ShopControl_new& shop = *GameServer::GetInstance().player->shopControl_new;
    StorageList<int> trio;
    StorageList<int> gifts;
    shop.KaraFunction->GetKaraData(trio, gifts);
    ASSERT_EQ(trio.size(), 3u);
    ASSERT_EQ(gifts.size(), 1u);
    const int gift = gifts.front();
    const std::string card = kKara + std::to_string(gift) + "/Content/";  // the gift's card is named after it
    Object listener;
    int giftsSent = 0;
    Subscriptions subscriptions;
    subscriptions.Add(MSG_SHOP_BUBBLE_WITH_DATA, {&listener, [&](const ShopBubbleData& record) {
                                                    if (record.id == kGoldenTrunk) ++giftsSent;
                                                  }});
    OpenShop(game);
    ChoosePage(game, 2);
    ASSERT_TRUE(game.Find(card + "QuestionMark")->ActiveSelf());
    ASSERT_FALSE(game.Find(card + "btn_Collect")->ActiveSelf());
    for (size_t i = 0; i < trio.size(); ++i) {
      const int diamonds = Coins(GAMEOBJECT_FIGURE_DIAMOND);
      game.Tap(kKara + "Content/" + std::to_string(trio[i]) + "/Content/BuyButton");
      game.WaitUntil("the price's question", [] { return Showing(UIDefine::UIPureTextPopUpView); });
      game.Wait(1);
      game.Tap("UIPureTextPopUpView/UIBuyButton");
      game.Wait(1);
      EXPECT_LT(Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds) << "goods " << trio[i];
      EXPECT_EQ(shop.GetGoodsRemainingCount(trio[i]), 0);
      const std::string tick = card + "FunctionContent/MarkContent/Mark_" + std::to_string(i);
      EXPECT_TRUE(game.Find(tick + "/img_Sign")->ActiveSelf()) << "ticked off on the gift";
    }
    ASSERT_TRUE(game.Find(card + "btn_Collect")->ActiveInHierarchy()) << "the gift shows";
    EXPECT_FALSE(game.Find(card + "QuestionMark")->ActiveSelf());
    game.Tap(card + "btn_Collect");
    game.Tap(card + "btn_Collect");
    game.Wait(1);
    EXPECT_EQ(giftsSent, 1);
    EXPECT_EQ(shop.GetGoodsRemainingCount(gift), 0);
    EXPECT_EQ(shop.KaraFunction->GetKaraGiftStatus().second, KaraGiftStatus::AlreadyCollect);
    EXPECT_TRUE(game.Find(card + "CollectSign")->ActiveSelf());
    const auto text = [&](std::string_view name) {
      return game.Find(card + std::string(name))->GetComponent<platform::Text>()->GetText();
    };
    EXPECT_EQ(text("text_Count"), PhotoTextHelper::ConvertString2RichText_NumAndLevel("x0")) << "in picture numerals";
    EXPECT_EQ(text("text_Lv"), PhotoTextHelper::ConvertString2RichText_NumAndLevel("Lv.5"));
    game.Tap("UIShopView_new/Panel/Bg/btn_Close");
    game.Wait(4);
    game.Wait(130);  // saved
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    ShopControl_new& shop = *GameServer::GetInstance().player->shopControl_new;
    const auto [gift, status] = shop.KaraFunction->GetKaraGiftStatus();
    EXPECT_EQ(status, KaraGiftStatus::AlreadyCollect);
    const std::string card = kKara + std::to_string(gift) + "/Content/";
    OpenShop(game);
    ChoosePage(game, 2);
    EXPECT_FALSE(game.Find(card + "btn_Collect")->GetComponent<platform::Button>()->Interactable());
    game.Tap("UIShopView_new/Panel/Bg/btn_Close");
    game.Wait(2);
    game.Away(86400);
    game.Wait(5);
    EXPECT_EQ(shop.KaraFunction->GetKaraGiftStatus().second, KaraGiftStatus::CannotCollectYet) << "a new day's trio";
  });
}

}  // namespace
}  // namespace fern
