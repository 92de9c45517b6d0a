/*
 * Turns a typed console line into calls on the game's systems. Dispatch trims and splits the line,
 * checks the number of arguments and hands them to Run, which switches on the command type and
 * acts directly or through one of the longer methods further down. The helpers at the top throw
 * CommandFailed when an argument or a system is missing, so their callers can use the result
 * without a check. Dispatch catches that, logs it and returns nothing; a command that ends
 * normally is sent as an event and returned as text.
 */
#include "debug/console_command_dispatcher.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "account/ui_replace_head_icon_control.h"
#include "activities/activity_config.h"
#include "activities/operational_activities.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/app_tracking_transparency.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/obtain_path.h"
#include "ai/energy/physical_proxy.h"
#include "assets/asset_settings.h"
#include "assets/version/game_version.h"
#include "assets/version/upgrade.h"
#include "base/format.h"
#include "checkin_mail/check_in_control.h"
#include "checkin_mail/check_in_reply.h"
#include "config/caches/table_cache_proxy.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/sound/sound_manager.h"
#include "core/states/game_control.h"
#include "core/time/realtime.h"
#include "core/time/scheduler.h"
#include "debug/export_tools.h"
#include "debug/messages.h"
#include "heroes/messages.h"
#include "homeland/messages.h"
#include "homeland/renovation/renovation_task_control.h"
#include "homeland/views/ui_homeland_task_views.h"
#include "illustration/illustration_runtime_controller.h"
#include "level/level_persistent_controller.h"
#include "level/messages.h"
#include "map/cell_state.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/search/roll_search.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "merge/normal_article_table_data.h"
#include "merge/relations/chain_relation.h"
#include "merge/relations/group_relation.h"
#include "net/net_work_helper.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "outpost/outpost_data.h"
#include "outpost/outpost_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "pass/pass_task_control.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/star_proxy.h"
#include "persistence/storage_manager.h"
#include "platform/app/clock.h"
#include "platform/app/log.h"
#include "platform/app/preferences.h"
#include "progression/level_control.h"
#include "ranking/level_activity_control.h"
#include "ranking/messages.h"
#include "shop/purchase_forward_sdk_proxy.h"
#include "shop/shop_control_new.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"
#include "tasks/task_control.h"
#include "tasks/task_model.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/popups/ui_dialog_box_model.h"

