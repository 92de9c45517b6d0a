#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ads_analytics/ad_proxy.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/obtain_path.h"
#include "ai/energy/worker_physical_control.h"
#include "base/errors.h"
#include "base/format.h"
#include "checkin_mail/check_in_control.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/views/ui_check_in_view.h"
#include "cloudstore/database/sqlite_helper.h"
#include "config/localization.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "level/bubble_item.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "packs/views/ui_trigger_pack_model.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "platform/widgets/control.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "services/service.h"
#include "services/stand_ins.h"
#include "shop/messages.h"
#include "shop/views/ui_shop_bubble_view.h"
#include "specials/bubbles/bubble_landing.h"
#include "sprites/base_sprite.h"
#include "sprites/graphics/sprite_child.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/bubbles_in_sight.h"
#include "tests/support/homestead_kinds.h"
#include "tests/support/island_player.h"
#include "tests/support/map_game.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

constexpr int64_t kDiamond = 1002;
constexpr int64_t kGold = 1013;
constexpr int kShopBubble = 10;  // the item bubble that the check-in's goods land in

// Where the shop's bubble stands on the map.
Cell BubbleCell() {
  const std::vector<Ptr<BaseSprite>> bubbles =
      GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kShopBubble);
  if (bubbles.empty()) throw Error("no shop bubble on the map");
  return GlobalGrid::ConvertWorldToCell(bubbles.front()->Position());
}

// The goods that the check-in hands to the map's shop bubble: kind, id, count.
struct Handed : Object {
  struct Goods {
    UIShopBubbleType kind;
    int id;
    int count;
    bool operator==(const Goods&) const = default;
  };
  std::vector<Goods> goods;
  int ends = 0;
  Subscriptions subscriptions;

  Handed() {
    subscriptions.Add(MSG_SHOP_BUBBLE, {this, [this](UIShopBubbleType kind, int id, int64_t, int count, int, Vec3,
                                                     Vec3) { goods.push_back({kind, id, count}); }});
    subscriptions.Add(MSG_SHOP_BUBBLE_END, {this, [this] { ++ends; }});
  }
};

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

// Until the part shows, and the window that holds it has finished opening.
void WaitFor(Playtest& game, std::string_view what, const std::function<bool()>& reached) {
  game.WaitUntil(what, reached);
  game.Wait(0.5f);
}

bool Shown(Playtest& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  return node && node->ActiveInHierarchy();
}

// The icon of the newly opened check-in flies to its button at a tap, as the player would give it.
void LetTheIconFly(Playtest& game) {
  game.WaitUntil("the icon of the check-in", [] { return Open(UIDefine::UISystemOpenIconFlyView); });
  for (int tries = 0; tries < 5 && Open(UIDefine::UISystemOpenIconFlyView); ++tries) {
    game.Wait(1);
    game.TapAt(platform::Screen::Size() / 2.0f);
    game.Wait(1.5f);
  }
}

// The icon flies, the day's window opens by itself, and today's button shows in it.
void MeetTodaysButton(Playtest& game) {
  LetTheIconFly(game);
  WaitFor(game, "the check-in opens by itself", [] { return Open(UIDefine::UICheckInView); });
  WaitFor(game, "today's button", [&] { return Shown(game, "UICheckInView/btn_Receive"); });
}

// As the day's window opens by itself, the player takes today's goods.
void TakeToday(Playtest& game) {
  MeetTodaysButton(game);
  game.Tap("UICheckInView/btn_Receive");
  game.Wait(1);
}

// These stories start at the check-in, which a new player's island opens as it first loads.
const MapSetup kCheckInOpen{.offline = false, .checkIn = true};

struct CheckInInPlay : ::testing::Test {
  ~CheckInInPlay() override { platform::Settings::Set("adverts.pretend", "screen"); }

  // Opens the check-in from the player's card, and waits for today's button.
  void OpenFromTheCard(MapGame& game) {
    game.Tap("UIPlayerLevelHeroicView/btn_CheckInGate");
    WaitFor(game, "the check-in's lists", [&] { return Shown(game, "UICheckInView/btn_Receive"); });
  }
  void Close(MapGame& game) {
    game.Tap("UICheckInView/btn_Close");
    game.WaitUntil("the check-in closes", [] { return !Open(UIDefine::UICheckInView); });
    game.Wait(1);
  }

  // The day's window has opened by itself and been closed; then the island's queue is held, as it is while the island
  // is left and loads again on a trip to a level and back, and a load's request for the check-in waits in it.
  void HoldACheckInInTheQueue(MapGame& game) {
    LetTheIconFly(game);
    WaitFor(game, "the check-in opens by itself", [] { return Open(UIDefine::UICheckInView); });
    Close(game);
    UIManager& views = UIManager::GetInstance();
    views.SetPopupProcess(GameConstants::GAME_STATE_HEROIC_INSTANCE, true);
    GameServer::GetInstance().player->checkInControl->SetCheckInViewOpen();
    game.WaitUntil("the load's request waits", [&] { return views.IsPopupWaiting(UIDefine::UICheckInView); });
  }
};

// On the shipped island a new player meets the check-in as the island first loads, once the first guide is over: its
// icon flies to the player's card, and the window opens by itself; day 1 pays once into the map's shop bubble. A day
// later the window opens by itself again as the island loads.
TEST(CheckInOnTheIsland, ANewPlayerMeetsTheCheckInOnTheFirstLoadAfterTheFirstGuide) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder(), .guides = true, .checkIn = true};
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.WaitUntil("the first guide", [] { return Tutorial::GetInstance().InTutorial(); });
    EXPECT_TRUE(GameServer::GetInstance().player->checkInControl->Data().IsOpen) << "open from the first load";
    IslandPlayer player(game);
    for (int step = 0; step < 40 && Tutorial::GetInstance().InTutorial(); ++step) {
      EXPECT_FALSE(Open(UIDefine::UISystemOpenIconFlyView) || Open(UIDefine::UICheckInView))
          << "the check-in waits behind the guide";
      if (!player.FollowGuide()) game.Wait(0.5f);
    }
    ASSERT_FALSE(Tutorial::GetInstance().InTutorial());
    EXPECT_GE(player.guidedMerges, 1) << "the first merge guide ran first";
    Handed handed;
    LetTheIconFly(game);
    EXPECT_TRUE(Shown(game, "UIPlayerLevelHeroicView/btn_CheckInGate")) << "the icon landed on its button";
    WaitFor(game, "the check-in opens by itself", [] { return Open(UIDefine::UICheckInView); });
    WaitFor(game, "today's button", [&] { return Shown(game, "UICheckInView/btn_Receive"); });
    game.Tap("UICheckInView/btn_Receive");
    game.Wait(1);
    ASSERT_EQ(handed.goods.size(), 1u);
    EXPECT_EQ(handed.goods[0], (Handed::Goods{UIShopBubbleType::SPRITE, 1013, 100}));
    CoinProxy& coins = *GameServer::GetInstance().player->coin;
    const int gold = coins.CoinValue(kGold);
    game.Tap("UICheckInView/btn_Close");
    game.WaitUntil("the check-in closes", [] { return !Open(UIDefine::UICheckInView); });
    game.Wait(1);
    // Hazel's praise of the first merge waited behind it.
    WaitFor(game, "Hazel's praise", [] { return Open(UIDefine::UIDialogBoxView); });
    game.Tap("UIDialogBoxView/Mask");
    game.WaitUntil("her praise closes", [] { return !Open(UIDefine::UIDialogBoxView); });
    EXPECT_EQ(handed.ends, 1);
    // On the map the bubble shows the coin it holds, and a tap on it pays the day.
    const auto bubbles = [] {
      return GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kShopBubble).size();
    };
    game.WaitUntil("the day's bubble on the map", [&] { return bubbles() == 1; });
    game.Wait(1);
    const Ptr<BaseSprite> bubble = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kShopBubble).front();
    EXPECT_TRUE(std::ranges::any_of(bubble->ChildList(), [](const Ptr<SpriteChild>& child) {
      return child->Name() == "ui_icon_gold_heroic";
    })) << "the bubble pictures the day's gold";
    const Ptr<HUDBase> arrow =
        HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(bubble->SpriteID(), HUDType::GuidanceArrow);
    EXPECT_TRUE(arrow && arrow->IsShowing()) << "an arrow points at the player's first bubble";
    game.Tap(BubbleCell());
    game.WaitUntil("the bubble pops", [&] { return bubbles() == 0; });
    game.Wait(3);
    EXPECT_EQ(coins.CoinValue(kGold), gold + 100) << "day 1 pays its 100 gold";
  });
  Playtest::StayClosed(options.dataFolder, 86400);
  Playtest game(options);
  game.Start();
  WaitFor(game, "the check-in opens by itself as the island loads", [] { return Open(UIDefine::UICheckInView); });
  WaitFor(game, "day 2's button", [&] { return Shown(game, "UICheckInView/btn_Receive"); });
}

