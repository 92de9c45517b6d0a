/*
 * Runs console commands inside a started game and checks the records they change. RunLine finds a
 * command by its label and dispatches it. The answer repeats the command's name and its arguments
 * even where the command had no effect, so the tests look at the records too. No answer means that
 * the command failed, and the error it logs has to be announced with ExpectError beforehand. Every
 * test first starts a Playtest and waits a second, since the commands work on the player and
 * services of a running game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "activities/activity_config.h"
#include "activities/operational_activities.h"
#include "ai/energy/physical_proxy.h"
#include "assets/asset_settings.h"
#include "assets/version/upgrade.h"
#include "base/errors.h"
#include "base/format.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "debug/console_command_dispatcher.h"
#include "debug/console_config.h"
#include "outpost/outpost_data.h"
#include "outpost/outpost_proxy.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"
#include "progression/level_control.h"
#include "tests/support/map_queries.h"

namespace fern {
namespace {

// The configuration and the dispatcher are built at the first call and shared by all later ones,
// across tests as well.
std::optional<std::string> RunLine(std::string_view label, std::string_view line) {
  static console::ConsoleConfig config;
  static console::ConsoleCommandDispatcher dispatcher;
  const std::optional<console::ConsoleCommand> row = config.GetCommand(label);
  // An unknown label throws, because an empty result already means that the command ran and
  // failed.
  if (!row) throw Error(Format("no command {0}", label));
  return dispatcher.Dispatch(*row, line);
}

Player& ThePlayer() { return *GameServer::GetInstance().player; }

TEST(ConsoleCommandsInPlay, TheOutpostAndLevelCommandsChangeTheRecordsTheyName) {
  Playtest game;
  game.Start();
  game.Wait(1);
  OutpostProxy& outposts = *ThePlayer().outpost;
  const Ptr<OutpostChapterData> first = outposts.ChapterData(1);
  ASSERT_TRUE(first);
  // Set to closed by hand, so that the checks below do not depend on what the started game had
  // opened.
  first->statu = 0;
  EXPECT_EQ(RunLine("激活前哨", "3 1"), "激活前哨: 3 1");
  EXPECT_EQ(first->statu, 0) << "a range the wrong way round opens nothing";
  // A bad number is answered here just like a good one, so only the record can show that nothing
  // opened.
  EXPECT_EQ(RunLine("激活前哨", "1 x"), "激活前哨: 1 x");
  EXPECT_EQ(first->statu, 0) << "nor one that is no number";
  // Both ends of the range belong to it, so 1 1 opens chapter 1.
  EXPECT_EQ(RunLine("激活前哨", "1 1"), "激活前哨: 1 1");
  EXPECT_EQ(first->statu, 1);

  // The plan is kept and put back further down, so the rest of the test goes on from the plan the
  // game started with.
  const int plan = outposts.PlanId(1)->Data();
  EXPECT_EQ(RunLine("前哨进度", "1 105 0"), "前哨进度: 1 105 0");
  EXPECT_EQ(outposts.PlanId(1)->Data(), 105);
  // The same plan again, now with 1 as the last argument, after which the chapter's step must be
  // the target step of that plan.
  EXPECT_EQ(RunLine("前哨进度", "1 105 1"), "前哨进度: 1 105 1");
  EXPECT_EQ(first->step, outposts.GetTargetStepId(1)) << "the cutscene skipped to its step";
  outposts.PlanId(1)->SetData(plan);
  game.ExpectError("outpost 77 has no plan");
  EXPECT_EQ(RunLine("前哨进度", "77 1 0"), std::nullopt);

  // The star rewards of an open outpost can all be taken again a second from now.
  EXPECT_EQ(RunLine("解锁大地图上的奖励", "1"), "刷新星级奖励: 1");
  // Find gives null for an outpost without rewards, and then there is nothing to compare.
  if (auto* rewards = outposts.dic_rewardDatas.Find(1)) {
    for (const Ptr<UIOutpostRewardData>& reward : *rewards) EXPECT_EQ(reward->timeNum, 1);
  }

  LevelControl& levels = *ThePlayer().levelControl;
  const std::vector<std::string>& ids = TableDatas::GetIds("table_level");
  ASSERT_GE(ids.size(), 2u);
  // A range the wrong way round, then a range of a single level. Both are answered alike, and only
  // the answers are compared here.
  EXPECT_EQ(RunLine("激活关卡", ids[1] + " " + ids[0]), "激活关卡: " + ids[1] + " " + ids[0]);
  EXPECT_EQ(RunLine("激活关卡", ids[0] + " " + ids[0]), "激活关卡: " + ids[0] + " " + ids[0]);
  EXPECT_EQ(RunLine("解锁所有前哨和关卡", ""), "解锁所有前哨和关卡: ");
  EXPECT_TRUE(levels.UnlockLogic().unlockAll);
  // An id without a chapter in the player's data is skipped; every chapter that exists must be
  // open.
  for (int id = 1; id <= 4; ++id) {
    if (const Ptr<OutpostChapterData> chapter = outposts.ChapterData(id)) EXPECT_EQ(chapter->statu, 1) << id;
  }
  // The answer uses the command's own name, which can differ from the label that finds it, as it
  // does here.
  EXPECT_EQ(RunLine("增加已解锁关卡的星数", ""), "增加所有已解锁关卡的星数: ");
}

TEST(ConsoleCommandsInPlay, TheSwitchAndStoreCommandsSetWhatTheyNameAndABadArgumentChangesNothing) {
  Playtest game;
  game.Start();
  game.Wait(1);
  EXPECT_EQ(RunLine("使用内置CSV", ""), "使用内置CSV: ");
  EXPECT_FALSE(AssetSettings::Current().ACTIVE_HOTFIX_STREAMING);

  game.ExpectError("argument 2");
  // A copy and not a reference, since the check below needs the value from before the command.
  const std::string environment = Upgrade::GMSupplEnv;
  EXPECT_EQ(RunLine("更改热更新服务器", "7"), std::nullopt) << "the flag is missing";
  EXPECT_EQ(Upgrade::GMSupplEnv, environment) << "nothing is set before every argument is read";
  EXPECT_EQ(RunLine("更改热更新服务器", "7 1"), "更改热更新服务器: 7 1");
  EXPECT_EQ(Upgrade::GMSupplEnv, "7");
  EXPECT_TRUE(Upgrade::GMEnableUpgrade);

  PhysicalProxy& torch = *ThePlayer().physical;
  const int stamina = torch.Physical();
  // The first argument picks the direction: 1 adds, 0 takes away, and 2 is answered but leaves the
  // stamina alone. Taking the same 5 away at the end brings it back to where it began.
  EXPECT_EQ(RunLine("增加火把体力", "1 5"), "增加火把体力: 1 5");
  EXPECT_EQ(torch.Physical(), stamina + 5);
  EXPECT_EQ(RunLine("增加火把体力", "2 5"), "增加火把体力: 2 5");
  EXPECT_EQ(torch.Physical(), stamina + 5) << "neither up nor down";
  EXPECT_EQ(RunLine("增加火把体力", "0 5"), "增加火把体力: 0 5");
  EXPECT_EQ(torch.Physical(), stamina);

  OperationalActivities& activities = *GameServer::GetInstance().operationalActivities;
  // With 64 the MERGE buff takes effect and PICK does not; an empty line brings in PICK too.
  EXPECT_EQ(RunLine("让活动buff生效", "64"), "让活动buff生效: 64");
  EXPECT_TRUE(activities.HasBuff(ActivityBuffType::MERGE));
  EXPECT_FALSE(activities.HasBuff(ActivityBuffType::PICK));
  EXPECT_EQ(RunLine("让活动buff生效", ""), "让活动buff生效: ");
  EXPECT_TRUE(activities.HasBuff(ActivityBuffType::PICK));
  game.ExpectError("argument 1 is not a number: many");
  EXPECT_EQ(RunLine("让活动buff生效", "many"), std::nullopt);

  // A timer that fires once, a fifth of a second on, and says so in the log.
  game.ExpectError(": 200s");
  EXPECT_EQ(RunLine("计时器", "200 0 1 0"), "计时器: 200 0 1 0");
  // Half a second leaves room for a second firing at 0.4 seconds, so the count of one below shows
  // that the timer does not repeat.
  game.Wait(0.5f);
  EXPECT_EQ(
      std::ranges::count_if(game.ExpectedErrors(), [](const std::string& line) { return line.ends_with(": 200s"); }),
      1);
  // The last argument picks the kind of time, and a number that has no kind makes the command
  // fail.
  game.ExpectError("there is no time kind 5");
  EXPECT_EQ(RunLine("计时器", "200 0 1 5"), std::nullopt);

  game.ExpectError("level 123 is not in the level cache");
  EXPECT_EQ(RunLine("删除关卡存档", "123"), std::nullopt);

  // Each row holds a label, its arguments and the whole answer. Where label and answer begin
  // differently, the answer carries the command's own name. Several rows pass ids or words that
  // may match no record, and these commands still answer.
  for (const auto& [label, line, result] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
           {"T导出表中配置的UI资源", "", "T导出表中配置的UI资源: "},
           {"进出英雄副本", "", "进入或退出英雄副本: "},
           {"刷新卡拉商店", "", "刷新卡拉商店: "},
           {"刷新每日限购", "", "刷新每日限购: "},
           {"设置广告跟踪状态", "3 true", "设置广告跟踪状态: 3 true"},
           {"邮件与联系我们服务器设置", "0", "邮件与联系我们服务器设置: 0"},
           {"允许转发支付事件", "1", "允许测试环境向Facebook转发支付事件: 1"},
           {"英雄副本触发礼包", "x", "英雄副本触发礼包的触发: x"},
           {"改变段位", "2", "改变段位: 2"},
           {"播放家装Timeline", "none", "播放家装Timeline: none"},
           {"跳过家园任务", "0", "完成家园任务: 0"},
           {"跳过家园任务", "4", "完成家园任务: 4"},
           {"跳过活动任务", "7101 9", "完成活动任务: 7101 9"},
           {"英雄升级", "424242", "英雄升级: 424242"},
           {"解锁所有头像", "", "解锁所有头像: "},
       }) {
    EXPECT_EQ(RunLine(label, line), result) << label;
  }
  EXPECT_EQ(GameControl::GetCurrentStateId(), GameConstants::GAME_STATE_HEROIC_INSTANCE)
      << "without the switches the heroes' command travels nowhere";
}

// The rest that act through a service of their own: each runs on the island, and one that needs a record that is not
// there fails and says why.
TEST(ConsoleCommandsInPlay, TheServiceCommandsRunOnTheIsland) {
  Playtest game;
  game.Start();
  game.Wait(1);
  for (const auto& [label, line, result] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
           {"清除签到数据", "", "清除签到数据: "},
           {"图鉴全变为已拥有", "1", "图鉴全变为已拥有: 1"},
           {"图鉴全变为已拥有", "", "图鉴全变为已拥有: "},
           {"解锁家装任务", "1", "解锁家装任务: 1"},
           {"解锁活动关卡", "1 2", "解锁活动关卡: 1 2"},
           {"增加活动关卡的星星数", "1 2 3", "增加活动关卡的星星数: 1 2 3"},
           {"添加任务进度", "1 5", "添加通行证任务进度: 1 5"},
           {"开启广告测试页", "", "开启广告测试页: "},
       }) {
    EXPECT_EQ(RunLine(label, line), result) << label;
    // Gives work that a command leaves for later frames time to run before the next command
    // starts.
    game.Wait(0.5f);
  }
  // The two failures have different causes: the first id names no article at all, while 20101 is
  // an article but the debug switch is off.
  game.ExpectError("there is no article 424242");
  EXPECT_EQ(RunLine("测试查找位置", "424242"), std::nullopt);
  game.ExpectError("no map was built under the debug switch");
  EXPECT_EQ(RunLine("测试查找位置", "20101"), std::nullopt);
  GameConstants::DEBUG_MODEL = true;
  // Compared as a difference, so seedlings already on the map do not matter.
  const int seedlings = CountOf(20101);
  EXPECT_EQ(RunLine("测试查找位置", "20101"), "测试查找位置: 20101");
  // The new piece is counted only after two seconds, not right after the answer.
  game.Wait(2);
  EXPECT_EQ(CountOf(20101), seedlings + 1) << "one more beside the largest group";
  // The switch is global and would otherwise stay on for the tests that run after this one.
  GameConstants::DEBUG_MODEL = false;
}

// The picture export lists the interface pictures that the tables name, once each, in the order first named.
TEST(ConsoleCommandsInPlay, ThePictureExportWritesEachInterfacePictureOnceAndTheSameTwice) {
  Playtest game;
  game.Start();
  game.Wait(1);
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  // The command writes to a path relative to the working directory, so moving there first puts the
  // file into the temporary folder.
  std::filesystem::current_path(folder);
  EXPECT_EQ(RunLine("获取SCV中配置的所有UI图片名", ""), "获取SCV中配置的所有UI图片名: ");
  const std::filesystem::path file = folder / "Assets/SubAssets/Rew/UI/ConfiguredPictures.txt";
  const std::optional<std::string> first = platform::Files::Read(file);
  ASSERT_TRUE(first);
  ASSERT_FALSE(first->empty());
  std::set<std::string> seen;
  size_t start = 0;
  // Walks the text line by line. For "ui_a\nui_b\n" start goes 0, 5, 10 and the loop ends at the
  // size, 10.
  while (start < first->size()) {
    const size_t end = first->find('\n', start);
    // This must stop the test and not merely note a failure: with no line end found, end + 1 wraps
    // round to 0 and the loop would never finish.
    ASSERT_NE(end, std::string::npos) << "every line ends";
    const std::string name = first->substr(start, end - start);
    EXPECT_TRUE(name.starts_with("ui_")) << name;
    // insert reports false for a name that is already in the set, which is how a repeated picture
    // is found.
    EXPECT_TRUE(seen.insert(name).second) << name << " twice";
    start = end + 1;
  }
  RunLine("获取SCV中配置的所有UI图片名", "");
  // Equal texts show that a second export replaces the file instead of adding to it, and that the
  // order of the names does not change.
  EXPECT_EQ(platform::Files::Read(file), first);
}

}  // namespace
}  // namespace fern
