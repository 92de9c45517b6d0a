#include "pass/warnet_passavant.h"

#include <gtest/gtest.h>

#include "account/messages.h"
#include "account/ui_replace_head_icon_control.h"
#include "base/lists.h"
#include "core/bus/subscriptions.h"
#include "core/features/system_event.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/time/realtime.h"
#include "core/time/time_helper.h"
#include "pass/messages.h"
#include "pass/pass_task_control.h"
#include "persistence/player.h"
#include "persistence/player/user_data_proxy.h"
#include "platform/app/clock.h"
#include "progression/messages.h"
#include "shop/messages.h"
#include "shop/shop_bubble_data.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int64_t kGold = 1013;
constexpr int kFirstSeason = 1;
// The first season runs from 5 January 2026 at midnight; the game starts that morning at 10:00, at Greenwich.
constexpr int64_t kStart = 1'767'571'200;

WarnetPassavant& Pass() { return *GameServer::GetInstance().warnetPassavant; }
PassTaskControl& Tasks() { return *GameServer::GetInstance().player->passTaskControl; }
PassData& Record() { return *Pass().CurPassBundle()->PassData; }

const MapSetup kPassOpen{
    .files = {{"tables/table_system_open/pass.csv", "id,OpenExpression,ConditionOpen0\n220,0,0\n"}}, .offline = false};

struct Heard : Object {
  std::vector<ShopBubbleData> bubbles;
  int ends = 0;
  int toReward = 0;
  int toClose = 0;
  std::vector<std::pair<int64_t, int>> coins;
  Subscriptions subscriptions;
  Heard() {
    subscriptions.Add(MSG_COIN_MODIFY_VALUE_ANIMATION, {this, [this](int64_t type, int count, Vec3, Action<float>) {
                                                          coins.emplace_back(type, count);
                                                        }});
    subscriptions.Add(MSG_SHOP_BUBBLE_WITH_DATA, {this, [this](ShopBubbleData data) { bubbles.push_back(data); }});
    subscriptions.Add(MSG_PASS_START_TO_REWARD, {this, [this] { ++toReward; }});
    subscriptions.Add(MSG_PASS_REWARD_TO_CLOSE, {this, [this] { ++toClose; }});
  }
};

class PassManager : public testing::Test {
 protected:
  explicit PassManager(const MapSetup& setup = kPassOpen) : game(setup) {
    game.WaitUntil("the season", [] { return Pass().HasPass(); }, 10);
  }
  MapGame game;
  Heard heard;
};

// The season that runs when the game starts is taken up in its running phase with the time left of it; its tasks are
// made once and the day's are offered; at its end it gives way to the next one, whose record replaces its own.
TEST_F(PassManager, TheRunningSeasonIsTakenUpAndGivesWayToTheNext) {
  const PassBundle& bundle = *Pass().CurPassBundle();
  EXPECT_EQ(Pass().PassId(), kFirstSeason);
  EXPECT_EQ(bundle.PassState, PassState::START);
  const int64_t reward = kStart + 27 * 86400;
  EXPECT_NEAR(static_cast<double>(bundle.LeftTime), static_cast<double>(reward - platform::Clock::UnixSeconds()), 2);
  EXPECT_TRUE(Pass().PassTaskEnable());
  EXPECT_EQ(Tasks().RunTimeData().passId, kFirstSeason);
  EXPECT_EQ(Tasks().CurTasks().size(), 8u) << "three daily and five weekly tasks";
  EXPECT_EQ(Pass().RefreshDayTimeStamp, kStart + 86400);
  EXPECT_EQ(Pass().RefreshWeekTimeStamp, kStart + 7 * 86400);
  for (const Ptr<TaskModel>& task : Tasks().CurTasks()) {
    EXPECT_EQ(task->taskStuta, TaskStuta::Initiated) << task->taskId << " opened by the first second";
  }

  // The next midnight offers the next day's tasks; the week's stay with their progress.
  Tasks().CurTasks().back()->taskOwnedNum = 7;
  const std::string weekly = Tasks().CurTasks().back()->taskId;
  game.Away(static_cast<double>(kStart + 86400 + 5 - platform::Clock::UnixSeconds()));
  game.Wait(1);
  ASSERT_EQ(Tasks().CurTasks().size(), 8u);
  EXPECT_NE(Tasks().CurTasks().front()->taskId, std::to_string(kFirstSeason * 1000 + 1)) << "a new day";
  EXPECT_EQ(Tasks().CurTasks().back()->taskId, weekly);
  EXPECT_EQ(Tasks().CurTasks().back()->taskOwnedNum, 7);

  game.Away(static_cast<double>(reward + 2 - platform::Clock::UnixSeconds()));
  game.Wait(1);
  EXPECT_EQ(bundle.PassState, PassState::REWARD);
  EXPECT_FALSE(Pass().PassTaskEnable());
  EXPECT_EQ(heard.toReward, 1);

  game.Away(86400);
  game.Wait(2);
  EXPECT_EQ(heard.toClose, 1);
  ASSERT_TRUE(Pass().HasPass());
  EXPECT_EQ(Pass().PassId(), kFirstSeason + 1);
  EXPECT_EQ(Pass().CurPassBundle()->PassState, PassState::START);
  EXPECT_FALSE(Pass().Records().Contains(kFirstSeason)) << "the closed season's record is dropped";
  EXPECT_EQ(Tasks().RunTimeData().passId, kFirstSeason + 1);
}

