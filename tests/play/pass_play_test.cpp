#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ai/energy/worker_physical_control.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/geometry.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "pass/pass_task_control.h"
#include "pass/views/ui_pass_views.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/material.h"
#include "platform/scene/node.h"
#include "platform/text/text_layout.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/paint_state.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "shop/shop_tab_type.h"
#include "shop/views/ui_shop_model_new.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"
#include "tests/support/map_queries.h"
#include "tests/support/pass_track.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kSeedling = 20101;
constexpr int kShopBubble = 10;   // the item bubble that the shop's goods and the pass's articles land in
constexpr int kMergeTask = 1001;  // the first day's "merge 10 times", worth 30 points
constexpr char kClose[] = "UIPassStartView/CommonPanel/CodeControl/Close";
constexpr int kBear = 116002;  // orders at once, so the orders show a pass bonus

WarnetPassavant& Pass() { return *GameServer::GetInstance().warnetPassavant; }
PassData& Record() { return *Pass().CurPassBundle()->PassData; }
bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

// The pass open from the start, with the stand-ins on.
MapSetup PassOpen(const std::filesystem::path& folder) {
  return {.files = {{"tables/table_system_open/pass.csv", "id,OpenExpression,ConditionOpen0\n220,0,0\n"}},
          .dataFolder = folder,
          .offline = false};
}

void OpenPassWindow(MapGame& game) {
  game.WaitUntil("the pass's gate", [] {
    const Ptr<UIPassGateView> gate = UIManager::GetInstance().GetPanelView<UIPassGateView>(UIDefine::UIPassGateView);
    return gate && gate->IsOpen() && gate->Gate();
  });
  game.Wait(0.5f);
  game.Tap("UIPassGateView/Icon");
  game.WaitUntil("the pass window", [] { return Open(UIDefine::UIPassStartView); }, 5);
  game.Wait(1);
}

