/*
 * Pays out a finished merge on one map. Both Output methods pack it into a Merged, and OutputLogic
 * turns its count into passes, rolls the row's outputs pass by pass and adds the combo outputs
 * once at the end. Articles and drop groups go to the listeners as events, while coins are paid
 * directly. The rolls share one FixedRandom, so a draw that is added, left out or moved changes
 * the results after it.
 */
#include "merge/pipeline/merge_output.h"

#include "ads_analytics/ad_proxy.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/obtain_path.h"
#include "base/errors.h"
#include "base/lists.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/score/score_system_control.h"
#include "core/time/realtime.h"
#include "core/util/fixed_random.h"
#include "heroes/buffs/buff_manager.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/app/clock.h"
#include "platform/draw/camera.h"
#include "progression/messages.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kNothing = -1;
constexpr int kBonusGroup = 5;  // so many make two
constexpr int kRainGroup = 4;
constexpr int kTreasuresSummed = 3;
const Vec3 kPraiseOffset{0, 2.3f, 0};

// Rows of the base configuration.
constexpr int kAdvertCoolDownRow = 216;
constexpr int kBallCoolDownRow = 228;
constexpr int kAdvertUnlockRow = 516;

// What a skipped level gives: the next member's own output, when it has one.
int OutputAfter(int tableId) {
  // A row at the end of its chain names no output, so a skip there gives the normal result.
  const int next = TableRow("table_merge", tableId).Int("OutputStandardID", kNothing);
  return next == kNothing ? tableId : next;
}

int64_t SpriteTypeOf(int tableId) { return TableRow("table_sprite", tableId).Long("Type"); }

// The drop that an active weather buff names.
std::optional<int> BuffDrop(BuffType type) {
  const Ptr<Buff> buff = BuffManager::GetInstance().GetBuff(type);
  return buff ? TryParseInt(buff->BuffParam) : std::nullopt;
}

void TryOutputCoin(MergeTableRowData::Coin coin, Cell cell) {
  if (coin.type < 1 || coin.number < 1) return;
  // Off a map there is no camera to fly the coins from; the amount is paid all the same.
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Vec3 screen = camera ? camera->WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(cell)) : Vec3(0);
  Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, coin.type, coin.number, screen, nullptr);
  CoinHelper::OperationNumber(coin.type, coin.number, MonitorOperation::Plus, BI::ObtainPath::合成直接产出货币);
  if (coin.type == GAMEOBJECT_FIGURE_PETSEDEN_SCORE || coin.type == GAMEOBJECT_FIGURE_HEROIC_SCORE) {
    Notify(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD, coin.type, coin.number, -1, cell);
  }
}

bool AreAdvertDropsOpen() {
  const TableRow unlock = BaseConfig(kAdvertUnlockRow);
  if (GameServer::GetInstance().player->scoreSystem->HeroicInstanceLevel() < unlock.Int("Parameter1")) return false;
  const AdTableData* advert = AdSystem::GetInstance().GetAdTableData(unlock.Int("Parameter2", kNothing));
  return advert && advert->Switch == 1;
}

}  // namespace

// The time stamps start at the lowest float, so neither cooldown holds back the first success.
MergeOutput::MergeOutput(const Ptr<FixedRandom>& random)
    : fixedRandom(random),
      advertCD{BaseConfig(kAdvertCoolDownRow).Float("Parameter1")},
      ballCD{BaseConfig(kBallCoolDownRow).Float("Parameter1")} {}

// A count below the minimum gives no merge and nothing back. Three give {1, 0} and four give {1,
// 1}. From five on, each five make two, and a rest of three or four makes one more: 6 gives {2,
// 0}, 7 gives {2, 1} for its rest of two, and 8 and 9 both give {3, 0}.
MergeOutput::MergeCount MergeOutput::GetMergeCount(int originCount) {
  if (originCount < GAME_ARTICLE_MIN_MERGE_NUM) {
    Logger::LogError("MergeCountError, Less Than 3");
    return {};
  }
  if (originCount < kBonusGroup) return {1, originCount - GAME_ARTICLE_MIN_MERGE_NUM};
  const int rest = originCount % kBonusGroup;
  return {2 * (originCount / kBonusGroup) + (rest >= GAME_ARTICLE_MIN_MERGE_NUM ? 1 : 0), rest == 2 ? 1 : 0};
}