// A step pays once, whatever taps come after; the better track pays only once bought; an article goes to the map as a
// bubble; a buff step raises the buff it names.
TEST_F(PassManager, EachStepPaysOnceAndTheBetterTrackOnlyOnceBought) {
  const PassInfo& info = *Pass().CurPassBundle()->PassInfo;
  Record().passScore = info.PointInfo()[9]->Score;  // the tenth step, a stamina buff
  const int gold = game.Coins(kGold);
  Pass().OnGetReward(0, false, Vec3(0), Vec3(0), Vec3(0));
  Pass().OnGetReward(0, false, Vec3(0), Vec3(0), Vec3(0));
  EXPECT_EQ(game.Coins(kGold), gold + info.PointInfo()[0]->FreeRewardNum);
  EXPECT_TRUE(Record().rewardRecords[0]->freeGet);

  Pass().OnGetReward(1, true, Vec3(0), Vec3(0), Vec3(0));
  EXPECT_FALSE(Record().rewardRecords[1]->vipGet) << "not bought";
  Pass().OnGetReward(10, false, Vec3(0), Vec3(0), Vec3(0));
  EXPECT_FALSE(Record().rewardRecords[10]->freeGet) << "not reached";

  Pass().OnGetReward(1, false, Vec3(0), Vec3(1, 2, 0), Vec3(3, 4, 0));
  ASSERT_EQ(heard.bubbles.size(), 1u);
  EXPECT_EQ(heard.bubbles[0].id, info.PointInfo()[1]->FreeRewardId);
  EXPECT_EQ(heard.bubbles[0].toLevelId, 9998);
  EXPECT_EQ(heard.bubbles[0].itemUIPos, Vec3(1, 2, 0));
  EXPECT_TRUE(Pass().refreshForBubble);

  const int before = Pass()._PhyBuff();
  Pass().OnGetReward(9, false, Vec3(0), Vec3(0), Vec3(0));
  EXPECT_EQ(Pass()._PhyBuff(), before - 5);
  EXPECT_FLOAT_EQ(Pass().PhyBuff(), (before - 5) * 0.01f);

  Notify(MSG_PASS_BUY_VIP);
  EXPECT_TRUE(Pass().IsVip());
  EXPECT_EQ(Pass()._PhyBuff(), before - 5 + info.PhyBuffVip);
  EXPECT_TRUE(Pass().BottomFrameBuff());
  Pass().OnGetReward(1, true, Vec3(0), Vec3(0), Vec3(0));
  Pass().OnGetReward(1, true, Vec3(0), Vec3(0), Vec3(0));
  EXPECT_EQ(heard.bubbles.size(), 2u) << "the better article, once";
}

// A portrait step unlocks its portrait through the portraits' own unlock: announced as new once, and a second claim or
// a portrait already owned adds nothing.
TEST_F(PassManager, APortraitStepUnlocksItsPortraitAsNew) {
  const PassInfo& info = *Pass().CurPassBundle()->PassInfo;
  int portrait = -1;
  int index = -1;
  for (int i = 0; i < static_cast<int>(info.PointInfo().size()) && index < 0; ++i) {
    if (info.PointInfo()[i]->FreeRewardType != PassRewardType::HEAD_ICON) continue;
    index = i;
    portrait = info.PointInfo()[i]->FreeRewardNum;
  }
  ASSERT_GE(index, 0) << "the free track gives a portrait";
  std::vector<int> announced;
  Subscriptions listen;
  listen.Add(MSG_HEADICON_NEW_UNLOCK, {&heard, [&announced](int id) { announced.push_back(id); }});
  UserDataProxy& profile = *GameServer::GetInstance().player->userDataProxy;
  ASSERT_FALSE(Contains(profile.GetUnlockedHeadIconIDs(), portrait));

  Record().passScore = info.PointInfo()[index]->Score;
  Pass().OnGetReward(index, false, Vec3(0), Vec3(0), Vec3(0));
  Pass().OnGetReward(index, false, Vec3(0), Vec3(0), Vec3(0));
  EXPECT_TRUE(Contains(profile.GetUnlockedHeadIconIDs(), portrait));
  EXPECT_EQ(announced, std::vector<int>{portrait});
  EXPECT_TRUE(Contains(UIReplaceHeadIconControl::GetInstance().NewUnlockHeadIcon_IDs, portrait)) << "marked new";
}

