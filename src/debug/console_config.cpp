/*
 * Holds the console's command catalogue: a fixed table of rows, a smaller table of longer help
 * texts, and the lookups that turn a chosen label back into a row. The usual path starts with
 * GetOptionData, which hands out the labels in table order, and GetCommand then takes one of those
 * labels and returns its row, whose type tells the dispatcher what to run. CommandName stands
 * apart from that path, because it spells the enumerator and not the label, and the two differ for
 * several commands. Both tables are filled once in the constructor, and the methods here only read
 * them.
 */
#include "debug/console_config.h"

namespace fern::console {

// Gives the enumerator's own spelling, for messages such as the dispatcher's "is not built yet"
// failure. The result must not be fed to GetCommand, which matches labels: 掉落链 is spelled "掉落链"
// here but its row is labelled "掉落一个链", so that lookup would find nothing. The views point at
// string literals, so a caller may keep them for the life of the program.
std::string_view CommandName(CommandType type) {
  // There is no default case on purpose of coverage: a compiler with switch warnings on can then
  // report an enumerator that was added without a case. A new command needs its case here and its
  // row in the constructor, since neither is derived from the other.
  switch (type) {
    case CommandType::T导出表中配置的UI资源: return "T导出表中配置的UI资源";
    case CommandType::进入或退出英雄副本: return "进入或退出英雄副本";
    case CommandType::激活前哨: return "激活前哨";
    case CommandType::前哨进度: return "前哨进度";
    case CommandType::激活关卡: return "激活关卡";
    case CommandType::解锁所有前哨和关卡: return "解锁所有前哨和关卡";
    case CommandType::重置账号: return "重置账号";
    // The row's counts are 2 and 1, so the item id has to be given and the quantity may be left
    // out. The batch command that follows has 2 and 2, because its smallest and largest values are
    // both required.
    case CommandType::掉落物品: return "掉落物品";
    case CommandType::批量掉落物品: return "批量掉落物品";
    case CommandType::掉落链: return "掉落链";
    case CommandType::掉落组: return "掉落组";
    case CommandType::掉落掉落: return "掉落掉落";
    case CommandType::播放循环音效: return "播放循环音效";
    case CommandType::停止循环音效: return "停止循环音效";
    case CommandType::添加星级: return "添加星级";
    case CommandType::储存进度: return "储存进度";
    case CommandType::加钻石: return "加钻石";
    // Its label is "解锁大地图上的奖励", which shares little with this name, so search by the enumerator
    // when tracing what a tester picked.
    case CommandType::刷新星级奖励: return "刷新星级奖励";
    case CommandType::刷新卡拉商店: return "刷新卡拉商店";
    case CommandType::刷新每日限购: return "刷新每日限购";
    case CommandType::污染地块: return "污染地块";
    case CommandType::打印地块历史: return "打印地块历史";
    case CommandType::打印暂停历史: return "打印暂停历史";
    case CommandType::完成家园任务: return "完成家园任务";
    case CommandType::完成活动任务: return "完成活动任务";
    case CommandType::英雄升级: return "英雄升级";
    case CommandType::解锁地块组: return "解锁地块组";
    case CommandType::合成与掉落测试: return "合成与掉落测试";
    case CommandType::更改当前游戏版本_仅版本号: return "更改当前游戏版本_仅版本号";
    case CommandType::禁用存储: return "禁用存储";
    // Takes exactly four arguments: delay, duration, count and time type. By its help text, time
    // type 0 is local time ignoring pauses, 1 is local time that takes pauses into account, and 2
    // is server time.
    case CommandType::计时器: return "计时器";
    case CommandType::合成设置: return "合成设置";
    case CommandType::删除关卡存档: return "删除关卡存档";
    case CommandType::允许修改系统时间: return "允许修改系统时间";
    case CommandType::删掉所有道具和角色: return "删掉所有道具和角色";
    case CommandType::自定义输入用户ID: return "自定义输入用户ID";
    case CommandType::增加工人体力值消耗: return "增加工人体力值消耗";
    case CommandType::开启广告测试页: return "开启广告测试页";
    case CommandType::增加所有已解锁关卡的星数: return "增加所有已解锁关卡的星数";
    case CommandType::设置广告跟踪状态: return "设置广告跟踪状态";
    case CommandType::测试查找位置: return "测试查找位置";
    case CommandType::邮件与联系我们服务器设置: return "邮件与联系我们服务器设置";
    // The argument is optional, with counts 1 and 0. Its hint says that no argument unlocks the
    // entries, while any value at all makes them unlockable instead, so even a 0 counts as given.
    case CommandType::图鉴全变为已拥有: return "图鉴全变为已拥有";
    case CommandType::允许测试环境向Facebook转发支付事件: return "允许测试环境向Facebook转发支付事件";
    case CommandType::T打开多语言测试界面: return "T打开多语言测试界面";
    case CommandType::增加火把体力: return "增加火把体力";
    // Needs one argument more than the torch command before it: the stamina type comes first, then
    // 0 to subtract or 1 to add, then the amount.
    case CommandType::增加新家园工人体力: return "增加新家园工人体力";
    case CommandType::模拟用户分层: return "模拟用户分层";
    case CommandType::清除上次登陆信息: return "清除上次登陆信息";
    case CommandType::加数值: return "加数值";
    // By its hint, -1 in place of a task id means all tasks, so the argument has to be read as a
    // signed number.
    case CommandType::解锁新家园任务: return "解锁新家园任务";
    case CommandType::清除签到数据: return "清除签到数据";
    case CommandType::英雄副本触发礼包的触发: return "英雄副本触发礼包的触发";
    case CommandType::开关右侧信息框: return "开关右侧信息框";
    case CommandType::让活动buff生效: return "让活动buff生效";
    case CommandType::获取SCV中配置的所有UI图片名: return "获取SCV中配置的所有UI图片名";
    case CommandType::使用内置CSV: return "使用内置CSV";
    case CommandType::更改热更新服务器: return "更改热更新服务器";
    case CommandType::跳过引导: return "跳过引导";
    case CommandType::播放家装Timeline: return "播放家装Timeline";
    case CommandType::解锁家装任务: return "解锁家装任务";
    case CommandType::进入关卡: return "进入关卡";
    case CommandType::改变段位: return "改变段位";
    case CommandType::解锁活动关卡: return "解锁活动关卡";
    case CommandType::增加活动关卡的星星数: return "增加活动关卡的星星数";
    case CommandType::播放剧情: return "播放剧情";
    case CommandType::解锁所有头像: return "解锁所有头像";
    case CommandType::添加通行证任务进度: return "添加通行证任务进度";
    case CommandType::制造一次崩溃: return "制造一次崩溃";
  }
  // Reached only by a value that matches no case, such as an integer cast to the enum. The empty
  // view still converts to an empty std::string, so a message built from it merely lacks the name.
  return {};
}

// Rows are filled by position: type, label, short hint, then the two argument counts. Swapping the
// counts still compiles, so check them by hand: 2, 1 means one argument is required and a second
// is optional. Labels must stay unique, because GetCommand stops at the first match. The help
// table is keyed by type and covers only some commands; 激活前哨, for one, has a row but no help, so a
// reader of that table has to cope with a missing entry. Neither table reads the other while being
// built.
ConsoleConfig::ConsoleConfig()
    // Each line gives the most arguments before the fewest.
    : commonds{
      {CommandType::进入或退出英雄副本, "进出英雄副本", "不需要填啥", 0, 0},
      {CommandType::激活前哨, "激活前哨", "fromId toId", 2, 2},
      {CommandType::前哨进度, "前哨进度", "前哨Id 进度Id 跳过时间线(0/1)", 3, 3},
      {CommandType::激活关卡, "激活关卡", "from to", 2, 2},
      {CommandType::解锁所有前哨和关卡, "解锁所有前哨和关卡", "不需要填啥", 0, 0},
      {CommandType::重置账号, "重置账号", "不需要填啥", 0, 0},
      {CommandType::掉落物品, "掉落物品", "物品id, 数量(可省略)", 2, 1},
      {CommandType::批量掉落物品, "批量掉落物品", "最小值 空格 最大值", 2, 2},
      {CommandType::掉落链, "掉落一个链", "id", 1, 1},
      {CommandType::掉落组, "掉落一个组", "id", 1, 1},
      {CommandType::掉落掉落, "掉落掉落", "掉落id", 1, 1},
      {CommandType::播放循环音效, "播放循环音效", "id name", 2, 2},
      {CommandType::停止循环音效, "停止循环音效", "id name", 2, 2},
      {CommandType::添加星级, "添加星级", "num", 1, 1},
      {CommandType::储存进度, "储存进度", "null", 0, 0},
      {CommandType::加钻石, "加钻石", "num", 1, 1},
      {CommandType::刷新星级奖励, "解锁大地图上的奖励", "哨站id", 1, 1},
      {CommandType::刷新卡拉商店, "刷新卡拉商店", "不需要填啥", 0, 0},
      {CommandType::刷新每日限购, "刷新每日限购", "不需要填啥", 0, 0},
      {CommandType::污染地块, "污染地块", "x y cure", 3, 3},
      {CommandType::打印地块历史, "打印地块历史", "x y", 2, 2},
      {CommandType::打印暂停历史, "打印暂停历史", "", 0, 0},
      {CommandType::完成家园任务, "跳过家园任务", "跳过第（1,2,3）个任务", 1, 1},
      {CommandType::完成活动任务, "跳过活动任务", "活动关卡Id 跳过第（1,2,3）个任务", 2, 2},
      {CommandType::英雄升级, "英雄升级", "祭坛id", 1, 1},
      {CommandType::解锁地块组, "解锁地块组", "groudId", 1, 1},
      {CommandType::合成与掉落测试, "合成与掉落测试", "null", 0, 0},
      {CommandType::更改当前游戏版本_仅版本号, "更改当前游戏版本_仅版本号", "版本号", 1, 1},
      {CommandType::禁用存储, "禁用存储", "禁用存储", 0, 0},
      {CommandType::计时器, "计时器", "delay duration, count timetype(0/1/2)", 4, 4},
      {CommandType::合成设置, "合成设置", "合成时间", 1, 1},
      {CommandType::删除关卡存档, "删除关卡存档", "levelId", 1, 1},
      {CommandType::允许修改系统时间, "允许修改系统时间", "0不允许 1允许", 1, 1},
      {CommandType::删掉所有道具和角色, "删掉所有道具和角色", "不需要填啥", 0, 0},
      {CommandType::自定义输入用户ID, "输入指定的用户ID", "是否开启 用户ID", 2, 2},
      {CommandType::增加工人体力值消耗, "增加工人体力值消耗", "输入增加的值", 1, 1},
      {CommandType::开启广告测试页, "开启广告测试页", "不需要填啥", 0, 0},
      {CommandType::增加所有已解锁关卡的星数, "增加已解锁关卡的星数", "不需要填啥", 0, 0},
      {CommandType::设置广告跟踪状态, "设置广告跟踪状态", "状态 是否允许授权", 2, 2},
      {CommandType::测试查找位置, "测试查找位置", "物品Id", 1, 1},
      {CommandType::邮件与联系我们服务器设置, "邮件与联系我们服务器设置", "测试或者正式", 1, 1},
      {CommandType::图鉴全变为已拥有, "图鉴全变为已拥有", "默认解锁，填任意值变为可解锁", 1, 0},
      {CommandType::允许测试环境向Facebook转发支付事件, "允许转发支付事件", "0不允许 1允许", 1, 1},
      {CommandType::T打开多语言测试界面, "T打开多语言测试界面", "不需要填啥", 0, 0},
      {CommandType::T导出表中配置的UI资源, "T导出表中配置的UI资源", "不需要填啥", 0, 0},
      {CommandType::增加火把体力, "增加火把体力", "(0减体力 1加体力) （增加的数量）", 2, 2},
      {CommandType::增加新家园工人体力, "增加新家园工人体力", "体力类型  (0减体力 1加体力) （增加的数量）", 3, 3},
      {CommandType::模拟用户分层, "模拟用户分层", "分层数值", 1, 1},
      {CommandType::清除上次登陆信息, "清除上次登陆信息", "不需要填啥", 0, 0},
      {CommandType::加数值, "加数值", "类型 数量", 2, 2},
      {CommandType::解锁新家园任务, "解锁新家园任务", "任务id （-1为解锁全部任务）", 1, 1},
      {CommandType::清除签到数据, "清除签到数据", "不需要填啥(仅测试)", 0, 0},
      {CommandType::英雄副本触发礼包的触发, "英雄副本触发礼包", "触发id", 1, 1},
      {CommandType::开关右侧信息框, "开关右侧信息框", "1 开（默认），0 关", 1, 0},
      {CommandType::让活动buff生效, "让活动buff生效", "默认所有，否则填具体buff效果", 1, 0},
      {CommandType::获取SCV中配置的所有UI图片名, "获取SCV中配置的所有UI图片名", "不需要填啥", 0, 0},
      {CommandType::使用内置CSV, "使用内置CSV", "不需要填啥", 0, 0},
      {CommandType::更改热更新服务器, "更改热更新服务器", "服务器ID", 2, 1},
      {CommandType::跳过引导, "跳过引导", "1 开（默认），0 关", 1, 0},
      {CommandType::播放家装Timeline, "播放家装Timeline", "name", 1, 1},
      {CommandType::解锁家装任务, "解锁家装任务", "任务id", 1, 1},
      {CommandType::进入关卡, "进入关卡", "关卡id", 1, 1},
      {CommandType::改变段位, "改变段位", "段位", 1, 0},
      {CommandType::解锁活动关卡, "解锁活动关卡", "从关卡id  到关卡id", 2, 0},
      {CommandType::增加活动关卡的星星数, "增加活动关卡的星星数", "从关卡id  到关卡id 添加星数", 3, 0},
      {CommandType::播放剧情, "播放剧情", "剧情id", 1, 1},
      {CommandType::解锁所有头像, "解锁所有头像", "不需要填啥", 0, 0},
      {CommandType::添加通行证任务进度, "添加任务进度", "任务id, 数量", 2, 0},
      {CommandType::制造一次崩溃, "制造一次崩溃", "制造一次崩溃或异常", 1, 1},
      },
      helps{
      {CommandType::进入或退出英雄副本, "需要在家园，并同时开启Debug及英雄副本Debug，才能进入！\n"},
      {CommandType::前哨进度, "前哨Id 进度Id 是否跳过时间线(0/1)"},
      {CommandType::激活关卡, "from levelId  to levelId"},
      {CommandType::重置账号, "关闭游戏，重新打开游戏后，清空存档"},
      {CommandType::停止循环音效, "这是帮助，你信不信？"},
      {CommandType::污染地块, "x坐标 y坐标 治愈值cure"},
      {CommandType::打印地块历史, "x坐标 y坐标"},
      {CommandType::更改当前游戏版本_仅版本号, "通过输入版本号，回归到该版本号版本"},
      {CommandType::禁用存储, "禁用存储，并没有开启功能，需要重新启动游戏才能开启"},
      {CommandType::计时器, "delay duration, count timetype(0 : 本地时间忽略暂停， 1 ： 本地时间考虑暂停，2： 服务器时间)"},
      {CommandType::合成设置, "通过设置参数，来达到改变合成细节，验证逻辑的目的\n参数1：设置合成时间秒为单位，支持浮点类型。\n"},
      {CommandType::自定义输入用户ID, "用于快速测试远端存档\n注意：只有无账号且第一次登录情况下会转移本地存档至远端\n参数1:是否开启，0不开启1开启\n参数2:用户ID"},
      {CommandType::设置广告跟踪状态, "设置广告跟踪状态\n枚举0:用户尚未收到授权访问\n枚举1:授权访问可用于跟踪用户或设备的与应用程序相关的数据\n枚举2:用户拒绝授权访问\n枚举3:可用于跟踪用户数据(大白话就是同意了)\n是否允许进行授权\n"},
      {CommandType::邮件与联系我们服务器设置, "邮件与联系我们服务器设置参数1:0为测试1为正式"},
      {CommandType::模拟用户分层, "英雄副本入口分层：\n   ios/editor_install_ID:88569\n   android_install_ID:88668\n 只能在启动蓝屏时使用"},
      {CommandType::加数值, "钻石  1002 \n龙之力  1005 \n家园积分  1003 \n家园金币上限  1006 \n家园矿石上限  1007 \n家园金币  1000 \n家园矿石  1001 \n家园金币_特殊渠道获得  1010 \n家园矿石_特殊渠道获得  1011 \n英雄副本金币  1013 \n英雄副本魔法值  1012 \n英雄副本积分  1014 \n体力值   1015\n工人数值   1016\n订单材料   1017\n英雄经验值   1018\n旧家园活动点击积分   1019\n新家园打开宝箱活动积分   1020\n新家园建造活动积分   1021\n新家园合成活动积分   1022\n奇迹道具经验值   1023\n新家园冰钻活动积分   1025\n新家园海洋岛活动积分   1026\n采集活动积分   1027\n宠物乐园积分   1028\n家装四叶草   1031\n"},
      {CommandType::英雄副本触发礼包的触发, "英雄副本触发礼包：\n  不判断是否可触发，不记录触发次数"},
      {CommandType::开关右侧信息框, "右侧信息框默认为关，使用此命令可开启。\n命令默认参数为“开启”.\n参数：0关闭、参数：1开启"},
      {CommandType::让活动buff生效, "不填参数，就是所有活动buff在所有范围内生效\n填了具体参数，对应的是相应想过类型在所有范围内生效"},
      {CommandType::使用内置CSV, "使用Streaming下的CSV，非热更新的CSV"},
      {CommandType::更改热更新服务器, "更改热更新服务器\n参数1：是否与服务器进行通信\n参数2：环境ID\nAndroid 环境1 ID:100032 (自测环境)\nAndroid 环境2 ID:1 (测试环境)\nAndroid 正式环境 ID:3 (生产环境)Android QA日常测试环境 ID:100053---------------------------------iOS QA日常测试环境 ID:100058iOS 测试环境 ID:1iOS 正式环境 ID:3\n"},
      {CommandType::跳过引导, "跳过引导。\n参数：0关闭、参数：1开启"},
      {CommandType::制造一次崩溃, "one parameter which is 0 crash or 1 exception"},
      } {}

// Entry i of the result is the label of commonds[i], so reordering the table also reorders the
// options. The strings belong to the caller, and changing them leaves the table as it was.
std::vector<std::string> ConsoleConfig::GetOptionData() const {
  std::vector<std::string> options;
  // The final size is known, so one allocation is enough and the loop never moves strings already
  // added.
  options.reserve(commonds.size());
  for (const ConsoleCommand& command : commonds) options.push_back(command.name);
  return options;
}

// Compares the whole label exactly, without trimming or partial matches: "掉落一个链" finds the 掉落链
// row, while "掉落链" or a label with a trailing blank finds none. The caller gets its own copy of
// the row, not a reference into the table.
std::optional<ConsoleCommand> ConsoleConfig::GetCommand(std::string_view label) const {
  // A linear scan is enough for a table this small, and it leaves the table in the order that
  // GetOptionData shows.
  for (const ConsoleCommand& command : commonds)
    if (command.name == label) return command;
  // An unknown label is an ordinary result and not an exception, so callers must test the optional
  // before they read a type from it.
  return std::nullopt;
}

}  // namespace fern::console