bool MergeOutput::CanOutput(int tableId) {
  try {
    const MergeTableRowData row(tableId);
    if (row.OutputStandardID == kNothing) return true;
    // The type is read for its exception alone. These are the rows that TryOutputStandard reads,
    // so a change there needs one here.
    SpriteTypeOf(row.OutputStandardID);
    if (row.SkipLevelRate > 0) SpriteTypeOf(OutputAfter(row.OutputStandardID));
    return true;
  } catch (const ParseError& error) {
    Logger::LogError(error.what());
    return false;
  }
}

void MergeOutput::Output(int mergeID, Cell cell, int articleCount, int infectedCount, int seriousCount, int articleID,
                         int comboNumber, const std::vector<int>& treasureList, bool is1x1,
                         const std::vector<Cell>& mergeCells) {
  const Merged merged = {MergeTableRowData(articleID), mergeID, cell, articleCount, comboNumber, &treasureList};
  OutputLogic(merged);
  if (articleCount == kRainGroup && comboNumber == 1 && merged.row.WeatherRain) {
    if (const auto cloud = BuffDrop(BuffType::RAIN_CLOUD)) OutputCloud(*cloud, is1x1, mergeCells, cell);
  }
  Notify(MSG_SPRITE_MERGED, articleID, articleCount, infectedCount, seriousCount, comboNumber);
}

void MergeOutput::Output(Cell cell, int creatureCount, int creatureID, int comboNumber) {
  // A count that would leave a creature over, such as 4 or 7, is refused before anything is
  // rolled. The merge below has no merge id and no treasure list, so its articles carry the price
  // -1.
  if (GetReturnCount(creatureCount) > 0) return Logger::LogError("合成龙数量错误");
  OutputLogic({MergeTableRowData(creatureID), -1, cell, creatureCount, comboNumber});
  Notify(MSG_SPRITE_MERGED, creatureID, creatureCount, 0, 0, comboNumber);
}

// The order of the rolls is the order of the draws, which a seed must reproduce.
void MergeOutput::OutputLogic(const Merged& merged) {
  const MergeTableRowData& row = merged.row;
  const auto now = static_cast<float>(platform::Clock::RealTimeSinceStartup());
  const int passes = GetMergeCount(merged.rawCount).mergeTimes;
  int bigBubbles = 0;
  int adverts = 0;
  for (int pass = 0; pass < passes; ++pass) {
    // A single output comes in the first pass alone: five merged articles make two passes, which
    // give it once but try the other rolls twice.
    if (pass == 0 || !row.IsOutputStandardSingle) TryOutputStandard(merged);
    bigBubbles += TryOutputDropGroup(merged, row.Additional.front());
    for (const auto& roll : std::span(row.Additional).subspan(1)) TryOutputDropGroup(merged, roll);
    adverts += TryOutputAdvert(merged, now);
    // A ball in its cooldown takes no draw, and a failed roll does not start the cooldown. As the
    // time is read once before the loop, a positive cooldown allows one ball for all passes
    // together.
    if (!ballCD.IsInCD(now) && TryOutputDropGroup(merged, row.Ball)) ballCD.timeStamp = now;
    for (const auto& roll : row.Special) TryOutputDropGroup(merged, roll);
    for (const auto& coin : row.CommentCoin) TryOutputCoin(coin, merged.cell);
  }
  if (merged.comboNumber >= 2) OutputCombo(merged);

  int levelID = -1;
  Notify(MSG_LEVEL_CUR_LEVEL, {this, [&](int id) { levelID = id; }});
  if (merged.rawCount % kBonusGroup == 0) {
    Notify(MSG_HUD_NOTIFYHUD_TEXT_SIGN, "主界面道具图标飘字2",
           GlobalGrid::ConvertCellToWorld(merged.cell) + kPraiseOffset);
  }
  // The event counts combos from 0, so the player's own merge, number 1, is sent as 0.
  BIEventHelper::SendMergeEvent(levelID, row.ID, merged.rawCount, merged.comboNumber - 1, bigBubbles, adverts);
}

