#include "debug/console_command_dispatcher.h"

#include <charconv>
#include <cstdlib>

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/obtain_path.h"
#include "assets/version/game_version.h"
#include "base/format.h"
#include "config/caches/table_cache_proxy.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/sound/sound_manager.h"
#include "core/states/game_control.h"
#include "core/time/realtime.h"
#include "core/time/scheduler.h"
#include "debug/messages.h"
#include "level/messages.h"
#include "map/cell_state.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/relations/chain_relation.h"
#include "merge/relations/group_relation.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/star_proxy.h"
#include "persistence/storage_manager.h"
#include "platform/app/log.h"
#include "platform/app/preferences.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/popups/ui_dialog_box_model.h"

namespace fern::console {

namespace {

// The argument at this place, counted from 1; a line that left it out fails the command before anything happens.
const std::string& Argument(const std::vector<std::string>& arguments, size_t place) {
  if (place > arguments.size()) throw CommandFailed(Format("the command needs argument {0}", place));
  return arguments[place - 1];
}

int Parse(const std::vector<std::string>& arguments, size_t place) {
  const std::string& text = Argument(arguments, place);
  std::optional<int> number = ConsoleCommandDispatcher::TryNumber(text);
  if (!number) throw CommandFailed(Format("argument {0} is not a number: {1}", place, text));
  return *number;
}

std::string Joined(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) {
    if (!line.empty()) line += ' ';
    line += argument;
  }
  return line;
}

// The map that is open; commands that change it fail without one.
MapTransfer& OpenMap() {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  if (!map) throw CommandFailed("no map is open");
  return *map;
}

// Where the console's drops land: the first healthy cell of the open map, or the middle.
Cell DropCell() {
  const std::vector<Cell> cells = OpenMap().Logic().GetCellsInState(CellState::Normal);
  return cells.empty() ? Cell(0, 0) : cells.front();
}

// One of an item, dropped on the open map; an item that "table_sprite" lacks drops nothing.
void DropOne(int tableId, int64_t source = 1, std::optional<Cell> at = std::nullopt) {
  DropEntityData drop(-1, source, at.value_or(DropCell()), -1, -1);
  drop.DropItem(TableRow("table_sprite", tableId).Long("Type", 0), tableId, 1);
  Notify(MSG_DROP_ITEM_EVENT, drop);
}

const ChainRelation& Chains() {
  const Ptr<TableCacheProxy>& tables = GameServer::GetInstance().tableCacheProxy;
  const Ptr<ChainRelation> chains = tables ? tables->ChainRelation() : nullptr;
  if (!chains) throw CommandFailed("the merge chains are not loaded");
  return *chains;
}

void DropChain(int chainId) {
  const std::vector<int>* members = Chains().TryGetChain(chainId);
  if (!members) return;
  for (const int member : std::vector<int>(*members)) DropOne(member);
}

Player& SignedIn() {
  Player* player = GameServer::GetInstance().player.Get();
  if (!player) throw CommandFailed("no player is signed in");
  return *player;
}

}  // namespace

std::vector<std::string> ConsoleCommandDispatcher::SplitArguments(std::string_view line) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start <= line.size()) {
    size_t blank = line.find(' ', start);
    if (blank == std::string_view::npos) blank = line.size();
    if (blank > start) pieces.emplace_back(line.substr(start, blank - start));
    start = blank + 1;
  }
  return pieces;
}

std::optional<int> ConsoleCommandDispatcher::TryNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<std::string> ConsoleCommandDispatcher::Dispatch(const ConsoleCommand& command,
                                                              std::optional<std::string_view> line) {
  std::string_view text = line.value_or("");
  // Only the ends lose their white space; inside the line, only blanks separate.
  constexpr std::string_view kWhite = " \t\n\r\f\v";
  const size_t first = text.find_first_not_of(kWhite);
  text = first == std::string_view::npos ? std::string_view{}
                                         : text.substr(first, text.find_last_not_of(kWhite) - first + 1);
  const Arguments arguments = SplitArguments(text);

  if (static_cast<int>(arguments.size()) < command.parameterMinCount)
    return Format("参数个数错误, 需要至少{0}个参数", command.parameterMinCount);
  if (static_cast<int>(arguments.size()) > command.parameterMaxCount)
    return Format("参数个数错误, 参数上线是{0}个参数", command.parameterMaxCount);

  std::string result = Format("{0}: {1}", CommandName(command.type), Joined(arguments));
  const int type = static_cast<int>(command.type);
  if (type < 0 || type > 70) {
    result = "无效命令";
  } else {
    try {
      Run(command.type, arguments, result);
    } catch (const std::exception& failure) {
      platform::Log::Error(Format("The console's command {0} failed: {1}", CommandName(command.type), failure.what()));
      return std::nullopt;
    }
  }
  BIEventHelper::SendEvent("use_gm", {{"log", result}});
  return result;
}

