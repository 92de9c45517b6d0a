#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fern::console {

// The developer console's commands. The names are output as they stand: the result line of a command that ran
// begins with its name, and so does the "use_gm" event.
enum class CommandType : int {
  T导出表中配置的UI资源 = 0,
  进入或退出英雄副本 = 1,
  激活前哨 = 2,
  前哨进度 = 3,
  激活关卡 = 4,
  解锁所有前哨和关卡 = 5,
  重置账号 = 6,
  掉落物品 = 7,
  批量掉落物品 = 8,
  掉落链 = 9,
  掉落组 = 10,
  掉落掉落 = 11,
  播放循环音效 = 12,
  停止循环音效 = 13,
  添加星级 = 14,
  储存进度 = 15,
  加钻石 = 16,
  刷新星级奖励 = 17,
  刷新卡拉商店 = 18,
  刷新每日限购 = 19,
  污染地块 = 21,
  打印地块历史 = 22,
  打印暂停历史 = 23,
  完成家园任务 = 24,
  完成活动任务 = 25,
  英雄升级 = 26,
  解锁地块组 = 27,
  合成与掉落测试 = 28,
  更改当前游戏版本_仅版本号 = 29,
  禁用存储 = 31,
  计时器 = 32,
  合成设置 = 33,
  删除关卡存档 = 34,
  允许修改系统时间 = 35,
  删掉所有道具和角色 = 36,
  自定义输入用户ID = 37,
  增加工人体力值消耗 = 38,
  开启广告测试页 = 39,
  增加所有已解锁关卡的星数 = 40,
  设置广告跟踪状态 = 41,
  测试查找位置 = 42,
  邮件与联系我们服务器设置 = 43,
  图鉴全变为已拥有 = 44,
  允许测试环境向Facebook转发支付事件 = 45,
  T打开多语言测试界面 = 46,
  增加火把体力 = 47,
  增加新家园工人体力 = 48,
  模拟用户分层 = 49,
  清除上次登陆信息 = 50,
  加数值 = 51,
  解锁新家园任务 = 52,
  清除签到数据 = 53,
  英雄副本触发礼包的触发 = 54,
  开关右侧信息框 = 55,
  让活动buff生效 = 56,
  获取SCV中配置的所有UI图片名 = 57,
  使用内置CSV = 58,
  更改热更新服务器 = 59,
  跳过引导 = 60,
  播放家装Timeline = 61,
  解锁家装任务 = 62,
  进入关卡 = 63,
  改变段位 = 64,
  解锁活动关卡 = 65,
  增加活动关卡的星星数 = 66,
  播放剧情 = 67,
  解锁所有头像 = 68,
  添加通行证任务进度 = 69,
  制造一次崩溃 = 70,
};

// The name of a command as the result line spells it; the empty text for a value with no command.
std::string_view CommandName(CommandType type);

// One line of the console's list.
struct ConsoleCommand {
  CommandType type;
  std::string name;       // the label in the list, and the key of the command's history
  std::string paramDesc;  // the hint in the empty argument field
  int parameterMaxCount;
  int parameterMinCount;
};

// The fixed list of commands, in list order, and the longer help texts of some of them.
class ConsoleConfig {
 public:
  ConsoleConfig();

  // The labels, in list order; a new list on every call.
  std::vector<std::string> GetOptionData() const;
  // The first line whose label is exactly this text.
  std::optional<ConsoleCommand> GetCommand(std::string_view label) const;

  std::vector<ConsoleCommand> commonds;
  std::map<CommandType, std::string> helps;
};

}  // namespace fern::console