// The daily stamina is taken once a local day; the final prize once, only with the top of the track reached.
TEST_F(PassManager, TheDailyStaminaComesBackAtMidnight) {
  const int64_t stamina = 1015;
  const int energy = Pass().EnergyPoint();
  ASSERT_GT(energy, 0);
  Pass().OnGetPower(Vec3(0));
  Pass().OnGetPower(Vec3(0));
  using Given = std::vector<std::pair<int64_t, int>>;
  EXPECT_EQ(heard.coins, (Given{{stamina, energy}}));
  EXPECT_EQ(Record().powerTimeStamp, kStart + 86400);
  game.Away(static_cast<double>(kStart + 86400 - platform::Clock::UnixSeconds()));
  game.Wait(1);
  Pass().OnGetPower(Vec3(0));
  EXPECT_EQ(heard.coins, (Given{{stamina, energy}, {stamina, energy}}));

  Pass().OnGetFinalReward();
  Pass().OnGetFinalReward();
  EXPECT_TRUE(Record().finalGet);
}

// Another screen's button that offers the golden track opens its offer while the season runs, and then runs the
// caller's own step.
TEST_F(PassManager, OtherScreensButtonsOpenTheOfferWhileTheSeasonRuns) {
  bool called = false;
  Notify(MSG_PASS_CLICK_GET_BUTTON, Action<>::Unowned([&] { called = true; }));
  game.Wait(1);
  EXPECT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIPassPayView));
  EXPECT_TRUE(called);
}

// Where the week's end falls: the first local midnight of the start's weekday after the moment, in the season's four
// weeks; past them, the moment itself.
TEST(PassClock, MidnightsAndWeekEnds) {
  platform::Clock::SetTimeZone(0);
  const int64_t monday = 1'767'607'200;  // Monday 5 January 2026, 10:00
  EXPECT_EQ(WarnetPassavant::TonightTimeStamp(monday), 1'767'657'600);
  EXPECT_EQ(WarnetPassavant::TonightTimeStamp(1'767'657'600 - 30), 1'767'657'600) << "23:59:30";
  EXPECT_EQ(WarnetPassavant::TonightTimeStamp(1'767'657'600), 1'767'657'600 + 86400);
  const int64_t nextMonday9 = monday + 7 * 86400 - 3600;
  EXPECT_EQ(WarnetPassavant::WeekendTimeStamp(nextMonday9, monday), 1'767'571'200 + 14 * 86400);
  EXPECT_EQ(WarnetPassavant::WeekendTimeStamp(monday, monday), 1'767'571'200 + 7 * 86400);
  EXPECT_EQ(WarnetPassavant::WeekendTimeStamp(monday + 29 * 86400, monday), monday + 29 * 86400);
}

// The better track bought before any season was taken up here, as a purchase granted again at start-up is, is kept
// and applied to its season once that is taken up.
TEST(PassBeforeItsSeason, ABetterTrackBoughtBeforeTheSeasonIsTakenUpIsKept) {
  MapGame game({.offline = false});
  game.WaitUntil("a trusted clock", [] { return GameServer::GetInstance().realtime->Valid(); });
  ASSERT_FALSE(Pass().HasPass()) << "the feature opens at home level 7";
  Notify(MSG_PASS_BUY_VIP);
  EXPECT_EQ(Pass().Records().vipToApply, kFirstSeason);
  Notify(MSG_SYSTEM_EVENT, SystemConditionType::HERO_INSTANCE_LEVEL, {7});
  game.WaitUntil("the season", [] { return Pass().HasPass(); }, 10);
  EXPECT_TRUE(Pass().IsVip());
  EXPECT_EQ(Pass().Records().vipToApply, -1);
}

}  // namespace
}  // namespace fern