// On a new account the check-in opens by itself; day 1 pays once, day 2 comes a day later, and a skipped day is made
// up for diamonds, once.
TEST_F(CheckInInPlay, ANewPlayerTakesDayOneThenDayTwoAndMakesUpASkippedDayOnce) {
  MapGame game(kCheckInOpen);
  Handed handed;
  TakeToday(game);
  ASSERT_EQ(handed.goods.size(), 1u) << "day 1 of the standard cycle gives one good";
  EXPECT_EQ(handed.goods[0], (Handed::Goods{UIShopBubbleType::SPRITE, 1013, 100}));
  EXPECT_FALSE(Shown(game, "UICheckInView/btn_Receive"));
  EXPECT_TRUE(Shown(game, "UICheckInView/img_CannotReceive"));
  // The gold is not counted yet: the beaver says where it went.
  const int gold = game.Coins(kGold);
  {
    const Ref<platform::Node> cloud = game.Find("UICheckInView/text_cloudDesc");
    ASSERT_TRUE(cloud && cloud->ActiveInHierarchy());
    const std::string said = cloud->GetComponent<platform::Text>()->GetText();
    EXPECT_NE(said.find("it came in a bubble on the map you were on"), std::string::npos) << said;
  }
  Close(game);
  EXPECT_EQ(handed.ends, 1) << "the bubble is finished when the window closes";
  EXPECT_TRUE(Shown(game, "UIPlayerLevelHeroicView/btn_CheckInGate"));
  // The bubble lands on the map, and a tap on it gives the day's gold.
  game.WaitUntil("the day's bubble on the map", [&] { return game.CountOf(kShopBubble) == 1; });
  game.Wait(1);
  game.Tap(BubbleCell());
  game.WaitUntil("the bubble pops", [&] { return game.CountOf(kShopBubble) == 0; });
  game.Wait(3);
  EXPECT_EQ(game.Coins(kGold), gold + 100) << "day 1 pays its 100 gold";

  // A second look the same day offers nothing more.
  game.Tap("UIPlayerLevelHeroicView/btn_CheckInGate");
  WaitFor(game, "the check-in's lists", [&] { return Shown(game, "UICheckInView/img_CannotReceive"); });
  EXPECT_FALSE(Shown(game, "UICheckInView/btn_Receive"));
  {
    // The beaver says the same once the bubble is popped: nothing it says is waiting any more.
    const std::string said = game.Find("UICheckInView/text_cloudDesc")->GetComponent<platform::Text>()->GetText();
    EXPECT_NE(said.find("You took today's gift"), std::string::npos) << said;
    EXPECT_EQ(said.find("wait"), std::string::npos) << said;
  }
  Close(game);

  game.Away(86400);
  OpenFromTheCard(game);
  game.Tap("UICheckInView/btn_Receive");
  game.Wait(1);
  ASSERT_EQ(handed.goods.size(), 2u);
  EXPECT_EQ(handed.goods[1], (Handed::Goods{UIShopBubbleType::SPRITE, 1015, 15}));
  Close(game);

  // Day 3 passes unplayed.
  game.Away(2 * 86400);
  CoinProxy& coins = *GameServer::GetInstance().player->coin;
  coins.OperationCoin(kDiamond, 100, MonitorOperation::Plus, BI::ObtainPath::GM);
  const int diamonds = coins.CoinValue(kDiamond);
  OpenFromTheCard(game);
  ASSERT_TRUE(Shown(game, "UICheckInView/btn_Repair"));
  game.Tap("UICheckInView/btn_Repair");
  WaitFor(game, "the make-up", [] { return Open(UIDefine::UICheckInMissingRewardView); });
  game.Tap("UICheckInMissingRewardView/UIBuyButton");
  try {
    game.Tap("UICheckInMissingRewardView/UIBuyButton");  // a second tap while the first is on its way
  } catch (const Error&) {
    // The make-up was done and closed first.
  }
  game.WaitUntil("the make-up closes", [] { return !Open(UIDefine::UICheckInMissingRewardView); });
  EXPECT_EQ(coins.CoinValue(kDiamond), diamonds - 5);
  ASSERT_EQ(handed.goods.size(), 3u) << "day 3's good, once";
  EXPECT_EQ(handed.goods[2], (Handed::Goods{UIShopBubbleType::SPRITE, 20903, 1}));
  EXPECT_FALSE(Shown(game, "UICheckInView/btn_Repair"));
  EXPECT_EQ(services::StandIns::Current().Web().Received("checkinNew/checkinMissing").size(), 1u);

  // The goods go out with their keys in the order the service reads them, in a day's take and in the make-up.
  const auto sent = [](const std::string& path) {
    const std::vector<RequestFields> requests = services::StandIns::Current().Web().Received(path);
    if (requests.empty()) throw Error(Format("nothing was sent to {0}", path));
    return nlohmann::ordered_json::parse(services::UrlDecode(requests.back().GetOr("drops")));
  };
  const auto keys = [](const nlohmann::ordered_json& object) {
    std::vector<std::string> names;
    for (const auto& [name, value] : object.items()) names.push_back(name);
    return names;
  };
  const std::vector<std::string> good = {"id_type", "type", "drop_id", "num", "send_location"};
  const nlohmann::ordered_json taken = sent("checkinNew/doCheckinAndGetItem");
  ASSERT_FALSE(taken.empty());
  EXPECT_EQ(keys(taken[0]), good);
  const nlohmann::ordered_json madeUp = sent("checkinNew/checkinMissing");
  ASSERT_FALSE(madeUp.empty());
  EXPECT_EQ(keys(madeUp[0]), (std::vector<std::string>{"day_num", "day_id", "items", "can_pick_drop_num"}));
  ASSERT_FALSE(madeUp[0]["items"].empty());
  EXPECT_EQ(keys(madeUp[0]["items"][0]), good);
}

// A day that offers three gifts starts with the first picked. The pick moves as its popup says: a tap on the ticked
// gift frees it, and Claim stays grey and unusable until a gift is picked again; the gift claimed is the one picked.
TEST_F(CheckInInPlay, ADayWithAChoiceGivesTheGiftThatThePlayerPicked) {
  MapGame game(kCheckInOpen);
  Handed handed;
  TakeToday(game);
  Close(game);

  game.Away(4 * 86400);  // day 5 offers a coin purse, a fruit basket or 20 energy
  OpenFromTheCard(game);
  game.Tap("UICheckInView/btn_Receive");
  WaitFor(game, "the choice", [] { return Open(UIDefine::UICheckInSelectRewardView); });
  const auto picked = [&](int slot) {
    return Shown(game, Format("UICheckInSelectRewardView/Item_{0}/img_Selected", slot));
  };
  const Ref<platform::Node> start = game.Find("UICheckInSelectRewardView/btn_Start");
  const auto usable = [&] { return start->GetComponent<platform::Control>()->Interactable(); };
  const auto grey = [&] { return start->GetComponent<platform::Control>()->greyWhenOff && !usable(); };
  EXPECT_TRUE(picked(0));
  EXPECT_TRUE(usable());
  const std::string words = game.Find("UICheckInSelectRewardView/text_Msg")->GetComponent<platform::Text>()->GetText();
  EXPECT_NE(words.find("tap the ticked gift"), std::string::npos) << "the popup says how to change the pick: " << words;

  game.Tap("UICheckInSelectRewardView/Item_1/QualityBg");
  EXPECT_TRUE(picked(0) && !picked(1)) << "one gift only: the ticked one is freed first";
  game.Tap("UICheckInSelectRewardView/Item_0/QualityBg");
  EXPECT_FALSE(picked(0));
  EXPECT_TRUE(grey()) << "nothing picked: Claim is grey";
  game.Tap("UICheckInSelectRewardView/Item_1/QualityBg");
  EXPECT_TRUE(picked(1));
  EXPECT_TRUE(usable());

  game.Tap("UICheckInSelectRewardView/btn_Start");
  game.WaitUntil("the choice closes", [] { return !Open(UIDefine::UICheckInSelectRewardView); });
  ASSERT_EQ(handed.goods.size(), 2u);
  EXPECT_EQ(handed.goods[1], (Handed::Goods{UIShopBubbleType::SPRITE, 21204, 1})) << "the fruit basket, as picked";
}

// The window's parts as a list of days fills them: the grid, the cycle's countdown and today's words.
void ExpectTheDaysShown(MapGame& game) {
  EXPECT_TRUE(Shown(game, "UICheckInView/FreeCheckInPanel/Item")) << "the day grid";
  EXPECT_NE(game.Find("UICheckInView/text_TimeTitle")->GetComponent<platform::Text>()->GetText(), "00")
      << "the cycle's countdown";
  EXPECT_TRUE(Shown(game, "UICheckInView/img_Cloud")) << "today's words";
  // The golden track's grid, filled behind its tab.
  const Ref<platform::Node> golden = game.Find("UICheckInView/PayCheckInPanel/Item");
  EXPECT_TRUE(golden && golden->ActiveSelf()) << "the golden track's grid";
}

// After a restart the window lists the days again, also when the web service has lost what it knew of the player's
// check-in (its records gone, or the player new to it): told again that check-in opened, it lists them.
TEST(CheckInAfterARestart, TheWindowListsTheDaysEvenWhenTheServiceForgotThePlayer) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const MapSetup setup{.dataFolder = folder, .offline = false, .checkIn = true};
  InAnotherRun([&] {
    MapGame game(setup);
    TakeToday(game);
    game.Tap("UICheckInView/btn_Close");
    game.WaitUntil("the check-in closes", [] { return !Open(UIDefine::UICheckInView); });
    game.Wait(1);
  });
  for (const bool forgotten : {false, true}) {
    SCOPED_TRACE(forgotten ? "the service forgot the player" : "a plain restart");
    if (forgotten) SQLiteHelper(folder / "services" / "web.sqlite").ExecuteQuery("DELETE FROM checkin_players");
    InAnotherRun([&] {
      MapGame game(setup);
      game.Wait(2);
      game.Tap("UIPlayerLevelHeroicView/btn_CheckInGate");
      WaitFor(game, "today's words", [&] {
        return Shown(game, "UICheckInView/img_CannotReceive") || Shown(game, "UICheckInView/btn_Receive");
      });
      ExpectTheDaysShown(game);
      game.Tap("UICheckInView/btn_Close");
      game.WaitUntil("the check-in closes", [] { return !Open(UIDefine::UICheckInView); });
      game.Wait(1);
    });
  }
}

// Day 1 taken, the home button's red dot goes; at the next midnight, with the island still open, it comes back for
// the new day.
TEST_F(CheckInInPlay, TheHomeButtonsRedDotComesBackAtMidnight) {
  MapGame game(kCheckInOpen);
  TakeToday(game);
  Close(game);
  const auto dot = [&] { return Shown(game, "UIPlayerLevelHeroicView/btn_CheckInGate/RedPoint"); };
  game.Wait(1);
  ASSERT_FALSE(dot()) << "day 1 is taken";

  game.Away(86400);
  game.Wait(3);
  EXPECT_TRUE(dot()) << "the new day can be taken";
}