void ClosePassWindow(MapGame& game) {
  game.Tap(kClose);
  game.Wait(1.5f);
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

// A level's free or golden cell, below the window.
std::string RewardCell(int level, const char* row) { return "PassReward" + std::to_string(level) + "/" + row; }
std::string InWindow(const std::string& cell) { return "UIPassStartView/" + cell; }

// One level for diamonds, through the purchase page and the confirmation.
void BuyOneLevel(MapGame& game) {
  game.Tap("UIPassStartView/CommonPanel/CodeControl/BuyLevel");
  game.Wait(0.5f);
  game.Tap("UIPassStartView/Level1/CostBtn");
  game.WaitUntil("the confirmation", [] { return Open(UIDefine::UIPureTextPopUpView); }, 5);
  game.Wait(0.5f);
  game.Tap("UIPureTextPopUpView/Panel/BtnGroup/UIBuyButton");
  game.Wait(1);
}

// Three seedlings in a row, the last dragged onto the middle one: a merge. The sprigs it makes stand apart.
void MergeTenTimes(MapGame& game) {
  for (int i = 0; i < 10; ++i) {
    const int x = i < 5 ? -4 : 0;
    const int y = -4 + 2 * (i % 5);
    game.Put(kSeedling, {x, y});
    game.Put(kSeedling, {x + 1, y});
    game.Put(kSeedling, {x + 3, y});
    game.Drag({x + 3, y}, {x + 1, y});
    game.Settle();
  }
}

// Pass tasks count merges; points and levels bought fill the track; a step claimed by a tap on its picture or its tag
// pays once, an article in a bubble that lands when the window closes; the golden track bought in the pretend store
// unlocks its cells; and a restart keeps all of it.
TEST(PassInPlay, TasksCountMergesTheGoldenTrackIsBoughtClaimsPayAndARestartKeepsIt) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    MapGame game(PassOpen(folder));
    OpenPassWindow(game);
    EXPECT_FALSE(game.Find(InWindow(RewardCell(1, "Free/Receive")))->ActiveInHierarchy()) << "nothing reached";
    ClosePassWindow(game);

    MergeTenTimes(game);
    game.Wait(1);
    const Ptr<TaskModel> task = GameServer::GetInstance().player->passTaskControl->GetPassTaskRunTimeModel(kMergeTask);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->taskStuta, TaskStuta::Completed);
    EXPECT_EQ(Record().passScore, 30);

    OpenPassWindow(game);
    const int diamonds = game.Coins(GAMEOBJECT_FIGURE_DIAMOND);
    BuyOneLevel(game);
    EXPECT_EQ(Record().passScore, 130) << "a level bought keeps the points made toward the next";
    EXPECT_EQ(game.Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds - 20);

    // The "Claim" tag under a reward claims it, as the reward's picture does.
    const int gold = game.Coins(1013);
    TapOnThePassTrack(game, RewardCell(1, "Free/Receive"));
    game.Wait(1);
    EXPECT_EQ(game.Coins(1013), gold + 50);
    EXPECT_TRUE(game.Find(InWindow(RewardCell(1, "Free/Complete")))->ActiveInHierarchy());
    EXPECT_TRUE(game.Find(InWindow(RewardCell(1, "Vip/Locker")))->ActiveInHierarchy()) << "the golden cell is locked";
    EXPECT_FALSE(game.Find(InWindow(RewardCell(1, "Vip/Receive")))->ActiveInHierarchy());

    // The golden track, in the pretend store.
    game.Tap("UIPassStartView/GetVip/Get");
    game.WaitUntil("the offer", [] { return Open(UIDefine::UIPassPayView); }, 5);
    game.Wait(1);
    game.Tap("UIPassPayView/UIBuyButton");
    game.WaitUntil("the store's sheet", [] { return Open(UIDefine::UIPretendStoreView); }, 5);
    game.Wait(1);
    game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
    game.WaitUntil("the thanks", [] { return Open(UIDefine::UIPassPaySuccessView); }, 10);
    EXPECT_TRUE(Pass().IsVip());
    game.Wait(1.5f);
    // The store's word on the payment comes over the thanks.
    if (Open(UIDefine::UIPureTextPopUpView)) {
      game.Tap("UIPureTextPopUpView/btn_OK");
      game.Wait(1);
    }
    game.Tap("UIPassPaySuccessView/BG");
    game.Wait(1);

    OpenPassWindow(game);
    EXPECT_TRUE(game.Find(InWindow(RewardCell(1, "Vip/Receive")))->ActiveInHierarchy());
    TapOnThePassTrack(game, RewardCell(1, "Vip"));
    game.Wait(1);
    EXPECT_TRUE(Record().rewardRecords[0]->vipGet);

    // The second level's rewards are articles: they fly to the map as a bubble when the window closes.
    BuyOneLevel(game);
    const int bubbles = game.CountOf(kShopBubble);
    TapOnThePassTrack(game, RewardCell(2, "Free"));
    TapOnThePassTrack(game, RewardCell(2, "Vip"));
    game.Wait(1);
    if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "pass_gathered.png");
    // They gather in a bubble inside the window, clear of the track, until it closes.
    const Ref<platform::Node> gathering = game.Find("UIShopBubbleView/Bubble/Icon");
    ASSERT_TRUE(gathering);
    const Rect gathered = ScreenRect(*gathering);
    const Rect window = ScreenRect(*game.Find("UIPassStartView/CommonPanel"));
    EXPECT_TRUE(window.Contains(gathered.Min()) && window.Contains(gathered.Max())) << "inside the window";
    // Nor on anything of any page that the player reads or taps while it waits: the grand prize, the tasks, the
    // benefits and the header's tabs, counters and buttons.
    for (const char* part :
         {"RewardPanel/Scroll View", "DisplayPanel", "TaskPanel/CodeControl/Scroll View",
          "TaskPanel/CodeControl/Scroll View1", "TaskPanel/CodeControl/WeekTitle", "FarePanel/CodeControl/Content",
          "FarePanel/CodeControl/Text", "RewardBtn", "TaskBtn", "FareBtn", "CodeControl/Level",
          "CodeControl/TotalPoint", "CodeControl/BuyLevel", "CodeControl/TimeBg", "CodeControl/GetVip/Desc",
          "CodeControl/GetVip/Get", "CodeControl/Close", "Content/Curtain"}) {
      const Ref<platform::Node> node = game.Find(std::string("UIPassStartView/") + part);
      ASSERT_TRUE(node) << part;
      const Rect there = ScreenRect(*node);
      EXPECT_FALSE(gathered.Overlaps(there))
          << "clear of " << part
          << Format(": the bubble at {0},{1} {2}x{3}, it at {4},{5} {6}x{7}", gathered.x, gathered.y, gathered.width,
                    gathered.height, there.x, there.y, there.width, there.height);
    }
    ClosePassWindow(game);
    game.Wait(3);
    EXPECT_GT(game.CountOf(kShopBubble), bubbles);
    game.Quit();
  });

  MapGame game(PassOpen(folder));
  game.WaitUntil("the season", [] { return Pass().HasPass(); }, 10);
  EXPECT_TRUE(Pass().IsVip());
  EXPECT_EQ(Record().passScore, 230);
  EXPECT_TRUE(Record().rewardRecords[0]->freeGet);
  EXPECT_TRUE(Record().rewardRecords[1]->vipGet);
  const Ptr<TaskModel> task = GameServer::GetInstance().player->passTaskControl->GetPassTaskRunTimeModel(kMergeTask);
  ASSERT_TRUE(task);
  EXPECT_EQ(task->taskStuta, TaskStuta::Completed) << "the task's progress is kept";
  OpenPassWindow(game);
  EXPECT_TRUE(game.Find(InWindow(RewardCell(2, "Vip/Complete")))->ActiveInHierarchy());
}