void ConsoleCommandDispatcher::Run(CommandType type, const Arguments& arguments, std::string& result) {
  switch (type) {
    case CommandType::重置账号: result += "该命令已经失效了"; return;
    case CommandType::添加星级: {
      const int amount = Parse(arguments, 1);
      Player* player = GameServer::GetInstance().player.Get();
      if (!player || !player->star) throw CommandFailed("no player is signed in");
      player->star->OperationCoin(amount, MonitorOperation::Plus);
      return;
    }
    case CommandType::加钻石:
      CoinHelper::OperationNumber(CoinTypeEnum::Diamond, Parse(arguments, 1), MonitorOperation::Plus,
                                  BI::ObtainPath::GM);
      return;
    case CommandType::增加新家园工人体力: {
      const std::optional<int> valueType = TryNumber(Argument(arguments, 1));
      if (!valueType) throw CommandFailed("argument 1 is not a number: " + arguments[0]);
      const MonitorOperation operation =
          Argument(arguments, 2) == "0" ? MonitorOperation::Minus : MonitorOperation::Plus;
      const int amount = TryNumber(Argument(arguments, 3)).value_or(0);
      CoinHelper::OperationNumber(*valueType, amount, operation, BI::ObtainPath{0});
      return;
    }
    case CommandType::加数值: {
      const int valueType = Parse(arguments, 1);
      const int amount = Parse(arguments, 2);
      CoinHelper::OperationNumber(valueType, amount, MonitorOperation::Plus, BI::ObtainPath::GM);
      return;
    }
    case CommandType::模拟用户分层:
    case CommandType::开关右侧信息框: return;  // these have no effect
    case CommandType::掉落物品: {
      const std::string& id = Argument(arguments, 1);
      if (!TableRow("table_sprite", id)) {
        platform::Log::Error("id not found Sprite Table:" + id);
        return;
      }
      const int count = arguments.size() >= 2 ? Parse(arguments, 2) : 1;
      const std::optional<int> tableId = TryNumber(id);
      OpenMap();
      for (int drop = 0; drop < count && tableId; ++drop) DropOne(*tableId);
      return;
    }
    case CommandType::批量掉落物品: {
      const int least = Parse(arguments, 1);
      const int most = Parse(arguments, 2);
      OpenMap();
      for (const TableRow& row : TableRow::All("table_sprite")) {
        if (row.Id() >= least && row.Id() <= most) DropOne(row.Id());
      }
      return;
    }
    case CommandType::掉落链: {
      const int chain = Parse(arguments, 1);
      OpenMap();
      DropChain(chain);
      return;
    }
    case CommandType::掉落组: {
      const int group = Parse(arguments, 1);
      OpenMap();
      const Ptr<TableCacheProxy>& tables = GameServer::GetInstance().tableCacheProxy;
      const Ptr<GroupRelation> groups = tables ? tables->GroupRelation() : nullptr;
      if (!groups) throw CommandFailed("the merge groups are not loaded");
      for (const int chain : groups->GetAllChainsInGroup(group)) DropChain(chain);
      return;
    }
    case CommandType::掉落掉落: {
      const std::optional<int> dropId = TryNumber(Argument(arguments, 1));
      if (!dropId) return;
      const Cell at = DropCell();
      Notify(MSG_DROP, DropInputDropData(-1, 1, at, -1, -1, *dropId));
      return;
    }
    case CommandType::播放循环音效: {
      const int id = Parse(arguments, 1);
      SoundManager::GetInstance().PlayLoopSound(id, Argument(arguments, 2));
      return;
    }
    case CommandType::停止循环音效: {
      const int id = Parse(arguments, 1);
      SoundManager::GetInstance().StopLoopSound(id, Argument(arguments, 2));
      return;
    }
    case CommandType::储存进度: {
      SignedIn().SyncData();
      StorageManager::GetInstance().SaveAll(false);
      return;
    }
    case CommandType::污染地块: {
      const int x = Parse(arguments, 1);
      const int y = Parse(arguments, 2);
      Notify(MSG_CELL_DO_INFECT, Cell(x, y), Parse(arguments, 3));
      return;
    }
    case CommandType::打印地块历史: {
      const int x = Parse(arguments, 1);
      Notify(MSG_CELL_PRINT_CELL_HISTORY, Cell(x, Parse(arguments, 2)));
      return;
    }
    case CommandType::打印暂停历史: Notify(MSG_SYSTEM_PAUSE_HISTORY); return;
    case CommandType::解锁地块组: Notify(MSG_MAP_GROUP_UNLOCK, Parse(arguments, 1)); return;
    case CommandType::合成与掉落测试: Notify(MSG_TEST_MERGE_AND_DROP); return;
    case CommandType::更改当前游戏版本_仅版本号:
      GameVersion::GetInstance().TestChangeGameVersion(Argument(arguments, 1));
      return;
    case CommandType::禁用存储: StorageManager::GetInstance().Disable(); return;
    case CommandType::合成设置: {
      const std::string& text = Argument(arguments, 1);
      const std::optional<float> seconds = TryParseFloat(text);
      if (!seconds) throw CommandFailed("argument 1 is not a number: " + text);
      GameConstants::MERGE_TIME_PERSISTENT_DEBUG = *seconds;
      return;
    }
    case CommandType::允许修改系统时间: {
      const int on = Parse(arguments, 1);
      if (!GameServer::GetInstance().realtime) throw CommandFailed("no clock of the game yet");
      GameServer::GetInstance().realtime->GMModify = on == 1;
      return;
    }
    case CommandType::删掉所有道具和角色: {
      OpenMap();
      const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
      if (!sprites) throw CommandFailed("no map is open");
      for (const Ptr<BaseSprite>& sprite : sprites->GetAllSprites()) sprite->Dying();
      return;
    }
    case CommandType::自定义输入用户ID: {
      const int on = Parse(arguments, 1);
      StorageManager& storage = StorageManager::GetInstance();
      storage.GMAccount = Argument(arguments, 2);
      storage.GMAccountActive = on == 1;
      return;
    }
    case CommandType::增加工人体力值消耗: GameConstants::DEBUG_WORKER_SP_EXPEND = Parse(arguments, 1); return;
    case CommandType::清除上次登陆信息:
      platform::Preferences::DeleteKey("user_id_merge");
      platform::Preferences::DeleteKey("platform_type_merge");
      platform::Preferences::Save();
      return;
    case CommandType::解锁新家园任务: {
      const int task = TryNumber(Argument(arguments, 1)).value_or(-1);
      NewHomelandTaskControl* chain = SignedIn().newHomeTaskControl.Get();
      if (!chain) throw CommandFailed("the new homeland's tasks are not loaded");
      chain->UnlockAllNewHomeTask(task);
      return;
    }
    case CommandType::跳过引导:
      Tutorial::GetInstance().SkipTutorial(arguments.empty() || Parse(arguments, 1) != 0);
      return;
    case CommandType::进入关卡: EnterLevel(Parse(arguments, 1)); return;
    case CommandType::T打开多语言测试界面:
      if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UITestLocalizationTextView)) {
        UIManager::GetInstance().Open(UIDefine::UITestLocalizationTextView);
      }
      return;
    case CommandType::播放剧情: {
      auto story = Make<UIDialogBoxModel>(Argument(arguments, 1), false);
      UIManager::GetInstance().Open(UIDefine::UIDialogBoxView, story);
      return;
    }
    case CommandType::制造一次崩溃: {
      const int kind = Parse(arguments, 1);
      if (kind == 0) std::abort();  // for the crash reports
      if (kind == 1) throw CommandFailed("Test Exception please ignore.");
      return;
    }
    default: RunNotYetBuilt(type, arguments, result);
  }
}