namespace fern::console {

namespace {

// The argument at this place, counted from 1; a line that left it out fails the command before anything happens.
const std::string& Argument(const std::vector<std::string>& arguments, size_t place) {
  // The place counts from 1 and the vector from 0, so place 2 reads arguments[1]. The reference
  // points into the caller's vector and lives only as long as it does.
  if (place > arguments.size()) throw CommandFailed(Format("the command needs argument {0}", place));
  return arguments[place - 1];
}

// Stricter than TryNumber: text such as 12a or a number beyond 32 bits throws, and the failure
// names the place and the text. Commands that tolerate bad numbers call TryNumber themselves.
int Parse(const std::vector<std::string>& arguments, size_t place) {
  const std::string& text = Argument(arguments, place);
  std::optional<int> number = ConsoleCommandDispatcher::TryNumber(text);
  if (!number) throw CommandFailed(Format("argument {0} is not a number: {1}", place, text));
  return *number;
}

// Rebuilds the line from its pieces for the result text, so a run of blanks typed between two
// arguments comes out as one.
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
  // value_or evaluates DropCell even when a cell was given, so an open map is needed in either
  // case.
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

// An unknown chain is passed over without an error, so a group can go on with its other chains.
void DropChain(int chainId) {
  const std::vector<int>* members = Chains().TryGetChain(chainId);
  if (!members) return;
  // Walks a copy, so a listener that changes the chain during a drop cannot disturb the loop.
  for (const int member : std::vector<int>(*members)) DropOne(member);
}

// The accessors below start here, so a missing player is reported before a missing subsystem. Each
// turns a null pointer into CommandFailed, which spares their callers the check.
Player& SignedIn() {
  Player* player = GameServer::GetInstance().player.Get();
  if (!player) throw CommandFailed("no player is signed in");
  return *player;
}

OutpostProxy& Outposts() {
  OutpostProxy* outposts = SignedIn().outpost.Get();
  if (!outposts) throw CommandFailed("the outposts are not loaded");
  return *outposts;
}

LevelControl& Levels() {
  LevelControl* levels = SignedIn().levelControl.Get();
  if (!levels) throw CommandFailed("the levels are not loaded");
  return *levels;
}

ShopControl_new& Shop() {
  ShopControl_new* shop = SignedIn().shopControl_new.Get();
  if (!shop) throw CommandFailed("the shop is not loaded");
  return *shop;
}

LevelActivityControl& Race() {
  LevelActivityControl* race = SignedIn().levelActivityControl.Get();
  if (!race) throw CommandFailed("the level race is not loaded");
  return *race;
}

// The slot of a task command, 1 to 3; none for anything else.
std::optional<int> TaskSlot(const std::string& text) {
  // Text that is not a number counts as 0 and so falls outside the range along with real numbers
  // such as 4.
  const int slot = ConsoleCommandDispatcher::TryNumber(text).value_or(0);
  if (slot < 1 || slot > 3) return std::nullopt;
  return slot;
}

// The task in the slot of a level's saved tasks; a slot beyond them fails the command.
std::string TaskInSlot(int levelId, int slot) {
  TaskControl* tasks = SignedIn().taskControl.Get();
  if (!tasks) throw CommandFailed("the tasks are not loaded");
  TaskList& list = tasks->GetLevelTaskDatas(levelId);
  // The slot must be at least 1, as TaskSlot ensures, since slot - 1 is the index. The null test
  // covers a place in the list that holds no task.
  if (slot > static_cast<int>(list.size()) || !list[slot - 1])
    throw CommandFailed(Format("level {0} has no task in slot {1}", levelId, slot));
  return list[slot - 1]->taskId;
}

}  // namespace

// Cuts at single blanks and drops the empty pieces between them. For "5  7" start goes 0, 2, 3, 5:
// it takes "5", skips the empty piece at 2, takes "7", and stops once start passes the size of 4.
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

// Accepts one optional sign and then digits only, within 32 bits: "+5" gives 5, while "12a",
// "--5", "5.0" and an empty text give none.
std::optional<int> ConsoleCommandDispatcher::TryNumber(std::string_view text) {
  bool negative = false;
  // from_chars takes a minus but no plus, so the sign is removed by hand. The test after this
  // block keeps from_chars from accepting a second one, as in "--5".
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  // Working in 64 bits lets -2147483648 through, whose digits alone exceed the 32-bit maximum; the
  // range is checked after the sign is applied.
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

// Returns the text to show: a count error, or the command with its arguments and whatever Run
// appended. None means that Run threw. Wrong counts return early and send no event, while a type
// out of range is still sent.
std::optional<std::string> ConsoleCommandDispatcher::Dispatch(const ConsoleCommand& command,
                                                              std::optional<std::string_view> line) {
  std::string_view text = line.value_or("");
  // Only the ends lose their white space; inside the line, only blanks separate.
  constexpr std::string_view kWhite = " \t\n\r\f\v";
  // A missing line and one of only white space both end up as empty text, hence no arguments.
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
    // What a command did before it threw stays done; there is no rollback.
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

// Arguments are positional and counted from 1. Cases read them with Parse when a bad number must
// fail the command, and with TryNumber when it is to be ignored or replaced by a default. Reading
// them before any change keeps a mistyped line from leaving a command half done. A case that
// returns normally counts as finished, even if it did nothing.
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
    // Takes a number type, a direction and an amount: "5 0 20" subtracts 20 from type 5. Only the
    // text "0" subtracts; anything else adds. An unreadable amount becomes 0, whereas an
    // unreadable type fails.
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
    // An id that is missing from the table is logged and the command still ends normally. Without
    // a second argument one item is dropped; a count of 0 or less drops none.
    case CommandType::掉落物品: {
      const std::string& id = Argument(arguments, 1);
      if (!TableRow("table_sprite", id)) {
        platform::Log::Error("id not found Sprite Table:" + id);
        return;
      }
      const int count = arguments.size() >= 2 ? Parse(arguments, 2) : 1;
      const std::optional<int> tableId = TryNumber(id);
      // Called only for its check: with a count of 0 the loop never reaches DropOne, and a missing
      // map would go unreported.
      OpenMap();
      for (int drop = 0; drop < count && tableId; ++drop) DropOne(*tableId);
      return;
    }
    // Both ends belong to the range: 100 and 102 drop one each of the rows 100, 101 and 102 that
    // exist. A range given backwards drops nothing.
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
      // Checked here because DropChain returns quietly for an unknown chain without ever touching
      // the map.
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
    // A bad number ends the command quietly before the map is looked at; after that, DropCell
    // throws if none is open.
    case CommandType::掉落掉落: {
      const std::optional<int> dropId = TryNumber(Argument(arguments, 1));
      if (!dropId) return;
      const Cell at = DropCell();
      Notify(MSG_DROP, DropInputDropData(-1, 1, at, -1, -1, *dropId));
      return;
    }
    case CommandType::播放循环音效: {
      // Read in a statement of its own: C++ does not fix the order in which a call's arguments are
      // evaluated, so with both missing the reported place could otherwise vary.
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
      // Only 1 switches it on; any other number, 2 included, switches it off.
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
      // The account text is needed for switching off as well: without it Argument throws before
      // either field changes.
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
      // No argument, or any number but 0, passes true. The emptiness test comes first, so Parse is
      // not asked for an argument that was left out.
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
      // Ends the process at once, so no catch in Dispatch runs and no event is sent. Kind 1 does
      // throw and ends as an ordinary failed command.
      if (kind == 0) std::abort();  // for the crash reports
      if (kind == 1) throw CommandFailed("Test Exception please ignore.");
      return;
    }
    case CommandType::T导出表中配置的UI资源: ExportUIAssetsInConfig::StartHandle(); return;
    case CommandType::获取SCV中配置的所有UI图片名: GetConfiguredPictures().Enter(); return;
    case CommandType::进入或退出英雄副本: EnterHeroicInstance(); return;
    // Both ends are included: "1 3" goes through chapters 1, 2 and 3. Missing chapters are
    // skipped, and only a statu of 0 becomes 1, so a chapter with another value keeps it.
    case CommandType::激活前哨: {
      const std::optional<int> from = TryNumber(Argument(arguments, 1));
      const std::optional<int> to = TryNumber(Argument(arguments, 2));
      if (!from || !to) return;
      OutpostProxy& outposts = Outposts();
      for (int id = *from; id <= *to; ++id) {
        const Ptr<OutpostChapterData> chapter = outposts.ChapterData(id);
        if (chapter && chapter->statu == 0) chapter->statu = 1;
      }
      return;
    }
    case CommandType::前哨进度: {
      const std::optional<int> outpost = TryNumber(Argument(arguments, 1));
      const std::optional<int> plan = TryNumber(Argument(arguments, 2));
      const std::optional<int> skip = TryNumber(Argument(arguments, 3));
      if (!outpost || !plan || !skip) return;
      OutpostProxy& outposts = Outposts();
      SimplexMonitor<int>* planId = outposts.PlanId(*outpost);
      if (!planId) throw CommandFailed(Format("outpost {0} has no plan", *outpost));
      // SetData tells the plan's listeners even if the number is the same as before.
      planId->SetData(*plan);
      if (*skip == 1) {
        const Ptr<OutpostChapterData> chapter = outposts.ChapterData(*outpost);
        if (!chapter) throw CommandFailed(Format("outpost {0} has no record", *outpost));
        chapter->step = outposts.GetTargetStepId(*outpost);
      }
      return;
    }
    // Works on places in the id list, not on the numbers themselves, and leaves out the last: for
    // ids 1, 2, 3 the arguments "1 3" pass 1 and 2 to UnlockFromLevelToLevel. Ids that are
    // unknown, equal or in reverse order do nothing.
    case CommandType::激活关卡: {
      const std::string& from = Argument(arguments, 1);
      const std::string& to = Argument(arguments, 2);
      LevelControl& levels = Levels();
      const std::vector<std::string>& ids = TableDatas::GetIds("table_level");
      const auto first = std::ranges::find(ids, from);
      const auto last = std::ranges::find(ids, to);
      if (first == ids.end() || last == ids.end() || first >= last) return;
      for (auto id = first; id != last; ++id) {
        if (const std::optional<int> level = TryNumber(*id)) levels.UnlockFromLevelToLevel(*level);
      }
      return;
    }
    case CommandType::解锁所有前哨和关卡: {
      Levels().UnlockLogic().unlockAll = true;
      OutpostProxy& outposts = Outposts();
      for (int id = 1; id <= 4; ++id) {
        // The plan and the chapter are looked up separately, so an outpost without a plan still
        // gets its chapter opened, and the reverse.
        if (SimplexMonitor<int>* planId = outposts.PlanId(id)) planId->SetData(outposts.table.GetLast(id));
        if (const Ptr<OutpostChapterData> chapter = outposts.ChapterData(id)) {
          chapter->step = outposts.GetTargetStepId(id);
          chapter->statu = 1;
        }
      }
      return;
    }
    case CommandType::刷新星级奖励: {
      const std::string& id = Argument(arguments, 1);
      const int outpostId = TryNumber(id).value_or(0);
      OutpostProxy& outposts = Outposts();
      const Ptr<OutpostChapterData> chapter = outposts.ChapterData(outpostId);
      if (!chapter) return Logger::LogError("不存在id为 " + id + " 的哨站");
      if (chapter->statu == 0) return Logger::LogError("哨站 " + id + " 未解锁");
      if (auto* rewards = outposts.dic_rewardDatas.Find(outpostId)) {
        // The stamp is in whole seconds: at 5999 milliseconds now is 5 and the stamp 6, one second
        // ahead.
        const auto now = static_cast<int32_t>(platform::Clock::UnixMilliseconds() / 1000);
        for (const Ptr<UIOutpostRewardData>& reward : *rewards) {
          reward->timeNum = 1;
          reward->timerStamp = now + 1;
        }
      }
      return;
    }
    case CommandType::刷新卡拉商店: Shop().RefreshKaraShop(); return;
    case CommandType::刷新每日限购: Shop().RefreshDailyLimit(); return;
    case CommandType::完成家园任务: PassHomelandTask(arguments); return;
    case CommandType::完成活动任务: PassActivityTask(arguments); return;
    case CommandType::英雄升级: UpgradeAltar(Parse(arguments, 1)); return;
    case CommandType::计时器: TestScheduler(arguments); return;
    case CommandType::删除关卡存档: RemoveLevelCache(Parse(arguments, 1)); return;
    case CommandType::开启广告测试页: AdSystem::GetInstance().OpenAdTest(); return;
    case CommandType::增加所有已解锁关卡的星数: {
      LevelControl& levels = Levels();
      for (const int level : levels.UnlockLogic().GetUnlockLevels()) levels.LevelStarNum(level, 3);
      return;
    }
    case CommandType::设置广告跟踪状态:
      AppTrackingTransparency::SetEditorStatus(Argument(arguments, 1), Argument(arguments, 2));
      return;
    case CommandType::测试查找位置: TestClusterSearch(Parse(arguments, 1)); return;
    case CommandType::邮件与联系我们服务器设置: {
      const std::string& status = Argument(arguments, 1);
      // Called only to refuse text that is no number; the setter gets the text as typed, so "+2"
      // stays "+2".
      Parse(arguments, 1);
      NetWorkHelper::SetServerStatus(status);
      return;
    }
    // Without an argument the illustrations are unlocked as well as added; with one, whatever it
    // says, they are only added.
    case CommandType::图鉴全变为已拥有: AddIllustrations(arguments.empty()); return;
    case CommandType::允许测试环境向Facebook转发支付事件:
      PurchaseForwardSDKProxy::GetInstance().SetAllowNotifyForwardSDK_GM(Argument(arguments, 1));
      return;
    // Direction "1" adds and "0" subtracts, compared as text, so "01" does nothing. An unreadable
    // amount counts as 0, but a missing one fails even if the direction is not valid.
    case CommandType::增加火把体力: {
      const std::string& direction = Argument(arguments, 1);
      const int amount = TryNumber(Argument(arguments, 2)).value_or(0);
      if (direction != "1" && direction != "0") return;
      PhysicalProxy* physical = SignedIn().physical.Get();
      if (!physical) throw CommandFailed("the torch stamina is not loaded");
      physical->OperationCoin(amount, direction == "1" ? MonitorOperation::Plus : MonitorOperation::Minus,
                              BI::ObtainPath::GM);
      return;
    }
    case CommandType::清除签到数据: ClearCheckInData(); return;
    case CommandType::英雄副本触发礼包的触发: {
      const std::optional<int> trigger = TryNumber(Argument(arguments, 1));
      if (trigger) UISystemShopControl::GetInstance().SendTriggerMsg_GM(*trigger);
      return;
    }
    case CommandType::让活动buff生效: {
      if (arguments.empty()) return EnableAllBuff();
      EnableBuff(Parse(arguments, 1));
      return;
    }
    case CommandType::使用内置CSV: AssetSettings::Current().ACTIVE_HOTFIX_STREAMING = false; return;
    case CommandType::更改热更新服务器: {
      const std::string& environment = Argument(arguments, 1);
      // Both arguments are checked before either static is written, so a bad second one leaves the
      // environment unchanged as well.
      Parse(arguments, 1);
      const bool enabled = Parse(arguments, 2) != 0;
      Upgrade::GMSupplEnv = environment;
      Upgrade::GMEnableUpgrade = enabled;
      Logger::Log("环境ID[" + environment + "] 是否准备与服务器链接[" + (Upgrade::GMEnableUpgrade ? "True" : "False") +
                  "]");
      return;
    }
    case CommandType::播放家装Timeline: Notify(MSG_RENOVATION_PLAY_STORY, Argument(arguments, 1)); return;
    case CommandType::解锁家装任务: {
      const std::string& task = Argument(arguments, 1);
      RenovationTaskControl* renovation = SignedIn().renovationTaskControl.Get();
      if (!renovation) throw CommandFailed("the decoration's tasks are not loaded");
      renovation->AddUnlockTaskId(task);
      return;
    }
    case CommandType::改变段位: Notify(MSG_GM_CHANGE_GRADING, Parse(arguments, 1)); return;
    case CommandType::解锁活动关卡: {
      const int from = Parse(arguments, 1);
      LevelActivityControl& race = Race();
      // The condition runs before the body, so a bad upper end fails before the first unlock. Both
      // ends are included.
      for (int level = from; level <= Parse(arguments, 2); ++level) race.GM_UnlockLevelId(level);
      return;
    }
    case CommandType::增加活动关卡的星星数: {
      const int from = Parse(arguments, 1);
      const int to = Parse(arguments, 2);
      const int stars = Parse(arguments, 3);
      LevelActivityControl& race = Race();
      // From 3 to 5 with 2 stars, levels 3, 4 and 5 are each passed on with 2; a range in reverse
      // does nothing.
      for (int level = from; level <= to; ++level) race.GM_AddStarNum(level, stars);
      return;
    }
    case CommandType::解锁所有头像: UIReplaceHeadIconControl::GetInstance().UnlockAllHeadIcon_GM(); return;
    case CommandType::添加通行证任务进度: {
      const std::string& task = Argument(arguments, 1);
      Parse(arguments, 1);
      const int amount = Parse(arguments, 2);
      PassTaskControl* pass = SignedIn().passTaskControl.Get();
      if (!pass) throw CommandFailed("the pass's tasks are not loaded");
      pass->AddTaskProgressGM(task, amount);
      return;
    }
    default: return;  // a number with no command does nothing
  }
}

// Between the homeland and the heroes' island, both ways, while both switches allow it.
void ConsoleCommandDispatcher::EnterHeroicInstance() {
  if (!GameConstants::DEBUG_MODEL || !GameConstants::DEBUG_MODEL_HEROIC_INSTANCE) return;
  // In a state that is neither of the two nothing is sent, and the command still counts as
  // finished.
  if (GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_LEVEL_HOMELAND)
    return Notify(MSG_GAME_LEVELTOLEVEL, 9998);
  if (GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_HEROIC_INSTANCE)
    Notify(MSG_GAME_LEVELTOLEVEL, 9999);
}

// Completes the homeland task in slot 1 to 3, adding one star before the message goes out. A
// number outside the slots ends quietly, though the pop-up has been closed by then.
void ConsoleCommandDispatcher::PassHomelandTask(const Arguments& arguments) {
  UIManager& views = UIManager::GetInstance();
  if (views.PanelIsOpen(UIDefine::UITaskPopUpView)) views.Close(UIDefine::UITaskPopUpView);
  const std::optional<int> slot = TaskSlot(Argument(arguments, 1));
  if (!slot) return;
  // Comes before the star and the message because TaskInSlot throws for an empty slot, and a star
  // already added would stay.
  const std::string task = TaskInSlot(GameConstants::HomeLandLevelID, *slot);
  Player& player = SignedIn();
  if (player.star) player.star->OperationCoin(1, MonitorOperation::Plus);
  // Slots count from 1 here and from 0 in the message: slot 2 is sent as 1.
  Notify(MSG_TASK_NOTIFYTASK_NEXTTASK, task, TaskType::HomelandTask, *slot - 1);
  if (const Ptr<UIHomelandTaskView> panel = views.GetPanelView<UIHomelandTaskView>(UIDefine::UIHomelandTaskView))
    panel->OnConsoleGm();
}

// Like PassHomelandTask, but for the tasks of a given level and with no star added. The first
// argument is the level, 0 if it is not a number; the second is the slot.
void ConsoleCommandDispatcher::PassActivityTask(const Arguments& arguments) {
  UIManager& views = UIManager::GetInstance();
  if (views.PanelIsOpen(UIDefine::UITaskPopUpView)) views.Close(UIDefine::UITaskPopUpView);
  const int level = TryNumber(Argument(arguments, 1)).value_or(0);
  const std::optional<int> slot = TaskSlot(Argument(arguments, 2));
  if (!slot) return;
  Notify(MSG_ACTIVITY_COMPLETE_TASK);
  const std::string task = TaskInSlot(level, *slot);
  Notify(MSG_TASK_NOTIFYTASK_NEXTTASK, task, TaskType::ActivityTask, *slot - 1);
}

// The first altar of the article on the map that can still grow starts growing to its next row.
void ConsoleCommandDispatcher::UpgradeAltar(int articleId) {
  OpenMap();
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) throw CommandFailed("no map is open");
  for (const Ptr<NormalArticle>& article : sprites->GetAllNormalArticle()) {
    const NormalArticleTableData& row = article->TableData();
    if (row.ArticleType != GameConstants::SPRITE_ARTICLE_ALTAR || row.ArticleID != articleId) continue;
    const TableRow upgrade("table_article", article->TableID());
    // Below 1, or absent, means there is no next row; the loop goes on to another altar of the
    // same article instead of giving up.
    if (upgrade.Int("ExpUpgradeID", -1) < 1) continue;
    Notify(MSG_HERO_LEVEL_UP, article->ArticleData().altarID, upgrade.Text("ExpUpgradeID"));
    // One altar per command. If none qualifies, the loop just ends and nothing is reported.
    return;
  }
}