// Watched to the end, the pretend advert doubles the day; skipped, it gives nothing, and the day pays once.
TEST_F(CheckInInPlay, TheDoublingAdvertDoublesTheDayAndASkippedOneGivesNothing) {
  MapGame game(kCheckInOpen);
  Handed handed;
  LetTheIconFly(game);
  WaitFor(game, "the check-in opens by itself", [] { return Open(UIDefine::UICheckInView); });
  WaitFor(game, "the advert is offered", [&] { return Shown(game, "UICheckInView/UIVideoButton"); });

  platform::Settings::Set("adverts.pretend", "skip");
  game.Tap("UICheckInView/UIVideoButton");
  game.Wait(1);
  EXPECT_TRUE(handed.goods.empty()) << "a skipped advert gives nothing";
  EXPECT_FALSE(GameServer::GetInstance().player->checkInControl->Data().TodayIsWatchAd);

  // Shown once, the advert cools down; the cap of the check-in's advert is one a day.
  game.Wait(2);
  EXPECT_FALSE(AdSystem::GetInstance().AdIsReady(2)) << "the daily cap holds";
  EXPECT_FALSE(Shown(game, "UICheckInView/UIVideoButton")) << "Double goes with the spent advert, not left dead";
  game.Wait(1);
  EXPECT_FALSE(GameServer::GetInstance().player->checkInControl->Data().TodayIsWatchAd) << "no second advert today";
  game.Tap("UICheckInView/btn_Receive");
  game.Wait(1);
  ASSERT_EQ(handed.goods.size(), 1u);
  EXPECT_EQ(handed.goods[0].count, 100) << "undoubled";
  Close(game);

  game.Away(86400);
  platform::Settings::Set("adverts.pretend", "finish");
  game.Tap("UIPlayerLevelHeroicView/btn_CheckInGate");
  WaitFor(game, "the advert is offered", [&] { return Shown(game, "UICheckInView/UIVideoButton"); });
  game.Tap("UICheckInView/UIVideoButton");
  WaitFor(game, "the doubled day", [&] { return handed.goods.size() == 2; });
  EXPECT_EQ(handed.goods[1], (Handed::Goods{UIShopBubbleType::SPRITE, 1015, 30}));
  EXPECT_EQ(services::StandIns::Current().Web().Received("checkinNew/doCheckinAndGetItem").back().GetOr("multiple"),
            "2");
  game.Wait(2);
  EXPECT_EQ(handed.goods.size(), 2u) << "paid once";
  EXPECT_FALSE(GameServer::GetInstance().player->checkInControl->Data().TodayIsWatchAd) << "the flag is spent";
}

// The two tabs switch the tracks, as the button under the portrait does: the golden tab shows the golden track and
// the free tab the free one again.
TEST_F(CheckInInPlay, TheTabsSwitchBetweenTheTracks) {
  MapGame game(kCheckInOpen);
  MeetTodaysButton(game);
  game.Tap("UICheckInView/btn_Pay/img_IsNotChoose");
  game.Wait(0.5f);
  EXPECT_TRUE(Shown(game, "UICheckInView/PayCheckInPanel")) << "the golden track";
  EXPECT_FALSE(Shown(game, "UICheckInView/FreeCheckInPanel"));
  EXPECT_TRUE(Shown(game, "UICheckInView/btn_Pay/img_IsChoose")) << "the golden tab is the chosen one";
  EXPECT_FALSE(Shown(game, "UICheckInView/btn_Receive")) << "the golden track is not bought";
  game.Tap("UICheckInView/btn_Free/img_IsNotChoose");
  game.Wait(0.5f);
  EXPECT_TRUE(Shown(game, "UICheckInView/FreeCheckInPanel")) << "the free track again";
  EXPECT_FALSE(Shown(game, "UICheckInView/PayCheckInPanel"));
  EXPECT_TRUE(Shown(game, "UICheckInView/btn_Receive"));
}

// A new player, whose season pass has not opened yet, taps the golden track's price without the diamonds for it: the
// one word said is that the diamonds are short, and the window stays for the free track.
TEST_F(CheckInInPlay, TooFewDiamondsForTheGoldenTrackSaysSoAndNothingOfThePass) {
  MapGame game(kCheckInOpen);
  Object owner;
  Subscriptions heard;
  std::vector<std::string> toasts;
  heard.Add(MSG_UI_TIPSBAR_SHOW, {&owner, [&toasts](std::string text) { toasts.push_back(std::move(text)); }});
  MeetTodaysButton(game);
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  ASSERT_FALSE(pass && pass->HasPass()) << "a new player has no pass open";
  CoinProxy& coins = *GameServer::GetInstance().player->coin;
  coins.OperationCoin(kDiamond, coins.CoinValue(kDiamond) - 10, MonitorOperation::Minus, BI::ObtainPath::GM);
  game.Tap("UICheckInView/btn_Pay/img_IsNotChoose");
  game.Wait(0.5f);
  toasts.clear();
  game.Tap("UICheckInView/UIBuyButton");
  game.Wait(1);
  EXPECT_EQ(toasts, std::vector<std::string>{Localize("付费签到金券不足飘字")});
  EXPECT_TRUE(Open(UIDefine::UICheckInView));
  EXPECT_FALSE(Open(UIDefine::UIPassPayView));
  EXPECT_EQ(coins.CoinValue(kDiamond), 10);
}

// The open window's day cells of a track, as the player sees them: a mark each of lock, tick or make-up.
struct DayMarks {
  int locks = 0;
  int ticks = 0;
};
DayMarks MarksOf(int track) {
  DayMarks marks;
  const Ptr<UICheckInView> view = UIManager::GetInstance().GetPanelView<UICheckInView>(UIDefine::UICheckInView);
  if (!view) throw Error("no check-in window");
  for (const Ptr<CheckInItem>& cell : view->Items(track)) {
    if (!cell->Root()->ActiveSelf()) continue;
    if (cell->Child("img_Locked")->ActiveSelf()) ++marks.locks;
    if (cell->Child("img_IsReceived")->ActiveSelf()) ++marks.ticks;
  }
  return marks;
}

// Left open across midnight, the window offers the new day as it comes, and not "Come back tomorrow" beside a
// countdown that has gone on a day.
TEST_F(CheckInInPlay, AWindowLeftOpenPastMidnightOffersTheNewDay) {
  MapGame game(kCheckInOpen);
  TakeToday(game);
  ASSERT_TRUE(Shown(game, "UICheckInView/img_CannotReceive"));

  platform::Clock::Advance(86400);
  game.WaitUntil("day 2 is offered", [&] { return Shown(game, "UICheckInView/btn_Receive"); }, 5);
  EXPECT_FALSE(Shown(game, "UICheckInView/img_CannotReceive"));
  EXPECT_EQ(MarksOf(CheckInControl::kTrackFree).ticks, 1) << "day 1 taken, day 2 not yet";
  game.Tap("UICheckInView/btn_Receive");
  game.Wait(1);
  EXPECT_EQ(MarksOf(CheckInControl::kTrackFree).ticks, 2);
}

// The golden track bought, its grid shows it at once: no day keeps its lock beside "Golden is yours", and the days
// it pays for are ticked as their answers come.
TEST_F(CheckInInPlay, TheGoldenTrackBoughtShowsItsDaysUnlockedAtOnce) {
  MapGame game(kCheckInOpen);
  TakeToday(game);
  Close(game);
  game.Away(86400);
  CoinProxy& coins = *GameServer::GetInstance().player->coin;
  coins.OperationCoin(kDiamond, 500, MonitorOperation::Plus, BI::ObtainPath::GM);
  OpenFromTheCard(game);
  game.Tap("UICheckInView/btn_Pay/img_IsNotChoose");
  game.Wait(0.5f);
  ASSERT_GT(MarksOf(CheckInControl::kTrackPaid).locks, 0) << "not bought yet";
  game.Tap("UICheckInView/UIBuyButton");
  game.WaitUntil("the track is bought", [&] { return Shown(game, "UICheckInView/img_IsBuy"); }, 5);
  EXPECT_EQ(MarksOf(CheckInControl::kTrackPaid).locks, 0) << "nothing locked beside the bought mark";
  game.WaitUntil("days 1 and 2 ticked", [] { return MarksOf(CheckInControl::kTrackPaid).ticks == 2; }, 5);
  EXPECT_EQ(MarksOf(CheckInControl::kTrackPaid).locks, 0);
  game.Tap("UICheckInView/btn_Free/img_IsNotChoose");
  game.Wait(0.5f);
  ASSERT_TRUE(Shown(game, "UICheckInView/FreeCheckInPanel"));
  EXPECT_FALSE(Shown(game, "UICheckInView/btn_FreePanel")) << "the free tab offers no second buy of the golden track";
  EXPECT_TRUE(Shown(game, "UICheckInView/img_IsBuy")) << "it says the golden track is bought";
}

// The golden track bought, its first day's goods fly from the window into their bubble. An offer that the purchase
// brings, as one that the diamonds spent set off, waits in the island's queue until they have flown in, rather than
// open over them as though they were what the diamonds bought.
TEST_F(CheckInInPlay, AnOfferThatTheGoldenTrackBringsWaitsForItsGoodsToFlyIn) {
  MapGame game(kCheckInOpen);
  TakeToday(game);
  Close(game);
  game.Away(86400);
  GameServer::GetInstance().player->coin->OperationCoin(kDiamond, 500, MonitorOperation::Plus, BI::ObtainPath::GM);
  OpenFromTheCard(game);
  game.Tap("UICheckInView/btn_Pay/img_IsNotChoose");
  game.Wait(0.5f);
  // The first goods to fly set off the offer.
  struct Offer : Object {
    int flights = 0;
    Subscriptions subscriptions;
  } offer;
  offer.subscriptions.Add(MSG_SHOP_BUBBLE, {&offer, [&offer](UIShopBubbleType, int, int64_t, int, int, Vec3, Vec3) {
                                              if (offer.flights++) return;
                                              auto model = Make<UITriggerPackModel>();
                                              model->toCache = true;
                                              model->packId = 142;
                                              UIManager::GetInstance().Open(UIDefine::UITriggerPackView, model);
                                            }});
  game.Tap("UICheckInView/UIBuyButton");
  game.WaitUntil("the goods fly", [&] { return offer.flights > 0; }, 5);
  // A flight into the bubble lasts a little over three quarters of a second.
  int frames = 0;
  while (!Open(UIDefine::UITriggerPackView) && frames < 90) {
    game.Frames(1);
    ++frames;
  }
  EXPECT_TRUE(Open(UIDefine::UITriggerPackView)) << "the offer opens once they have flown in";
  EXPECT_GE(frames, 22) << "the offer opened while the goods were still flying";
}

// Counts the check-in windows that open from here on.
struct CheckInsOpened : Object {
  int count = 0;
  Subscriptions subscriptions;
  CheckInsOpened() {
    subscriptions.Add(MSG_UI_VIEW_OPEN, {this, [this](const std::string& name) {
                                           if (name == UIDefine::UICheckInView) ++count;
                                         }});
  }
};

// A player who leaves the island before the check-in's turn in its queue has come meets the window once on coming back:
// the island's next load asks for it again while the first load's request still waits, and only one of them stays.
TEST_F(CheckInInPlay, AWindowStillWaitingInTheIslandsQueueIsNotQueuedASecondTime) {
  MapGame game(kCheckInOpen);
  HoldACheckInInTheQueue(game);
  CheckInsOpened opened;
  UIManager& views = UIManager::GetInstance();
  CheckInControl& checkIn = *GameServer::GetInstance().player->checkInControl;
  checkIn.SetCheckInViewOpen();
  game.Wait(3);
  views.SetPopupProcess(GameConstants::GAME_STATE_HEROIC_INSTANCE, false);
  WaitFor(game, "the check-in opens from the queue", [] { return Open(UIDefine::UICheckInView); });
  Close(game);
  game.Wait(3);
  EXPECT_EQ(opened.count, 1) << "the day's window came once";
  EXPECT_FALSE(views.IsPopupWaiting(UIDefine::UICheckInView));
}

