#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ads_analytics/obtain_path.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_data_helper.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "playtest/playtest.h"
#include "progression/epitaph_proxy.h"
#include "progression/views/ui_reward_view.h"
#include "tests/support/another_run.h"
#include "tests/support/daisy_dell.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kTulip = 20104;  // the meadows' fixed offer, 15 diamonds
constexpr char kCards[] = "UIRewardView/Panel/RewardPanel/Scroll View/Viewport/Content/";

bool IsOpen(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }
EpitaphProxy& Chests() { return *GameServer::GetInstance().player->epitaph; }
CoinProxy& Coins() { return *GameServer::GetInstance().player->coin; }
UIRewardView& Pick() { return *UIManager::GetInstance().GetPanelView<UIRewardView>(UIDefine::UIRewardView); }

Vec2 OnScreen(const platform::Node& node) {
  const platform::RectLayout* rect = platform::RectLayout::Of(node);
  const Vec3 middle = rect ? Vec3(rect->WorldBounds().Center(), 0) : node.Position();
  return Vec2(UIManager::GetInstance().UICamera()->WorldToScreenPoint(middle));
}

// Daisy Dell won, and its reward pick opened over the complete screen, by name, as the pick is opened.
void WinDaisyDellAndOpenItsPick(Playtest& game) {
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kDaisyDell));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL; });
  game.Wait(2);
  WinDaisyDell(game);
  game.WaitUntil("the level is won", [] { return IsOpen(UIDefine::UILevelCompleteView); });
  game.Wait(3);
  CloseTheNewFind(game);
  UIManager::GetInstance().Open(UIDefine::UIRewardView, Make<UIRewardModel>(std::to_string(kDaisyDell), 3));
  game.WaitUntil("the reward pick", [] { return IsOpen(UIDefine::UIRewardView); });
  game.Wait(1.5f);
}

// The card that shows an entry of this article that is still on offer.
std::string CardOf(int article) {
  for (const UILevelRewardItem* item : Pick().Items()) {
    if (item->Data()->articleId == article && item->Data()->state == LevelRewardStute::Initial) {
      return std::string(kCards) + item->Root()->Name();
    }
  }
  return {};
}

// A won meadow level's pick: the level's chest is in a slot as the pick opens, listed first as taken; the tulip is
// chosen for 15 diamonds and the free goods of three stars for nothing, the bar showing what would be left; "done",
// tapped twice, pays 15 once and mails each chosen thing home once, and the player stays in the level.
TEST(RewardPickInPlay, AWonLevelsChestGoesToASlotAndDonePaysOnceThenMailsTheChoiceOnce) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  Coins().OperationCoin(GAMEOBJECT_FIGURE_DIAMOND, 40, MonitorOperation::Plus, BI::ObtainPath::GM);
  const int diamonds = Coins().Diamond();
  WinDaisyDellAndOpenItsPick(game);

  ASSERT_EQ(Chests().HasEmptyNum(), 2) << "the chest went into a slot as the pick opened";
  const int chest = Chests().Datas()[0]->BoxId;
  EXPECT_TRUE(chest == 20902 || chest == 20903) << chest;
  ASSERT_FALSE(Pick().Items().empty());
  EXPECT_EQ(Pick().Items()[0]->Data()->articleId, chest);
  EXPECT_EQ(Pick().Items()[0]->Data()->state, LevelRewardStute::IsCollected);
  EXPECT_TRUE(IsOpen(UIDefine::UIEpitaphBarView)) << "the chest flies to the bar";
  EXPECT_TRUE(Pick().EffectFly().Flying());

  const std::string tulip = CardOf(kTulip);
  ASSERT_FALSE(tulip.empty());
  game.Tap(tulip + "/img_Bg/btn_ByDiamon");
  game.Wait(1.5f);
  EXPECT_EQ(Pick().SumPrice(), 15);
  EXPECT_EQ(Pick().SumDiamond(), diamonds - 15) << "the bar shows what would be left";
  EXPECT_EQ(Coins().Diamond(), diamonds) << "nothing is paid before done";
  EXPECT_EQ(Pick().Items().back()->Data()->articleId, kTulip) << "a chosen card slides to the end";

  const std::string free = CardOf(20903);
  ASSERT_FALSE(free.empty()) << "three stars' free gift box";
  game.Tap(free + "/img_Bg/btn_Free");
  game.Wait(1.5f);
  EXPECT_EQ(Pick().SelectedCount(), 2);

  const Vec2 done = OnScreen(*game.Find("UIRewardView/Panel/btn_Done"));
  game.TapAt(done);
  game.TapAt(done);
  game.WaitUntil("the pick closed", [] { return !IsOpen(UIDefine::UIRewardView); });
  EXPECT_EQ(Coins().Diamond(), diamonds - 15);
  const std::vector<int> mailed = TakeTheMail(HomeLandLevelID);
  EXPECT_EQ(std::ranges::count(mailed, kTulip), 1);
  EXPECT_EQ(std::ranges::count(mailed, 20903), 1);
  EXPECT_EQ(mailed.size(), 2u) << "only what was chosen, and not the chest, which waits in its slot";
  EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_LEVEL) << "no state hears the pick's end: the player stays";
}

