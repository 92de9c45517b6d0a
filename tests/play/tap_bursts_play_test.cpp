#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account/views/ui_appraise_pop_up_model.h"
#include "ads_analytics/obtain_path.h"
#include "ai/energy/worker_physical_control.h"
#include "base/errors.h"
#include "config/table_row.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/normal_article.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "packs/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/input/handlers.h"
#include "platform/input/hit_test.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "shop/worker_physical_shop_control.h"
#include "sprites/sprite_proxy.h"
#include "tasks/task_model.h"
#include "tests/support/island_player.h"
#include "tests/support/map_game.h"
#include "tests/support/map_queries.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

using namespace GameConstants;

// A pack that the shop offers by itself.
constexpr int kTriggerPack = 141;

bool Showing(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

Vec2 MiddleOf(const Playtest& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  const Ref<platform::RectLayout> rect = node->GetComponent<platform::RectLayout>();
  return rect->LocalToScreen(rect->LocalRect().Center());
}

// What a finger in a hurry does: taps on one spot, about a seventh of a second apart, as fast as a player taps.
void Burst(Playtest& game, Vec2 point, int taps) {
  for (int tap = 0; tap < taps; ++tap) {
    platform::Input::Press(point);
    game.Frames(2);
    platform::Input::Release();
    game.Wait(0.15f);
  }
}

// The button that a tap there would click, if any.
Ref<platform::Node> ButtonAt(Vec2 point) {
  return platform::FindHandler<platform::IClickHandler>(platform::HitTest(point).node);
}

struct EnergyShopBursts : ::testing::Test {
  static WorkerPhysicalShopControl& Shop() { return *GameServer::GetInstance().player->workerPhysicalShopControl; }
  static int Stamina() { return GameServer::GetInstance().player->workerPhysicalControl->_WorkerPhysical(); }
  static int Gold() { return Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT); }

  void SetUp() override {
    CoinHelper::OperationNumber(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, Gold(), MonitorOperation::Minus,
                                BI::ObtainPath::空);
    CoinHelper::OperationNumber(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, 1000, MonitorOperation::Plus, BI::ObtainPath::空);
    game.Tap("UIHeroCoinBarView/Panel/Content/WorkPhy/Button");
    game.WaitUntil("the energy shop", [] { return Showing(UIDefine::UIWorkerPhysicalShopView); });
    game.Wait(1);
  }

  static std::string Card(std::string_view part) {
    return "UIWorkerPhysicalShopView/Panel/img_Bg/Cards/GiftPackCard/" + std::string(part);
  }
  std::string Price() const { return game.Find(Card("btn_Buy"))->GetComponentInChildren<platform::Text>()->GetText(); }

  MapGame game;
};

// "Free" turns into the pack's price under the finger. The rest of the burst that took the gift buys nothing; a
// deliberate tap then buys at the price shown, and a price that rises under a burst takes none of its later taps.
TEST_F(EnergyShopBursts, TheTapsAfterFreeOrAfterAPriceChangeBuyNothing) {
  ASSERT_TRUE(game.Find(Card("btn_Free"))->ActiveInHierarchy());
  const Vec2 spot = MiddleOf(game, Card("btn_Free"));
  int stamina = Stamina();
  Burst(game, spot, 3);
  game.Wait(1.5f);
  EXPECT_EQ(Stamina(), stamina + 50) << "the free gift alone";
  EXPECT_EQ(Gold(), 1000) << "nothing bought";
  EXPECT_EQ(Shop()._BuyTimes(), 0);
  ASSERT_TRUE(game.Find(Card("btn_Buy"))->ActiveInHierarchy());
  ASSERT_EQ(ButtonAt(spot), game.Find(Card("btn_Buy"))) << "the price stands where Free stood";

  // The first two packs of the day cost 200 each, from the third 300.
  EXPECT_EQ(Price(), "200");
  stamina = Stamina();
  Burst(game, spot, 1);
  game.Wait(1.5f);
  EXPECT_EQ(Gold(), 800) << "a tap of its own buys at the price shown";
  EXPECT_EQ(Price(), "200");
  Burst(game, spot, 3);
  game.Wait(1.5f);
  EXPECT_EQ(Gold(), 600) << "the burst's first tap buys at 200, and the price then says 300";
  EXPECT_EQ(Price(), "300");
  EXPECT_EQ(Shop()._BuyTimes(), 2);
  EXPECT_EQ(Stamina(), stamina + 100);
  Burst(game, spot, 1);
  game.Wait(1.5f);
  EXPECT_EQ(Gold(), 300) << "and a tap of its own buys at 300";
}