// The arguments are delay, period, count and time kind. A negative count becomes 0, and the kind
// is checked because it is cast to an enum, where a wrong number would pass unnoticed.
void ConsoleCommandDispatcher::TestScheduler(const Arguments& arguments) {
  const int delay = Parse(arguments, 1);
  const int period = Parse(arguments, 2);
  const int count = std::max(0, Parse(arguments, 3));
  const int kind = Parse(arguments, 4);
  if (kind < 0 || kind > 2) throw CommandFailed(Format("there is no time kind {0}", kind));
  // The first argument as typed plus s, so 5 is logged as 5s. The callback copies it, as it can
  // fire after this function has returned.
  const std::string data = arguments[0] + "s";
  // The timer lives until it has fired its count, or until logout drops every timer.
  Scheduler& timers = Scheduler::GetInstance();
  timers.Schedule(
      delay, period, count,
      {&timers, [data](int) { platform::Log::Error(Format("{0}: {1}", platform::Clock::FrameCount(), data)); }},
      static_cast<TimeType>(kind));
}

// Needs the level in the cache and fails otherwise. Its archive is destroyed first if there is
// one, and the cache entry is removed in either case.
void ConsoleCommandDispatcher::RemoveLevelCache(int levelId) {
  const Ptr<ILevelCacheProxy>& cache = GameServer::GetInstance().levelPersist;
  const Ptr<Persistence::Level> level = cache ? cache->GetLevel(levelId) : nullptr;
  if (!level) throw CommandFailed(Format("level {0} is not in the level cache", levelId));
  if (level->dataController && level->dataController->HasArchive()) level->dataController->Destory();
  cache->Remove(levelId, true);
}