// Too few diamonds: the paid card is refused with the lack-of-diamonds offer and stays on offer; a choice put back
// slides back among the others, and the count and the bar follow.
TEST(RewardPickInPlay, APaidCardNeedsTheDiamondsAndPuttingOneBackRestoresTheCount) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  const int have = Coins().Diamond();
  if (have >= 15)
    Coins().OperationCoin(GAMEOBJECT_FIGURE_DIAMOND, have - 10, MonitorOperation::Minus, BI::ObtainPath::GM);
  WinDaisyDellAndOpenItsPick(game);
  const std::string free = CardOf(20903);
  ASSERT_FALSE(free.empty());
  const auto place = [](int article) {
    const std::vector<UILevelRewardItem*>& items = Pick().Items();
    return std::ranges::find_if(items,
                                [&](const UILevelRewardItem* item) {
                                  return item->Data()->articleId == article &&
                                         item->Data()->state != LevelRewardStute::IsCollected;
                                }) -
           items.begin();
  };
  const auto first = place(20903);
  game.Tap(free + "/img_Bg/btn_Free");
  game.Wait(1.5f);
  EXPECT_EQ(Pick().SelectedCount(), 1);
  EXPECT_EQ(place(20903), static_cast<long>(Pick().Items().size()) - 1);
  // The row runs on past the frame: a swipe brings its end into view.
  const Vec2 list = OnScreen(*game.Find("UIRewardView/Panel/RewardPanel/Scroll View"));
  game.DragAt(list + Vec2(400, 0), list - Vec2(400, 0));
  game.Wait(1);
  game.Tap(free + "/img_Bg/btn_Cancel");
  game.Wait(1.5f);
  EXPECT_EQ(Pick().SelectedCount(), 0);
  EXPECT_EQ(place(20903), first) << "back in its first place among those not taken";
  EXPECT_TRUE(game.Find(free + "/img_Bg/btn_Free")->ActiveInHierarchy());

  const std::string tulip = CardOf(kTulip);
  ASSERT_FALSE(tulip.empty());
  game.Tap(tulip + "/img_Bg/btn_ByDiamon");
  game.Wait(1);
  EXPECT_EQ(Pick().SelectedCount(), 0);
  EXPECT_EQ(Pick().SumPrice(), 0);
  EXPECT_TRUE(game.Find(tulip + "/img_Bg/btn_ByDiamon")->ActiveInHierarchy());
  UIManager::GetInstance().CloseAll();
  game.Wait(1);
}

// Killed right after "done": the payment and the parcel reached the disk together, and the chest won sits in its
// slot, so the next run has each once.
TEST(RewardPickInPlay, APickKilledAfterDoneKeepsThePaymentTheParcelAndTheChestOnce) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const std::filesystem::path note = folder / "diamonds_before_done";
  KilledIn([&] {
    Playtest game({.dataFolder = folder, .console = true});
    game.Start();
    game.Wait(1);
    Coins().OperationCoin(GAMEOBJECT_FIGURE_DIAMOND, 40, MonitorOperation::Plus, BI::ObtainPath::GM);
    WinDaisyDellAndOpenItsPick(game);
    game.Tap(CardOf(kTulip) + "/img_Bg/btn_ByDiamon");
    game.Wait(1.5f);
    platform::Files::Write(note, std::to_string(Coins().Diamond()));
    game.Tap("UIRewardView/Panel/btn_Done");
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .console = true});
    game.Start();
    game.Wait(1);
    EXPECT_EQ(Coins().Diamond(), std::stoi(platform::Files::Read(note).value_or("0")) - 15);
    EXPECT_EQ(Chests().HasEmptyNum(), 2);
    EXPECT_EQ(std::ranges::count(TakeTheMail(HomeLandLevelID), kTulip), 1);
  });
}

}  // namespace
}  // namespace fern