// A check-in window that waits in a map's queue (behind other windows, or while the player is on another map) does
// not come again once the player has seen the check-in some other way: here from the player's card. The next load of
// the island still asks for it while a day can be taken.
TEST_F(CheckInInPlay, AWindowWaitingInTheQueueGoesOnceThePlayerHasSeenTheCheckIn) {
  MapGame game(kCheckInOpen);
  HoldACheckInInTheQueue(game);
  CheckInsOpened opened;
  UIManager& views = UIManager::GetInstance();
  OpenFromTheCard(game);
  EXPECT_FALSE(views.IsPopupWaiting(UIDefine::UICheckInView)) << "the waiting window goes as the check-in shows";
  Close(game);
  views.SetPopupProcess(GameConstants::GAME_STATE_HEROIC_INSTANCE, false);
  game.Wait(4);
  EXPECT_FALSE(Open(UIDefine::UICheckInView));
  EXPECT_EQ(opened.count, 1) << "the player met the check-in once, from the card";

  // The island's next load asks again: no day has been taken.
  GameServer::GetInstance().player->checkInControl->SetCheckInViewOpen();
  WaitFor(game, "the next load's window", [] { return Open(UIDefine::UICheckInView); });
  EXPECT_EQ(opened.count, 2);
}

// What stands over the island while the day's window waits its turn: the store's sheet, the mask that waits for the
// payment, and the popups that the purchase brings ("Purchase complete").
std::vector<std::string> StandingOver() {
  std::vector<std::string> over;
  for (const char* view : {UIDefine::UIPretendStoreView, UIDefine::UITopMaskView, UIDefine::UIPureTextPopUpView,
                           UIDefine::UICommonPopUpView})
    if (Open(view)) over.emplace_back(view);
  return over;
}

// At the island's start a pack offered only once comes before the day's window. Bought, it closes and hands its turn
// on as the store's sheet comes up; the day's window waits behind the sheet, the payment's mask and the popup that
// says the purchase is complete, and opens once the player has seen them through, over nothing.
TEST_F(CheckInInPlay, TheDaysWindowWaitsBehindTheStoresSheetForAPackBoughtFirst) {
  MapGame game(kCheckInOpen);
  LetTheIconFly(game);
  WaitFor(game, "the check-in opens by itself", [] { return Open(UIDefine::UICheckInView); });
  Close(game);
  // The island loads again, and its queue fills as at a start: the pack first, then the day's window.
  UIManager& views = UIManager::GetInstance();
  views.SetPopupProcess(GameConstants::GAME_STATE_HEROIC_INSTANCE, true);
  auto pack = Make<UITriggerPackModel>();
  pack->toCache = true;
  pack->packId = 130;  // "Only This Once"
  views.Open(UIDefine::UITriggerPackView, pack);
  GameServer::GetInstance().player->checkInControl->SetCheckInViewOpen();
  game.WaitUntil("the day's window waits", [&] { return views.IsPopupWaiting(UIDefine::UICheckInView); });
  ASSERT_TRUE(views.IsPopupWaiting(UIDefine::UITriggerPackView));

  struct Watch : Object {
    std::vector<std::string> over = {"not opened"};
    Subscriptions subscriptions;
  } watch;
  watch.subscriptions.Add(MSG_UI_VIEW_OPEN, {&watch, [&watch](const std::string& name) {
                                               if (name == UIDefine::UICheckInView) watch.over = StandingOver();
                                             }});
  views.SetPopupProcess(GameConstants::GAME_STATE_HEROIC_INSTANCE, false);
  WaitFor(game, "the pack opens first", [] { return Open(UIDefine::UITriggerPackView); });
  EXPECT_FALSE(Open(UIDefine::UICheckInView));
  game.Tap("UITriggerPackView/Panel/btn_Buy");
  WaitFor(game, "the store's sheet", [] { return Open(UIDefine::UIPretendStoreView); });
  game.Wait(2);
  EXPECT_FALSE(Open(UIDefine::UICheckInView)) << "the day's window opened under the store's sheet";
  game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
  for (int frames = 0; frames < 600 && !Open(UIDefine::UICheckInView); ++frames) {
    game.Frames(1);
    if (!Open(UIDefine::UIPureTextPopUpView)) continue;
    game.Wait(1);
    EXPECT_FALSE(Open(UIDefine::UICheckInView)) << "the day's window opened with the purchase's popup";
    game.Tap("UIPureTextPopUpView/BtnGroup/btn_OK");
  }
  EXPECT_TRUE(Open(UIDefine::UICheckInView)) << "the day's window comes after the purchase";
  EXPECT_THAT(watch.over, ::testing::IsEmpty()) << "what stood over the day's window as it opened";
}
// On a crowded island the check-in's goods come down where the player finds them. Today's goods, taken on one visit,
// and the next visit's day with a missed day made up for diamonds each land in a bubble of their own on the screen:
// on free ground, clear of the buttons and of each other, and a tap where each shows pays it.
TEST_F(CheckInInPlay, ItsBubblesLandWhereThePlayerSeesThemOnACrowdedIsland) {
  // All the meadow but its edge is taken, the middle of the view too.
  MapGame game({.level = CrowdedMeadow(homestead::kTimber), .offline = false, .checkIn = true});
  Handed handed;
  TakeToday(game);
  Close(game);
  game.WaitUntil("the first bubble", [&] { return game.CountOf(kShopBubble) == 1; });

  game.Away(2 * 86400);
  CoinProxy& coins = *GameServer::GetInstance().player->coin;
  coins.OperationCoin(kDiamond, 100, MonitorOperation::Plus, BI::ObtainPath::GM);
  OpenFromTheCard(game);
  ASSERT_TRUE(Shown(game, "UICheckInView/btn_Repair")) << "a missed day to make up";
  game.Tap("UICheckInView/btn_Repair");
  WaitFor(game, "the make-up", [] { return Open(UIDefine::UICheckInMissingRewardView); });
  game.Tap("UICheckInMissingRewardView/UIBuyButton");
  game.WaitUntil("the make-up closes", [] { return !Open(UIDefine::UICheckInMissingRewardView); });
  game.Wait(1);
  game.Tap("UICheckInView/btn_Receive");
  game.Wait(1);
  ASSERT_EQ(handed.goods.size(), 3u) << "day 1, the made-up day 2 and day 3";
  Close(game);
  game.WaitUntil("the second bubble", [&] { return game.CountOf(kShopBubble) == 2; });
  game.Wait(1);
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "check_in_bubbles.png");

  const std::vector<Ptr<BaseSprite>> bubbles =
      GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kShopBubble);
  int found = 0;
  for (const Ptr<BaseSprite>& bubble : bubbles) {
    const std::optional<std::string> unfound = Unfound(*bubble, bubbles);
    EXPECT_FALSE(unfound) << "a bubble at " << Format("{0}", GlobalGrid::ConvertWorldToCell(bubble->Position()))
                          << " is " << unfound.value_or("");
    found += unfound ? 0 : 1;
  }
  ASSERT_EQ(found, 2) << "both bubbles in sight";
  // The second holds the made-up day's goods with today's, and shows them together.
  const auto shown = [](const BaseSprite& bubble) {
    std::string names;
    for (const Ptr<SpriteChild>& child : bubble.ChildList()) {
      for (const auto& renderer : child->Transform()->GetComponentsInChildren<platform::Renderer>()) {
        if (renderer->Enabled()) names += std::string(child->Name()) + " ";
      }
    }
    return names;
  };
  const Ptr<BaseSprite>& both =
      *std::ranges::max_element(bubbles, {}, [](const Ptr<BaseSprite>& bubble) { return bubble->ChildList().size(); });
  const std::string first = shown(*both);
  EXPECT_GE(std::ranges::count(first, ' '), 2) << "a picture of each good it holds, at once: " << first;
  game.Wait(5.5f);
  EXPECT_EQ(shown(*both), first) << "still all of them, five seconds on";
  // A tap where each shows pops it.
  for (const Ptr<BaseSprite>& bubble : bubbles) {
    const int before = game.CountOf(kShopBubble);
    game.TapAt(OnScreen(*bubble).Center());
    game.WaitUntil("the bubble pops", [&] { return game.CountOf(kShopBubble) == before - 1; });
  }
}

// The web service hands a grant out, but its answer is cut off, as a lost line or a kill would cut it: the game hears
// of no goods, and asks again under the same claim later.
void WithTheAnswerLost(MapGame& game, const std::string& path, std::string_view button) {
  services::StandIns& standIns = services::StandIns::Current();
  const size_t asked = standIns.Web().Received(path).size();
  standIns.SetFault(services::Service::Web, services::Fault::Drop);
  game.Tap(button);
  game.WaitUntil("the grant handed out", [&] { return standIns.Web().Received(path).size() > asked; });
  game.Frames(5);
  standIns.SetFault(services::Service::Web, services::Fault::None);
}

void TakeTodayWithTheAnswerLost(MapGame& game) {
  WithTheAnswerLost(game, "checkinNew/doCheckinAndGetItem", "UICheckInView/btn_Receive");
}

// Goods settled with no check-in window to show them fly into a shop bubble over the island, which lands in the
// player's sight and pays them once to their counter; none of them waits in the mailbox to come down at the island's
// edge.
void ExpectToComeInSight(
    MapGame& game, const Handed& handed, std::string_view shot,
    const Handed::Goods& goods = {UIShopBubbleType::SPRITE, 1013, 100},
    const std::function<int()>& counter = [] { return GameServer::GetInstance().player->coin->CoinValue(kGold); }) {
  const int ends = handed.ends;
  game.WaitUntil("the goods fly into a shop bubble", [] { return Open(UIDefine::UIShopBubbleView); }, 15);
  game.Frames(10);
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / shot);
  ASSERT_EQ(handed.goods, std::vector<Handed::Goods>{goods});
  EXPECT_EQ(handed.ends, ends) << "the bubble waits for its goods to fly in";
  EXPECT_FALSE(GameServer::GetInstance().mailPost->IsMailThere(GameConstants::HeroicInstanceLevelID));
  game.WaitUntil("the bubble on the map", [&] { return game.CountOf(kShopBubble) == 1; }, 5);
  EXPECT_EQ(handed.ends, ends + 1);
  game.Wait(1);
  const std::vector<Ptr<BaseSprite>> bubbles =
      GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kShopBubble);
  ASSERT_EQ(bubbles.size(), 1u);
  if (const char* shots = std::getenv("FERN_SHOTS"))
    game.Shot(std::filesystem::path(shots) / ("landed_" + std::string(shot)));
  EXPECT_EQ(Unfound(*bubbles.front(), bubbles), std::nullopt);
  const int held = counter();
  game.TapAt(OnScreen(*bubbles.front()).Center());
  game.WaitUntil("the bubble pops", [&] { return game.CountOf(kShopBubble) == 0; });
  game.Wait(3);
  EXPECT_EQ(counter(), held + goods.count);
  EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIShopBubbleView));
}

