/*
 * Pins down the list of console commands: labels, order, types, argument counts, hints and help
 * texts. A command is found by its label, while CommandName gives the name of its type, and the
 * two can differ. The totals are written out, so adding or removing a command means changing them
 * here as well.
 */
#include <gtest/gtest.h>

#include <set>

#include "debug/console_config.h"

namespace fern::console {
namespace {

TEST(ConsoleConfig, ListsEveryCommandOnceByLabelInListOrder) {
  const ConsoleConfig config;
  std::vector<std::string> options = config.GetOptionData();
  ASSERT_EQ(options.size(), 69u);
  EXPECT_EQ(options.front(), "进出英雄副本");
  EXPECT_EQ(options.back(), "制造一次崩溃");
  // The exporter of pictures stands between the language checker and the torch stamina.
  EXPECT_EQ(options[43], "T打开多语言测试界面");
  EXPECT_EQ(options[44], "T导出表中配置的UI资源");
  EXPECT_EQ(options[45], "增加火把体力");

  std::set<std::string> labels(options.begin(), options.end());
  std::set<CommandType> types;
  for (const ConsoleCommand& command : config.commonds) types.insert(command.type);
  // A set drops repeats, so sizes equal to the length of the list prove that no label and no type
  // occurs twice.
  EXPECT_EQ(labels.size(), 69u);
  EXPECT_EQ(types.size(), 69u);
  // 20 and 30 are gaps in the numbering: no command has them, and the name of such a type is
  // empty.
  EXPECT_FALSE(types.contains(CommandType{20}));
  EXPECT_FALSE(types.contains(CommandType{30}));
  EXPECT_EQ(CommandName(CommandType{20}), "");

  // Each call makes its own list.
  options.clear();
  EXPECT_EQ(config.GetOptionData().size(), 69u);
}

TEST(ConsoleConfig, FindsACommandByItsExactLabelOnly) {
  const ConsoleConfig config;
  std::optional<ConsoleCommand> chain = config.GetCommand("掉落一个链");
  ASSERT_TRUE(chain);
  EXPECT_EQ(chain->type, CommandType::掉落链);
  EXPECT_EQ(CommandName(chain->type), "掉落链");

  // Near misses that must fail: the type's name in place of the label, a blank at the end, a small
  // t, a full-width T and an empty text.
  for (std::string_view near : {"掉落链", "掉落一个链 ", "t打开多语言测试界面", "Ｔ打开多语言测试界面", ""})
    EXPECT_FALSE(config.GetCommand(near)) << near;

  int renamed = 0;
  // The comparison adds 1 for a command whose label differs from the name of its type; 11 of the
  // 69 do.
  for (const ConsoleCommand& command : config.commonds) renamed += command.name != CommandName(command.type);
  EXPECT_EQ(renamed, 11);
}

TEST(ConsoleConfig, GivesTheMostArgumentsBeforeTheFewest) {
  const ConsoleConfig config;
  struct Case {
    std::string_view label;
    // The larger count comes first, in the order the test's name gives, so a case reads label,
    // most, fewest, hint.
    int most, fewest;
    std::string_view hint;
  };
  // The hint "null" is a text of four letters and differs from the empty hint, though both stand
  // with commands that take no arguments.
  for (const Case& c :
       {Case{"加钻石", 1, 1, "num"}, Case{"掉落物品", 2, 1, "物品id, 数量(可省略)"},
        Case{"更改热更新服务器", 2, 1, "服务器ID"}, Case{"增加活动关卡的星星数", 3, 0, "从关卡id  到关卡id 添加星数"},
        Case{"添加任务进度", 2, 0, "任务id, 数量"}, Case{"打印暂停历史", 0, 0, ""}, Case{"储存进度", 0, 0, "null"},
        Case{"合成与掉落测试", 0, 0, "null"}}) {
    std::optional<ConsoleCommand> command = config.GetCommand(c.label);
    ASSERT_TRUE(command) << c.label;
    EXPECT_EQ(command->parameterMaxCount, c.most) << c.label;
    EXPECT_EQ(command->parameterMinCount, c.fewest) << c.label;
    EXPECT_EQ(command->paramDesc, c.hint) << c.label;
  }
}

TEST(ConsoleConfig, HoldsHelpOnlyForTheCommandsThatHaveIt) {
  const ConsoleConfig config;
  EXPECT_EQ(config.helps.size(), 23u);
  // Asked with contains because at, used below, throws for a missing key.
  EXPECT_FALSE(config.helps.contains(CommandType::激活前哨));
  EXPECT_EQ(config.helps.at(CommandType::进入或退出英雄副本),
            "需要在家园，并同时开启Debug及英雄副本Debug，才能进入！\n");
  EXPECT_EQ(config.helps.at(CommandType::开关右侧信息框),
            "右侧信息框默认为关，使用此命令可开启。\n命令默认参数为“开启”.\n参数：0关闭、参数：1开启");
  EXPECT_EQ(config.helps.at(CommandType::制造一次崩溃), "one parameter which is 0 crash or 1 exception");
}

}  // namespace
}  // namespace fern::console