// One of the article beside the largest group of its kind on the map.
void ConsoleCommandDispatcher::TestClusterSearch(int articleId) {
  if (!TableRow("table_article", articleId)) throw CommandFailed(Format("there is no article {0}", articleId));
  const NormalArticleTableData& row = NormalArticleTableData::Of(articleId);
  OpenMap();
  const Ptr<TreasureProxy>& map = GameServer::GetInstance().treasureProxy;
  if (!map || !GameConstants::DEBUG_MODEL) throw CommandFailed("no map was built under the debug switch");
  const std::optional<Cell> place = ClusterSearch::Search(*map, articleId, Cell(row.SizeWidth, row.SizeHeight));
  // Finding no place is logged, not thrown, so the command still ends as finished.
  if (!place) return platform::Log::Error("Cluster not found");
  DropOne(articleId, GameConstants::SPRITE_SOURCE_MERGE, *place);
}

// Adds the ids of the merge table to the book, then, if asked, unlocks the chains of the
// encyclopaedia table member by member. Ids that are not numbers are passed over in both.
void ConsoleCommandDispatcher::AddIllustrations(bool unlockToo) {
  IllustrationRuntimeController& book = IllustrationRuntimeController::Get();
  for (const std::string& id : TableDatas::GetIds("table_merge")) {
    if (const std::optional<int> number = TryNumber(id)) book.TryAddIllustration(*number, Vec3(0));
  }
  if (!unlockToo) return;
  const ChainRelation& chains = Chains();
  for (const std::string& id : TableDatas::GetIds("table_encyclopaedia")) {
    const std::optional<int> chain = TryNumber(id);
    if (!chain) continue;
    // Members are addressed by place from 0, so a chain of 3 unlocks 0, 1 and 2.
    for (int index = 0; index < chains.GetCountInChain(*chain); ++index) book.TryUnlockIllustration(*chain, index);
  }
}