// The player takes the day and closes the window before the answer has come: the answer that comes later still shows
// its goods arriving.
TEST_F(CheckInInPlay, ADayWhoseAnswerComesAfterTheWindowClosedLandsInSight) {
  MapGame game(kCheckInOpen);
  MeetTodaysButton(game);
  Handed handed;
  TakeTodayWithTheAnswerLost(game);
  Close(game);
  EXPECT_TRUE(handed.goods.empty()) << "nothing came with the lost answer";
  ExpectToComeInSight(game, handed, "check_in_late_answer.png");
}

// The same for a make-up: the player pays for a missed day, and leaves the make-up and the check-in before the answer
// has come. The answer that comes later charges the price once and brings the day's goods in sight.
TEST_F(CheckInInPlay, AMakeUpWhoseAnswerComesAfterTheWindowClosedLandsInSight) {
  MapGame game(kCheckInOpen);
  TakeToday(game);
  Close(game);
  game.WaitUntil("day 1's bubble", [&] { return game.CountOf(kShopBubble) == 1; });
  game.Wait(1);
  game.Tap(BubbleCell());
  game.WaitUntil("the bubble pops", [&] { return game.CountOf(kShopBubble) == 0; });

  game.Away(2 * 86400);
  CoinProxy& coins = *GameServer::GetInstance().player->coin;
  coins.OperationCoin(kDiamond, 100, MonitorOperation::Plus, BI::ObtainPath::GM);
  const int diamonds = coins.CoinValue(kDiamond);
  OpenFromTheCard(game);
  ASSERT_TRUE(Shown(game, "UICheckInView/btn_Repair")) << "day 2 to make up";
  game.Tap("UICheckInView/btn_Repair");
  WaitFor(game, "the make-up", [] { return Open(UIDefine::UICheckInMissingRewardView); });
  Handed handed;
  WithTheAnswerLost(game, "checkinNew/checkinMissing", "UICheckInMissingRewardView/UIBuyButton");
  game.Tap("UICheckInMissingRewardView/btn_Close");
  WaitFor(game, "the question whether to give it up", [] { return Open(UIDefine::UIPureTextPopUpView); });
  game.Tap("UIPureTextPopUpView/BtnGroup/btn_OK");
  game.WaitUntil("the make-up closes", [] { return !Open(UIDefine::UICheckInMissingRewardView); });
  game.Wait(1);
  Close(game);
  EXPECT_TRUE(handed.goods.empty()) << "nothing came with the lost answer";
  EXPECT_EQ(coins.CoinValue(kDiamond), diamonds);
  ExpectToComeInSight(game, handed, "check_in_late_make_up.png", {UIShopBubbleType::SPRITE, 1015, 15},
                      [] { return GameServer::GetInstance().player->workerPhysicalControl->_WorkerPhysical(); });
  EXPECT_EQ(coins.CoinValue(kDiamond), diamonds - 5) << "the make-up's price, once";
}

// The game is killed between the tap and the answer: after the restart the answer comes to an island with no check-in
// window open, and its goods land in sight.
TEST(CheckInAfterARestart, ADayWhoseAnswerDiedWithTheGameLandsInSight) {
  const MapSetup setup{.dataFolder = platform::Files::MakeTemporaryFolder(), .offline = false, .checkIn = true};
  KilledIn([&] {
    MapGame game(setup);
    MeetTodaysButton(game);
    TakeTodayWithTheAnswerLost(game);
    kill(getpid(), SIGKILL);
  });
  InAnotherRun([&] {
    MapGame game(setup);
    Handed handed;
    ExpectToComeInSight(game, handed, "check_in_after_a_kill.png");
  });
}

// Killed again while those goods fly into the shop bubble, the game finds them in the island's save with the claim
// settled: the bubble comes down as the island loads, once, and the service is not asked for the day again.
TEST(CheckInAfterARestart, ADayKilledWhileItFliesInComesDownOnceOnTheNextLoad) {
  const MapSetup setup{.dataFolder = platform::Files::MakeTemporaryFolder(), .offline = false, .checkIn = true};
  KilledIn([&] {
    MapGame game(setup);
    MeetTodaysButton(game);
    TakeTodayWithTheAnswerLost(game);
    kill(getpid(), SIGKILL);
  });
  KilledIn([&] {
    MapGame game(setup);
    game.WaitUntil("the goods fly into a shop bubble", [] { return Open(UIDefine::UIShopBubbleView); }, 15);
    game.Frames(3);
    kill(getpid(), SIGKILL);
  });
  InAnotherRun([&] {
    MapGame game(setup);
    Handed handed;
    const size_t asked = services::StandIns::Current().Web().Received("checkinNew/doCheckinAndGetItem").size();
    game.WaitUntil("the day's bubble on the map", [&] { return game.CountOf(kShopBubble) == 1; }, 5);
    game.Wait(8);
    EXPECT_EQ(game.CountOf(kShopBubble), 1);
    EXPECT_TRUE(handed.goods.empty()) << "the settled day is not handed out again";
    EXPECT_TRUE(GameServer::GetInstance().mailPost->Data().Claims.empty());
    EXPECT_EQ(services::StandIns::Current().Web().Received("checkinNew/doCheckinAndGetItem").size(), asked);
    const std::vector<Ptr<BaseSprite>> bubbles =
        GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kShopBubble);
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(Unfound(*bubbles.front(), bubbles), std::nullopt);
    const int gold = game.Coins(kGold);
    game.TapAt(OnScreen(*bubbles.front()).Center());
    game.WaitUntil("the bubble pops", [&] { return game.CountOf(kShopBubble) == 0; });
    game.Wait(3);
    EXPECT_EQ(game.Coins(kGold), gold + 100);
  });
}

// What a creature drawn in front of the bubbles, as the owl, covers of the bubble on the screen: its body, about a
// cell round where it stands (the bounds of its pictures are a square far bigger than what it draws).
bool UnderTheCreature(const BaseSprite& bubble, const BaseSprite& creature) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Vec2 cell = GlobalGrid::CellSize();
  const Vec3 stands = creature.Position();
  const Vec2 low(camera->WorldToScreenPoint(stands - Vec3(cell.x * 0.5f, 0, 0)));
  const Vec2 high(camera->WorldToScreenPoint(stands + Vec3(cell.x * 0.5f, cell.y * 1.5f, 0)));
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high)).Overlaps(OnScreen(bubble));
}

// The free cells round a crowded meadow, in order along its edge.
std::vector<Cell> RoundTheEdge() {
  std::vector<Cell> edge;
  for (int x = -4; x < 4; ++x) edge.emplace_back(x, -4);
  for (int y = -4; y < 4; ++y) edge.emplace_back(4, y);
  for (int x = 4; x > -4; --x) edge.emplace_back(x, 4);
  for (int y = 4; y > -4; --y) edge.emplace_back(-4, y);
  return edge;
}

// A busy island: articles stand on every cell but those of its edge, and a dozen bubbles wait round it, so that no
// free ground in view lies clear of them all, as on a player's island at level 12. The game is killed after a doubled
// day's claim is sent and before its answer is heard; the restart sends the claim again, and the answer comes while
// the island's saved bubbles float back into place and no check-in window is open. The day's 200 come down once where
// the player sees them whole: over no other bubble, under no button, and not behind the owl, a creature drawn in
// front of the bubbles, that stands where the crowded view has the most room.
TEST(CheckInAfterARestart, ADoubledDayAnsweredAfterARestartOnABusyIslandComesDownInSightOnce) {
  constexpr int kOwl = 46101;
  const MapSetup setup{.level = CrowdedMeadow(20301),
                       .dataFolder = platform::Files::MakeTemporaryFolder(),
                       .offline = false,
                       .checkIn = true};
  std::vector<Cell> waiting;
  for (size_t i = 0; const Cell cell : RoundTheEdge()) {
    if (i++ % 3 == 1) waiting.push_back(cell);
  }
  KilledIn([&] {
    MapGame game(setup);
    MeetTodaysButton(game);
    const BubbleItem sprig{
        .tableId = 20102, .count = 1, .itemType = GameConstants::GAMEOBJECT_SPRITE_ARTICLE, .articleState = 1};
    for (const Cell cell : waiting) {
      Notify(MSG_DROP_BUBBLE_ITEM, kShopBubble, std::vector<BubbleItem>{sprig}, GlobalGrid::ConvertCellToWorld(cell));
    }
    game.Wait(1);
    CheckInControl& store = *GameServer::GetInstance().player->checkInControl;
    store.PlayAdCallBack(store.AdId(), true);
    WaitFor(game, "today's button", [&] { return Shown(game, "UICheckInView/btn_Receive"); });
    TakeTodayWithTheAnswerLost(game);
    kill(getpid(), SIGKILL);
  });
  InAnotherRun([&] {
    MapGame game(setup);
    Handed handed;
    game.WaitUntil("the goods fly into a shop bubble", [] { return Open(UIDefine::UIShopBubbleView); }, 15);
    ASSERT_EQ(game.CountOf(kShopBubble), static_cast<int>(waiting.size())) << "the island's bubbles are back";
    // As the day's bubble sets out to come down, the owl stands where the crowded view has the most room.
    game.WaitUntil("the day's bubble floats down", [] {
      const Ptr<UIShopBubbleView> view =
          UIManager::GetInstance().GetPanelView<UIShopBubbleView>(UIDefine::UIShopBubbleView);
      return view &&
             std::ranges::any_of(view->Bubbles(), [](const Ptr<ShopBubble>& bubble) { return bubble->BuyEnd(); });
    });
    Vec3 middle = platform::Camera::Main()->ViewportToWorldPoint({0.5f, 0.5f, 0});
    middle.y -= BubbleLanding::Drawn(kShopBubble, Vec3(0)).height * 0.5f;
    middle.z = 0;
    const Ptr<BaseSprite> owl =
        game.Put(kOwl, GlobalGrid::ConvertWorldToCell(BubbleLanding::Near(kShopBubble, middle)));
    game.WaitUntil("the day's bubble on the map", [&] { return game.CountOf(kShopBubble) > std::ssize(waiting); }, 10);
    game.Wait(2);
    if (const char* shots = std::getenv("FERN_SHOTS"))
      game.Shot(std::filesystem::path(shots) / "check_in_restart_busy_island.png");
    EXPECT_EQ(game.CountOf(kShopBubble), std::ssize(waiting) + 1);
    EXPECT_EQ(handed.goods, (std::vector<Handed::Goods>{{UIShopBubbleType::SPRITE, 1013, 200}})) << "doubled, once";
    const std::vector<Ptr<BaseSprite>> bubbles =
        GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kShopBubble);
    const auto day = std::ranges::find_if(bubbles, [](const Ptr<BaseSprite>& bubble) {
      return std::ranges::any_of(bubble->ChildList(),
                                 [](const Ptr<SpriteChild>& child) { return child->Name() == "ui_icon_gold_heroic"; });
    });
    ASSERT_NE(day, bubbles.end()) << "the day's gold is on the map";
    const Rect seen = OnScreen(**day);
    const Vec2 screen = platform::Screen::Size();
    EXPECT_TRUE(seen.x >= 0 && seen.y >= 0 && seen.Max().x <= screen.x && seen.Max().y <= screen.y) << "on the screen";
    for (int i = 0; i < 5; ++i) {
      for (int j = 0; j < 5; ++j) {
        const Vec2 point = seen.Min() + seen.Size() * Vec2(0.1f + 0.2f * i, 0.1f + 0.2f * j);
        EXPECT_FALSE(
            std::ranges::any_of(platform::HitTestAll(point), [](const platform::Hit& hit) { return hit.isWidget; }))
            << "under a button at " << point.x << "," << point.y;
      }
    }
    for (const Ptr<BaseSprite>& other : bubbles) {
      if (other != *day) EXPECT_FALSE(OnScreen(*other).Overlaps(seen)) << "over another bubble";
    }
    EXPECT_FALSE(UnderTheCreature(**day, *owl)) << "behind the owl";
    const int gold = game.Coins(kGold);
    game.TapAt(seen.Center());
    game.WaitUntil("the bubble pops", [&] { return game.CountOf(kShopBubble) == std::ssize(waiting); });
    game.Wait(3);
    EXPECT_EQ(game.Coins(kGold), gold + 200) << "the doubled day, once";
  });
}