// The state that plays maps of a level type; -1 for a type that no state plays.
int ConsoleCommandDispatcher::StateOfLevelType(int levelType) {
  using namespace GameConstants;
  switch (levelType) {
    case GAME_LEVEL_TYPE_HOMELAND: return GAME_STATE_LEVEL_HOMELAND;
    case GAME_LEVEL_TYPE_HEROIC_INSTANCE: return GAME_STATE_HEROIC_INSTANCE;
    case GAME_LEVEL_TYPE_ACTIVITY: return GAME_STATE_ACTIVITYLEVEL;
    case GAME_LEVEL_TYPE_NORMAL:
    case GAME_LEVEL_TYPE_HIDE: return GAME_STATE_LEVEL;
    case GAME_LEVEL_TYPE_TIME: return GAME_STATE_LEVEL_TIMELIMIT;
    case GAME_LEVEL_TYPE_PETS_EDEN: return GAME_STATE_PETS_EDEN;
    case GAME_LEVEL_TYPE_RENOVATION: return GAME_STATE_RENOVATION;
    default: return -1;
  }
}

// The open map leaves for the level's own, chosen by the level's type; a type whose map is still to come goes to the
// body that will take the player there.
void ConsoleCommandDispatcher::EnterLevel(int levelId) {
  const TableRow level("table_level", levelId);
  if (!level) throw CommandFailed(Format("there is no level {0}", levelId));
  const int type = level.Int("Type", 0);
  const int state = StateOfLevelType(type);
  const Ref<GameControl> game = GameControl::Self();
  if (state == -1 || !game || !game->GameStateMachine().GetState(state)) return EnterUnbuiltMap(levelId, type);
  Notify(MSG_GAME_LEVELTOLEVEL, levelId);
}

}  // namespace fern::console