// The golden track's daily energy pays once a day: once taken, its Claim greys out until midnight, and a further tap
// pays nothing.
TEST(PassInPlay, TheDailyEnergyPaysOnceAndItsClaimGreysUntilMidnight) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  MapGame game(PassOpen(folder));
  game.WaitUntil("the season", [] { return Pass().HasPass(); }, 10);
  Record().isVip = true;
  OpenPassWindow(game);
  const auto stamina = [] { return GameServer::GetInstance().player->workerPhysicalControl->_WorkerPhysical(); };
  const auto claim = [&] { return game.Find(InWindow("Power/Receive"))->GetComponent<platform::Button>(); };
  const auto greyed = [&] {
    platform::PaintState state;
    claim()->Affect(state);
    return state.grey;
  };
  ASSERT_TRUE(claim()->Interactable());
  EXPECT_FALSE(greyed());

  const int before = stamina();
  game.Tap(InWindow("Power/Receive"));
  game.Wait(1);
  const int energy = Pass().CurPassBundle()->PassInfo->EnergyPoint;
  EXPECT_EQ(stamina(), before + energy);
  EXPECT_GT(Record().powerTimeStamp, Pass().CurPassBundle()->TimeStamp) << "not again before midnight";
  EXPECT_FALSE(claim()->Interactable());
  EXPECT_TRUE(greyed()) << "the claim shows that it is taken";

  game.Tap(InWindow("Power/Receive"));
  game.Wait(1);
  EXPECT_EQ(stamina(), before + energy) << "a second tap pays nothing";
}