// The advert watched for a free day that did not go through leaves its flag up, so the golden day taken next asks the
// service for a double, as every day's request does while the flag is up. The golden track is never doubled: its day,
// answered after the window had gone, pays the 200 its cell shows, as it would have with the window open.
TEST_F(CheckInInPlay, AGoldenDayAnsweredAfterTheWindowClosedIsNotDoubledByALeftOverAdvert) {
  MapGame game(kCheckInOpen);
  TakeToday(game);
  GameServer::GetInstance().player->coin->OperationCoin(kDiamond, 100, MonitorOperation::Plus, BI::ObtainPath::GM);
  game.Tap("UICheckInView/btn_Pay/img_IsNotChoose");
  game.Wait(0.5f);
  game.Tap("UICheckInView/UIBuyButton");
  game.WaitUntil("day 1 ticked", [] { return MarksOf(CheckInControl::kTrackPaid).ticks == 1; }, 5);
  Close(game);
  game.WaitUntil("day 1's bubble", [&] { return game.CountOf(kShopBubble) == 1; });
  game.Wait(1);
  game.Tap(BubbleCell());
  game.WaitUntil("day 1's bubble pops", [&] { return game.CountOf(kShopBubble) == 0; });
  game.Away(86400);
  OpenFromTheCard(game);
  CheckInControl& store = *GameServer::GetInstance().player->checkInControl;
  store.PlayAdCallBack(store.AdId(), true);
  game.Tap("UICheckInView/btn_Pay/img_IsNotChoose");
  WaitFor(game, "the golden day's button", [&] { return Shown(game, "UICheckInView/btn_Receive"); });
  Handed handed;
  TakeTodayWithTheAnswerLost(game);
  EXPECT_EQ(services::StandIns::Current().Web().Received("checkinNew/doCheckinAndGetItem").back().GetOr("multiple"),
            "2");
  Close(game);
  ExpectToComeInSight(game, handed, "check_in_late_golden_day.png", {UIShopBubbleType::SPRITE, 1013, 200});
  EXPECT_FALSE(store.Data().TodayIsWatchAd) << "the flag is spent";
}

// A returning player's island: the tide pools, the buffs, the fair and the mining orders running, whose gates and
// their counters fill the top of the screen beside the currency bar.
std::filesystem::path ActivitiesRunning() {
  constexpr int64_t kFirstMorning = 1'767'607'200;  // when a play test's clock begins
  constexpr int kHour = 3600;
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  nlohmann::json activities = nlohmann::json::array();
  for (const auto& [id, type, level] :
       {std::tuple{3101, 1, 9101}, std::tuple{3301, 3, 9998}, std::tuple{3401, 4, 9998}, std::tuple{3601, 6, 9998}}) {
    activities.push_back({{"act_id", id},
                          {"type", type},
                          {"line_id", id * 100},
                          {"level_id", level},
                          {"anchor", kFirstMorning - 10},
                          {"period", 7 * 24 * kHour},
                          {"preview", 0},
                          {"start", 0},
                          {"reward", 2 * kHour},
                          {"close", 3 * kHour}});
  }
  platform::Files::MakeFolder(folder / "services");
  platform::Files::Write(folder / "services" / "activities.json", nlohmann::json{{"activities", activities}}.dump());
  return folder;
}

// On such an island, with a bubble of its own already there, the game is killed while the day's
// goods fly into the check-in's bubble. As the island opens again, the goods come down once, where the player sees
// them whole: on the map's first frame the gates' row is still coming up, and a place picked clear of it then lay
// under it once it stood.
TEST(CheckInAfterARestart, KilledWhileItFliesInOnAReturningPlayersIslandItComesDownInSightOnce) {
  const MapSetup setup{.dataFolder = ActivitiesRunning(), .offline = false, .checkIn = true};
  KilledIn([&] {
    MapGame game(setup);
    LetTheIconFly(game);
    WaitFor(game, "the check-in opens by itself", [] { return Open(UIDefine::UICheckInView); });
    game.Tap("UICheckInView/btn_Close");
    game.WaitUntil("the check-in closes", [] { return !Open(UIDefine::UICheckInView); });
    game.Wait(1);
    const BubbleItem sprig{
        .tableId = 20102, .count = 1, .itemType = GameConstants::GAMEOBJECT_SPRITE_ARTICLE, .articleState = 1};
    Notify(MSG_DROP_BUBBLE_ITEM, kShopBubble, std::vector<BubbleItem>{sprig}, GlobalGrid::ConvertCellToWorld({2, -2}));
    game.Wait(1);
    game.Tap("UIPlayerLevelHeroicView/btn_CheckInGate");
    WaitFor(game, "today's button", [&] { return Shown(game, "UICheckInView/btn_Receive"); });
    game.Tap("UICheckInView/btn_Receive");
    game.WaitUntil("the goods fly into a shop bubble", [] { return Open(UIDefine::UIShopBubbleView); }, 5);
    game.Frames(3);
    kill(getpid(), SIGKILL);
  });
  // The player comes back the next day, and the check-in opens by itself over the island as it loads.
  Playtest::StayClosed(setup.dataFolder, 86400);
  InAnotherRun([&] {
    MapGame game(setup);
    Handed handed;
    game.WaitUntil("the day's bubble on the map", [&] { return game.CountOf(kShopBubble) == 2; }, 10);
    WaitFor(game, "the check-in opens by itself", [] { return Open(UIDefine::UICheckInView); });
    game.Tap("UICheckInView/btn_Close");
    game.WaitUntil("the check-in closes", [] { return !Open(UIDefine::UICheckInView); });
    game.Wait(3);
    if (const char* shots = std::getenv("FERN_SHOTS"))
      game.Shot(std::filesystem::path(shots) / "check_in_killed_returning.png");
    EXPECT_EQ(game.CountOf(kShopBubble), 2) << "the island's bubble and the day's, once";
    EXPECT_TRUE(handed.goods.empty()) << "the settled day is not handed out again";
    const std::vector<Ptr<BaseSprite>> bubbles =
        GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kShopBubble);
    const auto day = std::ranges::find_if(bubbles, [](const Ptr<BaseSprite>& bubble) {
      return std::ranges::any_of(bubble->ChildList(),
                                 [](const Ptr<SpriteChild>& child) { return child->Name() == "ui_icon_gold_heroic"; });
    });
    ASSERT_NE(day, bubbles.end()) << "the day's gold is on the map";
    EXPECT_EQ(Unfound(**day, bubbles), std::nullopt);
    const int gold = game.Coins(kGold);
    game.TapAt(OnScreen(**day).Center());
    game.WaitUntil("the bubble pops", [&] { return game.CountOf(kShopBubble) == 1; });
    game.Wait(3);
    EXPECT_EQ(game.Coins(kGold), gold + 100) << "day 1, once";
  });
}

// A claim that no screen of this opening sent (one that a restart left open and sends again) settles while the window
// shows its day: the window lists the days again and shows it taken, where Claim stayed and did nothing; the goods
// come once, into the bubble that the window ends as it closes.
TEST_F(CheckInInPlay, ADaySettledBehindTheOpenWindowsBackShowsTakenThere) {
  MapGame game(kCheckInOpen);
  MeetTodaysButton(game);
  CheckInControl& store = *GameServer::GetInstance().player->checkInControl;
  std::optional<GetCheckInListResultData> listed;
  store.GetCheckInList(CheckInControl::kTrackFree, Action<GetCheckInListResultData>::Unowned(
                                                       [&](GetCheckInListResultData list) { listed = list; }));
  game.WaitUntil("the free list", [&] { return listed.has_value(); });
  const CheckInItemData& today = listed->list.at(listed->today_day_num - 1);
  Handed handed;
  store.GetCheckInReward(today.day_num, today.day_id, listed->version, CheckInControl::kTrackFree, today.items,
                         nullptr);
  WaitFor(game, "the day's goods", [&] { return !handed.goods.empty(); });
  WaitFor(game, "the day shown taken", [&] { return Shown(game, "UICheckInView/img_CannotReceive"); });
  EXPECT_FALSE(Shown(game, "UICheckInView/btn_Receive")) << "no Claim left that does nothing";
  EXPECT_EQ(handed.goods, (std::vector<Handed::Goods>{{UIShopBubbleType::SPRITE, 1013, 100}}));
  // No window gave these goods: their bubble waits under the window, not over its tabs.
  UIManager& views = UIManager::GetInstance();
  const Ptr<UIBaseView> bubbles = views.GetPanelView(UIDefine::UIShopBubbleView);
  ASSERT_TRUE(bubbles && bubbles->IsOpen());
  EXPECT_LT(bubbles->m_uiPanelLayer, views.GetPanelView(UIDefine::UICheckInView)->m_uiPanelLayer);
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "check_in_settled.png");
  Close(game);
  game.WaitUntil("the day's bubble on the map", [&] { return game.CountOf(kShopBubble) == 1; });
  EXPECT_EQ(handed.goods.size(), 1u) << "paid once";
  EXPECT_EQ(bubbles->m_uiPanelLayer, UIPanelLayer::Normal) << "the next goods that a window gives fly over it";
}