// A triple tap on a confirmation's button: the first buys and closes it; the two after must not land on the shop's
// card that lay under it.
TEST(TapBursts, TheTapsAfterAConfirmationClosesDoNotLandOnTheShopBeneath) {
  Playtest game;
  game.Start();
  game.WaitUntil("the shop's button", [&] { return game.Find("UIHeroInstanceView/btn_Shop")->ActiveInHierarchy(); });
  game.Wait(2);
  game.Tap("UIHeroInstanceView/btn_Shop");
  game.Wait(1);
  const std::string tab = "UIShopView_new/Panel/Bg/TabBar/TabItem_10";
  game.Tap(tab);
  game.Wait(2);
  const int diamonds = Diamonds();
  game.Tap("UIShopView_new/Panel/Bg/Pages/TabScrollPanel_10/Content/514/Content/BuyButton");
  game.Wait(1);
  ASSERT_TRUE(Showing(UIDefine::UIPureTextPopUpView));
  const Vec2 spot = MiddleOf(game, "UIPureTextPopUpView/UIBuyButton");
  Burst(game, spot, 3);
  game.Wait(2);
  EXPECT_EQ(Diamonds(), diamonds - TableRow("table_shop_new", 514).Int("InitialPrice")) << "bought once";
  EXPECT_FALSE(Showing(UIDefine::UIPureTextPopUpView)) << "no second confirmation";
  EXPECT_FALSE(Showing(UIDefine::UIPretendAdvertView));
  const Ref<platform::Node> beneath = ButtonAt(spot);
  ASSERT_TRUE(beneath && beneath->IsChildOf(*game.Find("UIShopView_new"))) << "a button of the shop lies there";
}

// How a player taps a window's button again and again while it shuts: as fast or as slow as players tap, and never
// twice on quite the same spot. None of those taps may reach the shop beneath, whichever way the window was shut.
TEST(TapBursts, NoTapOnAConfirmationThatShutsReachesTheShopBeneath) {
  struct Case {
    std::string_view closedBy;  // the button of the confirmation that the taps are on
    bool buys;
    float gap;                // seconds from one press to the next
    std::vector<Vec2> spots;  // where each tap lands, from the button's middle
  };
  const std::vector<Case> cases = {
      {"Panel/BtnGroup/UIBuyButton", true, 0.4f, {{0, 0}, {0, 0}, {0, 0}}},
      {"Panel/BtnGroup/UIBuyButton", true, 0.25f, {{0, 0}, {70, 20}, {-65, -25}}},
      {"Panel/BtnGroup/UIBuyButton", true, 0.1f, {{-20, 10}, {90, -30}, {40, 35}}},
      {"Panel/img_Bg/btn_Close", false, 0.3f, {{0, 0}, {-30, -30}, {35, 25}}},
  };
  Playtest game;
  game.Start();
  game.WaitUntil("the shop's button", [&] { return game.Find("UIHeroInstanceView/btn_Shop")->ActiveInHierarchy(); });
  game.Wait(2);
  CoinHelper::OperationNumber(GAMEOBJECT_FIGURE_DIAMOND, 100, MonitorOperation::Plus, BI::ObtainPath::空);
  game.Tap("UIHeroInstanceView/btn_Shop");
  game.Wait(1);
  game.Tap("UIShopView_new/Panel/Bg/TabBar/TabItem_10");
  game.Wait(2);
  const int price = TableRow("table_shop_new", 514).Int("InitialPrice");
  for (const Case& tapping : cases) {
    SCOPED_TRACE(testing::Message() << tapping.closedBy << ", " << tapping.gap << " s apart");
    const int diamonds = Diamonds();
    game.Tap("UIShopView_new/Panel/Bg/Pages/TabScrollPanel_10/Content/514/Content/BuyButton");
    game.Wait(1);
    ASSERT_TRUE(Showing(UIDefine::UIPureTextPopUpView));
    const Vec2 middle = MiddleOf(game, "UIPureTextPopUpView/" + std::string(tapping.closedBy));
    for (const Vec2 spot : tapping.spots) {
      platform::Input::Press(middle + spot);
      game.Frames(2);
      platform::Input::Release();
      game.Wait(tapping.gap - 2.0f / 30);
    }
    game.Wait(2);
    EXPECT_EQ(Diamonds(), diamonds - (tapping.buys ? price : 0)) << "bought once, or not at all";
    EXPECT_FALSE(Showing(UIDefine::UIPureTextPopUpView)) << "no second confirmation";
    EXPECT_FALSE(Showing(UIDefine::UIPretendAdvertView));
    EXPECT_TRUE(Showing(UIDefine::UIShopView_new));
  }
}