// Asks the web service to forget the player's check-in for a test; its yes clears the advert and the notice.
void ConsoleCommandDispatcher::ClearCheckInData() {
  CheckInControl* checkIn = SignedIn().checkInControl.Get();
  if (!checkIn) throw CommandFailed("the check-in is not loaded");
  // Nothing is cleared here; ClearForTest waits for a reply that both arrived with Success and
  // carries code 200. The command does not look at that outcome.
  NetWorkHelper::UserGetRequest(
      "checkin/clearForTest", 5000, {},
      {checkIn, [checkIn](ConnectStage stage, const std::string& text, int64_t) {
         if (stage != ConnectStage::Success) return;
         try {
           // An exception from reading the reply is caught here and logged as a warning, and
           // ClearForTest is not reached.
           if (check_in_reply::CodeOf(check_in_reply::Envelope(text)) != 200) return;
         } catch (const std::exception& error) {
           return platform::Log::Warning(std::string("checkin/clearForTest: ") + error.what());
         }
         checkIn->ClearForTest();
       }});
}

// Switches the one buff on in each of the scopes listed, so callers give only the type.
void ConsoleCommandDispatcher::EnableBuff(int buffType) {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  if (!activities) throw CommandFailed("the activities are not loaded");
  for (const ActivityBuffScope scope :
       {ActivityBuffScope::HOMELAND, ActivityBuffScope::HOMELAND_HERO, ActivityBuffScope::LEVEL_ACTIVITY,
        ActivityBuffScope::LEVEL_NORMAL, ActivityBuffScope::OTHER, ActivityBuffScope::HOMELAND_PETS}) {
    activities->EnableBuff(buffType, static_cast<int>(scope));
  }
}