// Killed at each step of the doubling advert, the game's first check-in window after the restart shows the day as
// it truly stands: still to take when the advert was not watched to its end, taken once the service has heard of it,
// with no Claim left that does nothing; the day pays once, doubled when the advert was watched to its end.
TEST(CheckInAfterARestart, KilledAroundItsAdvertTheFirstWindowShowsTheDayAsItStands) {
  enum class Kill { DuringTheAdvert, AfterFinishUnheard, AfterFinishAnswerLost, AfterTheAnswer };
  struct Case {
    Kill kill;
    const char* name;
    std::vector<Handed::Goods> paidOnRestart;  // what the restart hands out unasked
  };
  const Handed::Goods doubled{UIShopBubbleType::SPRITE, 1013, 200};
  const Case cases[] = {{Kill::DuringTheAdvert, "during the advert", {}},
                        {Kill::AfterFinishUnheard, "after Finish, the service not reached", {doubled}},
                        {Kill::AfterFinishAnswerLost, "after Finish, its answer lost", {doubled}},
                        {Kill::AfterTheAnswer, "after the answer, as the goods fly", {}}};
  for (const Case& step : cases) {
    SCOPED_TRACE(step.name);
    const MapSetup setup{.dataFolder = platform::Files::MakeTemporaryFolder(), .offline = false, .checkIn = true};
    KilledIn([&] {
      MapGame game(setup);
      platform::Settings::Set("adverts.pretend", "screen");
      LetTheIconFly(game);
      WaitFor(game, "the check-in opens by itself", [] { return Open(UIDefine::UICheckInView); });
      WaitFor(game, "the advert is offered", [&] { return Shown(game, "UICheckInView/UIVideoButton"); });
      game.Tap("UICheckInView/UIVideoButton");
      WaitFor(game, "the pretend advert", [] { return Open(UIDefine::UIPretendAdvertView); });
      services::StandIns& standIns = services::StandIns::Current();
      if (step.kill == Kill::AfterFinishUnheard) standIns.SetFault(services::Service::Web, services::Fault::Refuse);
      if (step.kill == Kill::AfterFinishAnswerLost) standIns.SetFault(services::Service::Web, services::Fault::Drop);
      if (step.kill != Kill::DuringTheAdvert) game.Tap("UIPretendAdvertView/btn_Finish");
      if (step.kill == Kill::AfterFinishUnheard) {
        game.WaitUntil("the claim kept", [] { return !GameServer::GetInstance().mailPost->Data().Claims.empty(); });
      }
      if (step.kill == Kill::AfterFinishAnswerLost) {
        game.WaitUntil("the day handed out",
                       [&] { return !standIns.Web().Received("checkinNew/doCheckinAndGetItem").empty(); });
      }
      if (step.kill == Kill::AfterTheAnswer) {
        game.WaitUntil("the goods fly", [] { return Open(UIDefine::UIShopBubbleView); });
      }
      game.Frames(3);
      kill(getpid(), SIGKILL);
    });
    InAnotherRun([&] {
      MapGame game(setup);
      Handed handed;
      const bool taken = step.kill != Kill::DuringTheAdvert;
      const auto receive = [&] { return Open(UIDefine::UICheckInView) && Shown(game, "UICheckInView/btn_Receive"); };
      const auto takenMark = [&] {
        return Open(UIDefine::UICheckInView) && Shown(game, "UICheckInView/img_CannotReceive");
      };
      // However the restart's windows, lists and claims fall, a window that shows the day shows it as it stands once
      // the claim left open has settled.
      game.WaitUntil(
          "the check-in settles",
          [&] {
            return GameServer::GetInstance().mailPost->Data().Claims.empty() &&
                   handed.goods.size() >= step.paidOnRestart.size();
          },
          20);
      game.Wait(3);
      // A kill this early may come before the opening of the check-in was first saved: its icon flies again.
      if (Open(UIDefine::UISystemOpenIconFlyView)) LetTheIconFly(game);
      if (!Open(UIDefine::UICheckInView) && !UIManager::GetInstance().IsPopupWaiting(UIDefine::UICheckInView)) {
        game.Tap("UIPlayerLevelHeroicView/btn_CheckInGate");
      }
      WaitFor(game, "today's day", [&] { return receive() || takenMark(); });
      EXPECT_EQ(receive(), !taken) << "Claim is there only while the day can be taken";
      EXPECT_EQ(takenMark(), taken);
      EXPECT_EQ(handed.goods, step.paidOnRestart);
      if (!taken) {
        game.Tap("UICheckInView/btn_Receive");
        WaitFor(game, "the day", [&] { return !handed.goods.empty(); });
        EXPECT_EQ(handed.goods, (std::vector<Handed::Goods>{{UIShopBubbleType::SPRITE, 1013, 100}}))
            << "the advert was not watched to its end";
        EXPECT_TRUE(takenMark());
      }
      game.Wait(2);
      EXPECT_LE(handed.goods.size(), 1u) << "paid once";
    });
  }
}

// A skipped advert is the day's one play of the doubling advert all the same, and a kill a moment later does not give
// it back: the restart's window offers no Double today, and takes the day undoubled.
TEST(CheckInAfterARestart, KilledAfterASkippedAdvertTheDayStillHasNoDouble) {
  const MapSetup setup{.dataFolder = platform::Files::MakeTemporaryFolder(), .offline = false, .checkIn = true};
  KilledIn([&] {
    MapGame game(setup);
    platform::Settings::Set("adverts.pretend", "skip");
    LetTheIconFly(game);
    WaitFor(game, "the check-in opens by itself", [] { return Open(UIDefine::UICheckInView); });
    WaitFor(game, "the advert is offered", [&] { return Shown(game, "UICheckInView/UIVideoButton"); });
    game.Tap("UICheckInView/UIVideoButton");
    game.WaitUntil("the advert counted",
                   [] { return GameServer::GetInstance().player->adProxy->GetTodayPlayTimes(2) == 1; });
    game.Wait(2);
    ASSERT_FALSE(Shown(game, "UICheckInView/UIVideoButton"));
    kill(getpid(), SIGKILL);
  });
  InAnotherRun([&] {
    MapGame game(setup);
    platform::Settings::Set("adverts.pretend", "finish");
    game.Wait(3);
    if (Open(UIDefine::UISystemOpenIconFlyView)) LetTheIconFly(game);
    if (!Open(UIDefine::UICheckInView) && !UIManager::GetInstance().IsPopupWaiting(UIDefine::UICheckInView)) {
      game.Tap("UIPlayerLevelHeroicView/btn_CheckInGate");
    }
    WaitFor(game, "today's day",
            [&] { return Open(UIDefine::UICheckInView) && Shown(game, "UICheckInView/btn_Receive"); });
    game.Wait(2);
    EXPECT_EQ(GameServer::GetInstance().player->adProxy->GetTodayPlayTimes(2), 1) << "the play was given back";
    EXPECT_FALSE(Shown(game, "UICheckInView/UIVideoButton")) << "a second advert today";
  });
}

// Where an interface part stands on the screen.
Rect ScreenRect(const platform::Node& node) {
  const platform::RectLayout* layout = platform::RectLayout::Of(node);
  if (!layout) throw Error(Format("{0} has no rectangle", node.Name()));
  Vec2 low(1e9f), high(-1e9f);
  for (const Vec3 corner : layout->WorldCorners()) {
    const Vec2 point(UIManager::GetInstance().UICamera()->WorldToScreenPoint(corner));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::FromCorners(low, high);
}

// How much of a bubble's picture on the screen the other bubbles cover, from 0 to 1.
float HiddenShare(const BaseSprite& bubble, const std::vector<Ptr<BaseSprite>>& all) {
  const Rect own = OnScreen(bubble);
  float hidden = 0;
  for (const Ptr<BaseSprite>& other : all) {
    if (other.Get() == &bubble) continue;
    const Rect drawn = OnScreen(*other);
    const Vec2 low = glm::max(own.Min(), drawn.Min()), high = glm::min(own.Max(), drawn.Max());
    hidden += std::max(0.0f, high.x - low.x) * std::max(0.0f, high.y - low.y);
  }
  return std::min(1.0f, hidden / (own.width * own.height));
}

// A point of the bubble's picture that no other bubble covers; none when it is hidden all over.
std::optional<Vec2> UncoveredPoint(const BaseSprite& bubble, const std::vector<Ptr<BaseSprite>>& all) {
  const Rect own = OnScreen(bubble);
  for (float u : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f}) {
    for (float v : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f}) {
      const Vec2 point = own.Min() + own.Size() * Vec2(u, v);
      const bool covered = std::ranges::any_of(all, [&](const Ptr<BaseSprite>& other) {
        if (other.Get() == &bubble) return false;
        const Rect drawn = OnScreen(*other);
        return point.x >= drawn.x && point.x <= drawn.Max().x && point.y >= drawn.y && point.y <= drawn.Max().y;
      });
      if (!covered) return point;
    }
  }
  return std::nullopt;
}