// A window that comes up by itself while the player taps on the map, where its button then stands: the rating prompt,
// or a pack that the shop offers. The rest of the burst lands on that button and takes none of it, neither shutting
// the prompt nor buying the pack: the window stays until a tap of its own, once the finger has rested.
TEST(TapBursts, AWindowThatComesUpByItselfAmidTapsOnTheMapTakesNoneOfThem) {
  struct Case {
    std::string_view view;
    std::string_view button;
    std::function<void()> comes;
    std::string_view then;  // what that button's tap opens, if anything
  };
  const std::vector<Case> cases = {
      {UIDefine::UIFiveStarView, "btn_Cancle",
       [] { Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(Make<UIAppraisePopUpModel>())); }, ""},
      {UIDefine::UITriggerPackView, "Panel/btn_Buy",
       [] { Notify(MSG_UI_SYSTEMSHOP_TRIGGERPACK_POPUPVIEW, kTriggerPack); }, UIDefine::UIPretendStoreView},
  };
  Playtest game;
  game.Start();
  game.Wait(3);
  for (const Case& window : cases) {
    SCOPED_TRACE(window.view);
    // Where the button stands when the window is up.
    window.comes();
    game.WaitUntil("the window", [&] { return Showing(window.view); }, 3);
    game.Wait(1);
    const Vec2 spot = MiddleOf(game, std::string(window.view) + "/" + std::string(window.button));
    UIManager::GetInstance().Close(window.view);
    game.Wait(2);
    ASSERT_FALSE(Showing(window.view));
    ASSERT_FALSE(platform::HitTest(spot).isWidget) << "the map lies there";
    // Three taps a second there, the window coming up after the second.
    for (int tap = 0; tap < 8; ++tap) {
      if (tap == 2) window.comes();
      platform::Input::Press(spot);
      game.Frames(2);
      platform::Input::Release();
      game.Wait(0.3f);
    }
    game.Wait(1);
    EXPECT_TRUE(Showing(window.view)) << "shut by a tap meant for the map";
    if (!window.then.empty()) EXPECT_FALSE(Showing(window.then)) << "bought with a tap meant for the map";
    Burst(game, spot, 1);
    game.Wait(1.5f);
    EXPECT_FALSE(Showing(window.view)) << "a tap of its own";
    if (!window.then.empty()) {
      EXPECT_TRUE(Showing(window.then)) << "a tap of its own buys";
      UIManager::GetInstance().Close(window.then);
      game.Wait(1.5f);
    }
  }
}

// A new player taps the garden basket for the first task, at a steady pace, once Hazel's first merge is behind them.
// Each tap either lands on a window that stands over the basket, and is that window's, or reaches the basket and
// counts; no guide comes up at a tap on the basket, for the chosen article's guide waits for a seedling, whose merge it
// speaks of, and its first tap then brings it.
TEST(TapBursts, SteadyTapsOnTheBasketCountWheneverNoWindowStandsOverIt) {
  Playtest game(PlaytestOptions{.guides = true});
  game.Start();
  game.Wait(2);
  const auto taps = [] {
    for (const Ptr<TaskModel>& task : GameServer::GetInstance().player->newHomeTaskControl->GetNewHomelandTasks()) {
      if (task->taskId == "1001") return task->IsJudged() ? task->taskOwnedNum : 3;
    }
    return 3;
  };
  // The first merge, where Hazel's hand shows, between her pages.
  IslandPlayer player(game);
  for (int step = 0; step < 20 && Tutorial::GetInstance().InTutorial(); ++step) player.FollowGuide();
  player.ReadStory();  // Hazel's praise of the first merge
  ASSERT_FALSE(Tutorial::GetInstance().InTutorial());
  game.Wait(1);
  game.Tap(Cell{-4, 2});
  ASSERT_EQ(taps(), 1) << "the first tap on the garden basket";
  const Vec2 point = platform::Input::PointerPosition();
  // A third of a second from one press to the next, as a player taps who knows what comes.
  for (int tap = 2; tap <= 3; ++tap) {
    const platform::Hit over = platform::HitTest(point);
    const int before = taps();
    platform::Input::Press(point);
    game.Frames(2);
    platform::Input::Release();
    game.Wait(0.3f);
    EXPECT_FALSE(Tutorial::GetInstance().InTutorial()) << "a guide came up at the basket's tap " << tap;
    EXPECT_FALSE(over.isWidget) << "tap " << tap << " on " << (over.node ? over.node->Path() : std::string("nothing"));
    EXPECT_EQ(taps(), before + 1) << "tap " << tap;
  }
  EXPECT_EQ(taps(), 3) << "each of the three taps counted";
  // The task's card and the next task's come and go; the first tap on a seedling then brings the bar's guide.
  for (int second = 0; second < 8; ++second) {
    for (const std::string card : {UIDefine::UINewHomeCompleteTaskView, UIDefine::UINewHomeCreateTaskView}) {
      if (Showing(card)) game.Tap(card + "/BG");
    }
    game.Wait(1);
  }
  ASSERT_FALSE(Tutorial::GetInstance().InTutorial());
  Ptr<NormalArticle> seedling;
  for (const Ptr<NormalArticle>& each : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    if (!seedling && each->TableID() / 100 == 201) seedling = each;  // the seedlings' line, 20101 up
  }
  ASSERT_TRUE(seedling) << "a seedling on the island";
  game.Tap(seedling->Coordinate());
  game.WaitUntil("the bar's guide", [] { return Tutorial::GetInstance().InTutorial(); }, 5);
  EXPECT_EQ(Tutorial::GetInstance().CurTriggerId(), "105");
}

}  // namespace
}  // namespace fern