// The window says what its clock counts down to, and the golden track's offer says how long the season still runs.
// Once the clock crosses the season's end the same clock counts down the day for taking rewards, and the golden
// track's buttons are greyed: a tap on them says that the pass can no longer be bought, and opens no offer. The orders,
// which only offer the pass's bonus, offer it no more.
TEST(PassInPlay, TheSeasonsEndIsShownBeforeTheGoldenTrackIsSoldAndItsOffersGreyOrGoOnceItHasCome) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  MapGame game(PassOpen(folder));
  game.WaitUntil("the season", [] { return Pass().HasPass(); }, 10);
  const PassBundle& bundle = *Pass().CurPassBundle();
  const auto text = [&](std::string_view path) {
    return game.Find(path)->GetComponentInChildren<platform::Text>()->GetText();
  };
  const auto greyed = [&](std::string_view path) {
    const Ref<platform::Image> image = game.Find(path)->GetComponentInChildren<platform::Image>();
    return image->GetMaterial() && image->GetMaterial()->Shader() == "Tovrel/UI/UIDesaturate";
  };
  // While the season runs, a bear's order offers the pass's bonus.
  const Cell bear = FreeRowStart(1);
  game.Put(kBear, bear);
  game.Wait(2.5f);
  const auto orders = [&] {
    // A shop window may be up over the island: it is put away first.
    if (Open(UIDefine::UIShopView_new)) UIManager::GetInstance().Close(UIDefine::UIShopView_new);
    game.WaitUntil("the shop to shut", [] { return !Open(UIDefine::UIShopView_new); });
    game.Wait(1.5f);
    game.Tap(bear);
    game.WaitUntil("the orders", [] { return Open(UIDefine::UIOrderSystemView); }, 5);
    game.Wait(1);
    return game.Find("UIOrderSystemView/Panel/Content/OrderPanel/Valid/Buff/Get")->ActiveInHierarchy();
  };
  EXPECT_TRUE(orders());
  game.Close(UIDefine::UIOrderSystemView);
  game.Wait(1);
  OpenPassWindow(game);
  ASSERT_EQ(bundle.PassState, PassState::START);
  EXPECT_EQ(text(InWindow("TimeTitle")), Localize("通行证赛季剩余时间"));
  EXPECT_EQ(text(InWindow("TimeBg/Time")), TimeHelper::GetHaveDayTimeFormat(bundle.LeftTime));
  EXPECT_EQ(bundle.LeftTime, bundle.PassInfo->RewardTimeStamp - bundle.TimeStamp) << "to the season's end";
  EXPECT_FALSE(greyed(InWindow("GetVip/Get")));
  game.Tap(InWindow("GetVip/Get"));
  game.WaitUntil("the golden track's offer", [] { return Open(UIDefine::UIPassPayView); }, 5);
  game.Wait(0.5f);
  EXPECT_EQ(text("UIPassPayView/SeasonEnd/Time"),
            Localize("通行证购买赛季剩余", TimeHelper::GetHaveDayTimeFormat(bundle.LeftTime)));
  game.Close(UIDefine::UIPassPayView);
  game.Wait(1);

  // A minute before the end, and the end seen with the window open.
  game.Away(static_cast<double>(bundle.LeftTime - 60));
  OpenPassWindow(game);
  EXPECT_EQ(text(InWindow("TimeTitle")), Localize("通行证赛季剩余时间"));
  game.Wait(62);
  ASSERT_EQ(bundle.PassState, PassState::REWARD);
  ASSERT_TRUE(Open(UIDefine::UIPassStartView));
  EXPECT_EQ(text(InWindow("TimeTitle")), Localize("通行证领奖剩余时间"));
  EXPECT_EQ(bundle.LeftTime, bundle.PassInfo->CloseTimeStamp - bundle.TimeStamp) << "to the end of the rewards";
  EXPECT_EQ(text(InWindow("TimeBg/Time")), TimeHelper::GetHaveDayTimeFormat(bundle.LeftTime));
  EXPECT_TRUE(greyed(InWindow("GetVip/Get")));
  EXPECT_TRUE(greyed(InWindow("Power/Get")));
  game.Tap(InWindow("GetVip/Get"));
  game.Wait(1);
  EXPECT_FALSE(Open(UIDefine::UIPassPayView)) << "no offer of what can no longer be bought";
  EXPECT_TRUE(Open(UIDefine::UIPassStartView));

  // The shop's button that offers the golden track is greyed alike.
  ClosePassWindow(game);
  auto shop = Make<UIShopModel_new>();
  shop->ShopTab_FirstShow = ShopTabType::HeroicIngredientsTab;
  UIManager::GetInstance().Open(UIDefine::UIShopView_new, shop);
  game.Wait(2.5f);
  ASSERT_TRUE(game.Find("UIShopView_new/btn_Pass")->ActiveInHierarchy());
  EXPECT_TRUE(greyed("UIShopView_new/btn_Pass"));
  {
    // The words of the wait for new goods beside it end before the button begins.
    const Ref<platform::Node> line = game.Find("UIShopView_new/text_Refresh");
    ASSERT_TRUE(line);
    const Ref<platform::Text> text = line->GetComponent<platform::Text>();
    ASSERT_TRUE(text && !text->GetText().empty());
    const platform::RectLayout& layout = *platform::RectLayout::Of(*line);
    const Vec2 low = layout.LocalToScreen(text->Layout().Bounds().Min());
    const Vec2 high = layout.LocalToScreen(text->Layout().Bounds().Max());
    const platform::RectLayout& button = *platform::RectLayout::Of(*game.Find("UIShopView_new/btn_Pass"));
    const Vec2 buttonLow = button.LocalToScreen(button.LocalRect().Min());
    const Vec2 buttonHigh = button.LocalToScreen(button.LocalRect().Max());
    EXPECT_LT(std::max(low.x, high.x) + 8, std::min(buttonLow.x, buttonHigh.x)) << text->GetText();
  }
  UIManager::GetInstance().Close(UIDefine::UIShopView_new);
  game.WaitUntil("the shop to shut", [] { return !Open(UIDefine::UIShopView_new); });

  // The orders no longer offer the pass's bonus at all: the bear's order shows no button for it.
  EXPECT_FALSE(orders());
  ASSERT_TRUE(game.Find("UIOrderSystemView/Panel/Content/OrderPanel/Valid")->ActiveInHierarchy());
  EXPECT_FALSE(game.Find("UIOrderSystemView/Panel/Content/OrderPanel/Valid/Buff")->ActiveInHierarchy());
}

}  // namespace
}  // namespace fern