void MergeOutput::TryOutputStandard(const Merged& merged) {
  const MergeTableRowData& row = merged.row;
  if (row.OutputStandardID == kNothing) return;
  // One skip roll decides for the whole pass, so its articles share an id, while the price is
  // worked out anew for each of them.
  const int outputID =
      fixedRandom->PassesRate(row.SkipLevelRate) ? OutputAfter(row.OutputStandardID) : row.OutputStandardID;
  for (int left = fixedRandom->Next(row.OutputStandardCountMin, row.OutputStandardCountMax); left > 0; --left) {
    const int price = merged.treasures ? RandomTreasureCost(*merged.treasures) : -1;
    DropEntityData record(-1, SPRITE_SOURCE_MERGE, merged.cell, price, -1);
    record.DropItem(SpriteTypeOf(outputID), outputID, 1);
    onDropArticleEvent(merged.mergeID, merged.comboNumber, record);
  }
}

bool MergeOutput::TryOutputDropGroup(const Merged& merged, MergeTableRowData::Roll roll) {
  // An absent id returns before the roll and takes no draw. True means that the roll passed and
  // the request was sent, not that something was placed.
  if (roll.id == kNothing || !fixedRandom->PassesRate(roll.rate)) return false;
  DropInputDropData request(-1, SPRITE_SOURCE_MERGE, merged.cell, -1, -1, roll.id);
  request.msgData = std::to_string(merged.row.ID);
  onDropGroupEvent(merged.mergeID, merged.comboNumber, request);
  return true;
}

bool MergeOutput::TryOutputAdvert(const Merged& merged, float now) {
  if (!AreAdvertDropsOpen()) return false;
  const GameServer& server = GameServer::GetInstance();
  AdProxy& record = *server.player->adProxy;
  const int64_t serverTime = server.realtime->GetCurrentTime();
  bool sameDate = false;
  if (!record.CanDropAdInMerge(serverTime, sameDate) || advertCD.IsInCD(now)) return false;
  // The roll comes after all the gates, so a closed gate takes no draw, and a failed roll leaves
  // the cooldown and the record as they were.
  if (!TryOutputDropGroup(merged, merged.row.Advertising)) return false;

  advertCD.timeStamp = now;
  // On another date the reset must come first, or it would follow the count of this very drop.
  if (!sameDate) record.ResetDropAdInMerge(serverTime);
  record.IncreaseDropTimes();
  return true;
}

void MergeOutput::OutputCombo(const Merged& merged) {
  for (const auto& roll : merged.row.ComboMergeOutput) TryOutputDropGroup(merged, roll);
  if (!merged.row.WeatherThunder) return;
  if (const auto thunder = BuffDrop(BuffType::THUNDER_CLOUD)) TryOutputDropGroup(merged, {*thunder, 1});
}

// A merged chest costs as much as three of those that went into it, and has no price when one of them has none.
int MergeOutput::RandomTreasureCost(const std::vector<int>& treasures) {
  int price = 0;
  // Lists shorter than three are drawn from with their own length. With costs 5, 7, 9 and 4, the
  // indexes 0, 1 and 3 give 16. A -1 means no price, so it ends the sum instead of being added.
  for (const int index : fixedRandom->Next(0, Count(treasures) - 1, std::min(kTreasuresSummed, Count(treasures)))) {
    if (treasures[index] == -1) return -1;
    price += treasures[index];
  }
  return price;
}

}  // namespace fern