// An island whose view is full of bubbles, as a returning player's is: no free cell shows a bubble whole and clear of
// the others. The check-in's bubble, holding a week's make-up and today's day, comes down where the others hide the
// least of it, with a part clear of them all; and one tap there pays every good it holds to its own counter, once:
// the gold of day 1, the energy of three days, today's diamonds, a gift box and a purse.
TEST_F(CheckInInPlay, OnAnIslandFullOfBubblesItsBubbleShowsAndPaysEveryGoodOnce) {
  // A meadow seven cells across.
  std::string meadow = "grid\n";
  for (int row = 0; row < 7; ++row) meadow += "  g g g g g g g\n";
  meadow += "g dead=tile_dead_1 ground=tile_grass_1\n";
  MapGame game({.level = meadow, .offline = false, .checkIn = true});
  Handed handed;
  LetTheIconFly(game);
  WaitFor(game, "the check-in opens by itself", [] { return Open(UIDefine::UICheckInView); });
  Close(game);
  // Bubbles on every other cell of it, each close enough to its neighbours that no free cell shows one whole.
  for (int x = -3; x <= 3; x += 2) {
    for (int y = -3; y <= 3; y += 2) {
      const BubbleItem sprig{
          .tableId = 20102, .count = 1, .itemType = GameConstants::GAMEOBJECT_SPRITE_ARTICLE, .articleState = 1};
      Notify(MSG_DROP_BUBBLE_ITEM, kShopBubble, std::vector<BubbleItem>{sprig}, GlobalGrid::ConvertCellToWorld({x, y}));
    }
  }
  game.Wait(1);
  const int others = game.CountOf(kShopBubble);
  ASSERT_EQ(others, 16);

  // Days 1 to 6 pass untaken; on day 7 they are made up, the purse picked on day 5, and day 7 taken.
  game.Away(6 * 86400);
  CoinProxy& coins = *GameServer::GetInstance().player->coin;
  coins.OperationCoin(kDiamond, 100, MonitorOperation::Plus, BI::ObtainPath::GM);
  OpenFromTheCard(game);
  game.Tap("UICheckInView/btn_Repair");
  WaitFor(game, "day 5's choice", [] { return Open(UIDefine::UICheckInSelectRewardView); });
  game.Tap("UICheckInSelectRewardView/btn_Start");
  WaitFor(game, "the make-up", [] { return Open(UIDefine::UICheckInMissingRewardView); });
  game.Tap("UICheckInMissingRewardView/UIBuyButton");
  game.WaitUntil("the make-up closes", [] { return !Open(UIDefine::UICheckInMissingRewardView); });
  game.Wait(1);
  game.Tap("UICheckInView/btn_Receive");
  game.Wait(1);
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "check_in_gathered.png");
  ASSERT_EQ(handed.goods.size(), 7u) << "six made-up days and today";
  // The make-up's goods gather where today's do, by the beaver, not over the days, where the bubble that holds them
  // would look like one of the island's.
  const Ref<platform::Node> gathering = game.Find("UIShopBubbleView/Bubble/Icon");
  ASSERT_TRUE(gathering);
  EXPECT_FALSE(ScreenRect(*gathering).Overlaps(ScreenRect(*game.Find("UICheckInView/Bg_1"))));
  EXPECT_TRUE(ScreenRect(*gathering).Overlaps(ScreenRect(*game.Find("UICheckInView/BoyPanel"))));
  const int gold = coins.CoinValue(kGold);
  const int energy = GameServer::GetInstance().player->workerPhysicalControl->_WorkerPhysical();
  const int diamonds = coins.CoinValue(kDiamond);
  const int giftBoxes = game.CountOf(20903), purses = game.CountOf(20704);
  Close(game);
  game.WaitUntil("the check-in's bubble", [&] { return game.CountOf(kShopBubble) == others + 1; });
  game.Wait(1);
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "check_in_crowded.png");

  const std::vector<Ptr<BaseSprite>> bubbles =
      GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kShopBubble);
  const Ptr<BaseSprite>& checkIn =
      *std::ranges::max_element(bubbles, {}, [](const Ptr<BaseSprite>& bubble) { return bubble->ChildList().size(); });
  const Rect drawn = OnScreen(*checkIn);
  const Rect screen = Rect::FromCorners(Vec2(0), platform::Screen::Size());
  EXPECT_TRUE(drawn.x >= screen.x && drawn.y >= screen.y && drawn.Max().x <= screen.Max().x &&
              drawn.Max().y <= screen.Max().y)
      << "whole on the screen";
  // Dropped on its point it would stand among the four bubbles round the middle of the view, under most of them.
  EXPECT_LT(HiddenShare(*checkIn, bubbles), 0.7f) << "no more hidden than it must be";
  const std::optional<Vec2> uncovered = UncoveredPoint(*checkIn, bubbles);
  ASSERT_TRUE(uncovered) << "some of it is clear of the other bubbles";
  game.TapAt(*uncovered);
  game.WaitUntil("the bubble pops", [&] { return game.CountOf(kShopBubble) == others; });
  game.Wait(3);
  EXPECT_EQ(GameServer::GetInstance().player->workerPhysicalControl->_WorkerPhysical(), energy + 45)
      << "days 2, 4 and 6, past the cap as a gift may go";
  EXPECT_EQ(coins.CoinValue(kDiamond), diamonds + 5) << "day 7";
  EXPECT_EQ(coins.CoinValue(kGold), gold + 100) << "day 1";
  EXPECT_EQ(game.CountOf(20903), giftBoxes + 1) << "day 3";
  EXPECT_EQ(game.CountOf(20704), purses + 1) << "day 5";
}

// An island that shows all the bubbles it can keeps the check-in's bubble waiting in its save: a toast says so as the
// window closes, and the day's gold comes down in a bubble of its own as soon as one of the others is popped.
TEST_F(CheckInInPlay, OnAnIslandShowingAllItsBubblesATipSaysTheDayWaitsUntilOneIsPopped) {
  MapGame game(kCheckInOpen);
  Object owner;
  Subscriptions heard;
  std::vector<std::string> toasts;
  heard.Add(MSG_UI_TIPSBAR_SHOW, {&owner, [&toasts](std::string text) { toasts.push_back(std::move(text)); }});
  MeetTodaysButton(game);
  const BubbleItem sprig{
      .tableId = 20102, .count = 1, .itemType = GameConstants::GAMEOBJECT_SPRITE_ARTICLE, .articleState = 1};
  for (int x = -4; x <= 4; x += 2) {
    for (int y = -3; y <= 4; y += 2) {
      Notify(MSG_DROP_BUBBLE_ITEM, kShopBubble, std::vector<BubbleItem>{sprig}, GlobalGrid::ConvertCellToWorld({x, y}));
    }
  }
  game.Wait(1);
  ASSERT_EQ(game.CountOf(kShopBubble), 20) << "as many as the island shows";
  game.Tap("UICheckInView/btn_Receive");
  game.Wait(1);
  const int gold = game.Coins(kGold);
  Close(game);
  game.Wait(1.5f);
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "check_in_waits.png");
  EXPECT_EQ(game.CountOf(kShopBubble), 20);
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(toasts.back(), Localize("商店泡泡等待空位飘字", 20));

  const auto bubbles = [] { return GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kShopBubble); };
  std::set<int> before;
  for (const Ptr<BaseSprite>& bubble : bubbles()) before.insert(bubble->SpriteID());
  const std::vector<Ptr<BaseSprite>> shown = bubbles();
  const std::optional<Vec2> clear = UncoveredPoint(*shown.front(), shown);
  ASSERT_TRUE(clear);
  game.TapAt(*clear);
  Ptr<BaseSprite> day;
  game.WaitUntil("the day's bubble comes down", [&] {
    for (const Ptr<BaseSprite>& bubble : bubbles()) {
      if (!before.contains(bubble->SpriteID())) day = bubble;
    }
    return day != nullptr;
  });
  game.Wait(1);
  const std::optional<Vec2> onIt = UncoveredPoint(*day, bubbles());
  ASSERT_TRUE(onIt) << "the day's bubble shows";
  game.TapAt(*onIt);
  game.WaitUntil("the day's bubble pops", [&] {
    return std::ranges::none_of(bubbles(), [&](const Ptr<BaseSprite>& b) { return b.Get() == day.Get(); });
  });
  game.Wait(3);
  EXPECT_EQ(game.Coins(kGold), gold + 100) << "day 1 pays its gold, once";
}

// With the service out of reach the window says so where the days would be, and shows no countdown.
TEST_F(CheckInInPlay, OfflineTheWindowSaysTheCheckInCannotBeReached) {
  MapGame game({.offline = true, .checkIn = true});
  LetTheIconFly(game);
  game.Wait(2);
  if (!Open(UIDefine::UICheckInView)) game.Tap("UIPlayerLevelHeroicView/btn_CheckInGate");
  WaitFor(game, "the check-in says it cannot be reached",
          [&] { return Shown(game, "UICheckInView/text_Unreachable"); });
  EXPECT_EQ(game.Find("UICheckInView/text_Unreachable")->GetComponentInChildren<platform::Text>()->GetText(),
            Localize("签到服务无法连接"));
  EXPECT_FALSE(Shown(game, "UICheckInView/text_TimeTitle")) << "no countdown of a cycle it does not know";
  EXPECT_FALSE(Shown(game, "UICheckInView/img_Cloud"));
  Close(game);
}

// Day 1's free gold doubled by the advert, then the golden track bought the same day: each bubble pays what it
// showed as it filled, the free day twice over and the golden day once, as its track is never doubled.
TEST_F(CheckInInPlay, TheGoldenDayBoughtAfterADoubledFreeDayPaysWhatItShows) {
  MapGame game(kCheckInOpen);
  Handed handed;
  platform::Settings::Set("adverts.pretend", "finish");
  LetTheIconFly(game);
  WaitFor(game, "the check-in opens by itself", [] { return Open(UIDefine::UICheckInView); });
  WaitFor(game, "the advert is offered", [&] { return Shown(game, "UICheckInView/UIVideoButton"); });
  CoinProxy& coins = *GameServer::GetInstance().player->coin;
  const int gold = coins.CoinValue(kGold);
  game.Tap("UICheckInView/UIVideoButton");
  WaitFor(game, "the doubled day", [&] { return handed.goods.size() == 1; });
  EXPECT_EQ(handed.goods[0], (Handed::Goods{UIShopBubbleType::SPRITE, static_cast<int>(kGold), 200}));

  coins.OperationCoin(kDiamond, 100, MonitorOperation::Plus, BI::ObtainPath::GM);
  game.Tap("UICheckInView/btn_Pay/img_IsNotChoose");
  game.Wait(0.5f);
  game.Tap("UICheckInView/UIBuyButton");
  game.WaitUntil("the golden day", [&] { return handed.goods.size() == 2; }, 5);
  EXPECT_EQ(handed.goods[1], (Handed::Goods{UIShopBubbleType::SPRITE, static_cast<int>(kGold), 200}));
  EXPECT_EQ(services::StandIns::Current().Web().Received("checkinNew/doCheckinAndGetItem").back().GetOr("multiple"),
            "1");
  Close(game);
  for (int popped = 0; popped < 4 && game.CountOf(kShopBubble) > 0; ++popped) {
    game.Wait(1);
    game.Tap(BubbleCell());
    game.Wait(2);
  }
  game.Wait(3);
  EXPECT_EQ(coins.CoinValue(kGold), gold + 400) << "200 for the doubled free day and 200 for the golden one";
}
}  // namespace
}  // namespace fern