// Nine types times six scopes make 54 calls to the activities. Without activities the first
// EnableBuff throws, so nothing is switched on.
void ConsoleCommandDispatcher::EnableAllBuff() {
  for (const ActivityBuffType type :
       {ActivityBuffType::BUILD_ACC, ActivityBuffType::COIN_CHANGE, ActivityBuffType::FLOAT_PHY,
        ActivityBuffType::OPEN_ITEM, ActivityBuffType::ACT_ITEM, ActivityBuffType::CLICK_ITEM, ActivityBuffType::MERGE,
        ActivityBuffType::BUILD, ActivityBuffType::PICK}) {
    EnableBuff(static_cast<int>(type));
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

// The open map leaves for the level's own, chosen by the level's type; a type that no map plays fails the command.
void ConsoleCommandDispatcher::EnterLevel(int levelId) {
  const TableRow level("table_level", levelId);
  if (!level) throw CommandFailed(Format("there is no level {0}", levelId));
  const int type = level.Int("Type", 0);
  const int state = StateOfLevelType(type);
  const Ref<GameControl> game = GameControl::Self();
  // Three ways to fail: the type maps to no state, there is no game control, or its state machine
  // lacks the state. All are tested before the message, so a bad level does not make the open map
  // leave.
  if (state == -1 || !game || !game->GameStateMachine().GetState(state))
    throw CommandFailed(Format("no map plays level {0} of type {1}", levelId, type));
  Notify(MSG_GAME_LEVELTOLEVEL, levelId);
}

}  // namespace fern::console
