/*
 * Holds each currency in an observed monitor, whose listener copies a new amount into the saved
 * record and then tells the outside. OperationCoin is the way in for play: ChangeStock sends gold
 * and ore through Gain or Spend and other currencies straight to Operate, and only after a success
 * do analytics, tasks and home levels hear of it. Loading runs the other way, from the record into
 * the monitors in ParseData. The caps are computed on demand from the initial storage, the
 * buildings' storage and the pass's buff, and gold or ore above them leaves the stock as a dropped
 * pile.
 */
#include "persistence/player/coin_proxy.h"

#include <algorithm>
#include <limits>

#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/numbers.h"
#include "base/routine.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "core/util/simplex_monitor.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_table_data.h"
#include "pass/messages.h"
#include "pass/warnet_passavant.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "persistence/player/home_level_news.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"
#include "tutorial/messages.h"

namespace fern {
namespace {

using Coin = CoinTypeEnum;

// Marks the new homeland's two currencies as never having been set.
constexpr int kUnset = -1;

// Rows of table_baseconfig.
constexpr int kGoldStorageRow = 102;
constexpr int kStartGoldRow = 103;
constexpr int kOreStorageRow = 104;
constexpr int kStartOreRow = 105;
constexpr int kStartDiamondRow = 106;
constexpr int kStartHeroicGoldRow = 108;
constexpr int kStartHeroicMagicRow = 109;
constexpr int kStartCloverRow = 122;

// Limits the upper end only: 3000000000 becomes 2147483647, while negative values pass through as
// they are.
int Saturated(int64_t value) { return static_cast<int>(std::min<int64_t>(value, std::numeric_limits<int>::max())); }

std::optional<float> PassStorageBuff() {
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  return pass ? std::optional(pass->StorageBuff()) : std::nullopt;
}

// Takes the action by value, so that the coroutine owns a copy that outlives the caller's
// temporary while it waits.
Routine InNextFrame(Action<> action) {
  co_await NextFrame();
  action();
}

}  // namespace

struct CoinProxy::Capped {
  Coin ordinary;
  Coin special;
  // This entry holds the buildings' sum alone; Cap adds the initial storage and applies the buff.
  Coin storage;
  int CoinProxy::* initialStorage;
  int64_t buildingType;
  int NormalArticleTableData::* buildingStorage;
  int pileSprite;  // a row of table_sprite
  TutorialTriggerKind fullTrigger;
};

const CoinProxy::Capped CoinProxy::kGold = {
    .ordinary = Coin::Gold,
    .special = Coin::GoldSpecial,
    .storage = Coin::GoldMax,
    .initialStorage = &CoinProxy::Gold_Initial_Storage,
    .buildingType = GameConstants::SPRITE_ARTICLE_GOLDFACTORY,
    .buildingStorage = &NormalArticleTableData::GoldLimit,
    .pileSprite = 10101,
    .fullTrigger = TutorialTriggerKind::GOLD_MAX,
};

const CoinProxy::Capped CoinProxy::kOre = {
    .ordinary = Coin::Ore,
    .special = Coin::OreSpecial,
    .storage = Coin::OreMax,
    .initialStorage = &CoinProxy::Ore_Initial_Storage,
    .buildingType = GameConstants::SPRITE_ARTICLE_MINERALFACTORY,
    .buildingStorage = &NormalArticleTableData::OreUpperLimit,
    .pileSprite = 10201,
    .fullTrigger = TutorialTriggerKind::ORE_MAX,
};

CoinData::CoinData() {
  for (Coin type : EnumValues<Coin>()) dataDictInt.Add(type, 0);
  // 0 is an amount a player can really reach by spending, so "never set" needs a value below it.
  dataDictInt.Set(Coin::Gold_Heroic, kUnset);
  dataDictInt.Set(Coin::Magic_Heroic, kUnset);
}

void CoinData::ListFields(FieldList& fields) { fields.Add("dataDictInt", dataDictInt); }

CoinProxy::CoinProxy() {
  for (const auto& [type, value] : data->dataDictInt) {
    // The currency's number goes along with each monitor and comes back as the listeners' last
    // argument, so one pair of handlers serves all the currencies.
    const auto monitor = Make<SimplexMonitor<int>>(value, ToNumber(type));
    monitor->AddChangeListener(Action<int, int>(this, &CoinProxy::OnValueChanged));
    monitor->AddEvolutionListener({this, &CoinProxy::OnValueEvolved});
    dataDictInt.Add(type, monitor);
  }
}

void CoinProxy::RemoveDataChangeListener() {
  for (const auto& [type, monitor] : dataDictInt) {
    monitor->RemoveChangeListener(Action<int, int>(this, &CoinProxy::OnValueChanged));
    monitor->RemoveEvolutionListener({this, &CoinProxy::OnValueEvolved});
  }
}

void CoinProxy::OnValueChanged(int value, int type) {
  // The record is written before the event, so a listener that reads or saves it finds the new
  // amount.
  data->dataDictInt.Set(static_cast<Coin>(type), value);
  onCoinModify(type, value);
}

void CoinProxy::OnValueEvolved(int value, int oldValue, int type) { onCoinEvolution(type, value, oldValue); }

// Fills the record only; ParseData carries the amounts into the monitors. The two heroic
// currencies are left at -1 here, because ParseData gives them their start for new and older
// accounts alike.
void CoinProxy::FirstCreateData() {
  data->dataDictInt.Set(Coin::Gold, BaseSetting(kStartGoldRow));
  data->dataDictInt.Set(Coin::Ore, BaseSetting(kStartOreRow));
  data->dataDictInt.Set(Coin::Diamond, BaseSetting(kStartDiamondRow));
  data->dataDictInt.Set(Coin::Clover, BaseSetting(kStartCloverRow, 0));
}

void CoinProxy::ParseData() {
  for (const auto& [type, monitor] : dataDictInt) {
    // A key missing from the archive leaves the monitor at the default from the constructor: 0, or
    // -1 for the heroic pair, which the checks at the end then replace.
    if (const int* saved = data->dataDictInt.Find(type)) monitor->SetData(*saved);
    Logger::Log(Logger::StrFormat("@CoinProxy ParseCoin type={0}, num={1}", type, monitor->Data()));
  }
  Gold_Initial_Storage = BaseSetting(kGoldStorageRow, 0);
  Ore_Initial_Storage = BaseSetting(kOreStorageRow, 0);

  // A new account, or one from before the new homeland.
  if (Gold_Heroic() < 0) dataDictInt.At(Coin::Gold_Heroic)->SetData(BaseSetting(kStartHeroicGoldRow));
  // Tested apart from Gold_Heroic, so an archive that holds one of the two keeps it. A stock spent
  // down to 0 is not refilled.
  if (Magic_Heroic() < 0) dataDictInt.At(Coin::Magic_Heroic)->SetData(BaseSetting(kStartHeroicMagicRow));
}

void CoinProxy::RegisterEvent() {
  for (const auto message : {MSG_PASS_REWARD_TO_CLOSE, MSG_PASS_CHECK_SUCCESS, MSG_PASS_BUY_VIP}) {
    subscriptions.Add(message, {this, &CoinProxy::OnMaxBuffChanged});
  }
}

void CoinProxy::UnregisterEvent() {
  subscriptions.Clear();
  // Without this, a correction still waiting for the next frame would run after the store has been
  // unregistered.
  StopRoutine(pendingCorrection);
}

int CoinProxy::CoinValue(int64_t type) const {
  // Saturated keeps a large number from wrapping onto a real currency: a plain cast to 32 bits
  // would turn 4294967297 into 1.
  const auto* monitor = dataDictInt.Find(static_cast<Coin>(Saturated(type)));
  return monitor ? (*monitor)->Data() : 0;
}

int CoinProxy::Gold_Totle() const { return Total(kGold); }
int CoinProxy::Ore_Totle() const { return Total(kOre); }
int CoinProxy::GoldMax() const { return Cap(kGold); }
int CoinProxy::OreMax() const { return Cap(kOre); }

int CoinProxy::CurrentLevelID() const { return GameServer::GetInstance().player->GetCurrentLevelID().value_or(-1); }

bool CoinProxy::OperationCoin(int64_t type, int num, MonitorOperation operation, BI::ObtainPath path,
                              bool ignoreUpperLimit) {
  Logger::Log(
      Logger::StrFormat("@CoinProxy OperationCoin type={0}, num={1}, operation={2}, path={3}, "
                        "ignoreUpperLimit = {4}",
                        type, num, operation, path, ignoreUpperLimit));
  if (type == -1) return false;
  // Succeeds before the currency is looked up, so a change of 0 neither saves nor sends a message.
  if (num == 0) return true;
  const auto currency = static_cast<Coin>(Saturated(type));
  if (!ChangeStock(currency, num, operation, ignoreUpperLimit)) return false;

  // Read now: a listener below may change the stock again, and then reports that change itself.
  const int value = CoinValue(currency);
  const bool gain = operation == MonitorOperation::Plus;
  if (currency != Coin::Score) Notify(MSG_BI_EVENT_CURRENCY, type, gain ? num : -num, path, value);
  if (num > 0) Notify(gain ? MSG_TASK_NOTIFYTASK_GETCURRENCY : MSG_TASK_NOTIFYTASK_USECURRENCY, num, type);
  if (gain && num > 0) AnnounceHomeLevel(currency, value - num, value);
  return true;
}

bool CoinProxy::ChangeStock(Coin type, int num, MonitorOperation operation, bool ignoreUpperLimit) {
  // Stays null for everything but the ordinary stocks. GoldSpecial or OreSpecial given directly as
  // the type therefore goes to Operate and meets no cap.
  const Capped* capped = type == Coin::Gold ? &kGold : type == Coin::Ore ? &kOre : nullptr;
  if (capped && operation == MonitorOperation::Plus) {
    return ignoreUpperLimit ? Operate(capped->special, num, operation) : Gain(*capped, num);
  }
  if (capped && operation == MonitorOperation::Minus) return Spend(*capped, num);
  return Operate(type, num, operation);
}

bool CoinProxy::Gain(const Capped& currency, int num) {
  const int64_t sum = int64_t{CoinValue(currency.ordinary)} + num;
  if (sum > std::numeric_limits<int>::max()) return false;
  // With a cap of 1000 and a stock of 950, a gain of 100 makes a sum of 1050: 50 go to the pile
  // and `num` becomes 50. If a lowered cap has left the stock at 1200, a gain of 10 drops 210 and
  // `num` becomes -200.
  if (const int cap = Cap(currency); sum > cap) {
    DropRedundantCoin(currency, static_cast<int>(sum - cap));
    num = cap - CoinValue(currency.ordinary);
  }
  return Operate(currency.ordinary, num, MonitorOperation::Plus);
}

bool CoinProxy::Spend(const Capped& currency, int num) {
  // Checks both stocks before touching either, since the special one is emptied before the
  // ordinary one is charged.
  if (Total(currency) < num) return false;
  const int special = CoinValue(currency.special);
  // The special stock pays first. With 30 special and 100 ordinary, a price of 50 empties the
  // special stock and takes 20 from the ordinary one. An equal amount, 50 for 50, also goes the
  // second way, with 0 left to charge.
  if (special > num) return Operate(currency.special, num, MonitorOperation::Minus);
  SetCoin(currency.special, 0);
  return Operate(currency.ordinary, num - special, MonitorOperation::Minus);
}

bool CoinProxy::Operate(Coin type, int num, MonitorOperation operation) {
  if (!dataDictInt.At(type)->Operate(num, PlayerDataHelper::GetOperator(operation))) return false;
  SaveData();
  return true;
}

// Sets the amount outright, with no test of cap or sign here; the callers must pass a valid one.
void CoinProxy::SetCoin(Coin type, int num) {
  dataDictInt.At(type)->SetData(num);
  LogValues();
  SaveData();
}

void CoinProxy::SaveData() { SyncAndMark(GameConstants::STORAGE_TABLE_COIN); }

void CoinProxy::LogValues() const {
  Logger::Log(
      Logger::StrFormat("@CoinProxy Part1: [Gold_Totle = {0}, Gold = {1}, GoldSpecial = {2}], "
                        "[Ore_Totle = {3}, Ore = {4}, OreSpecial = {5}], Diamond = {6}, Score = {7} ",
                        Gold_Totle(), Gold(), GoldSpecial(), Ore_Totle(), Ore(), OreSpecial(), Diamond(), Score()));
  const std::optional<float> buff = PassStorageBuff();
  Logger::Log(
      Logger::StrFormat("@CoinProxy Part2: [GoldMax = {0}, Gold_Initial_Storage = {1}, GoldStorage = {2}], "
                        "[OreMax = {3}, Ore_Initial_Storage = {4}, OreStorage = {5}], Buff_Pass = {6}",
                        GoldMax(), Gold_Initial_Storage, CoinValue(Coin::GoldMax), OreMax(), Ore_Initial_Storage,
                        CoinValue(Coin::OreMax), buff ? ToText(*buff) : ""));
}

int CoinProxy::Total(const Capped& currency) const {
  return Saturated(int64_t{CoinValue(currency.ordinary)} + CoinValue(currency.special));
}

int CoinProxy::Cap(const Capped& currency) const {
  const int64_t storage = int64_t{this->*currency.initialStorage} + CoinValue(currency.storage);
  // An initial 1000 and 501 from buildings with a buff of 0.5 give 2251.5, rounded down to 2251.
  // Without a pass the factor is 1.
  return FloorToInt((1 + PassStorageBuff().value_or(0)) * static_cast<float>(storage));
}

// Only announces the pile and the full store; lowering the stock is left to the caller.
void CoinProxy::DropRedundantCoin(const Capped& currency, int count) const {
  DropEntityData pile(-1, GameConstants::SPRITE_SOURCE_FIGURE_GREATER_MAX, Cell(0, 0), count, -1);
  pile.DropItem(TableRow("table_sprite", currency.pileSprite).Long("Type"), currency.pileSprite, 1);
  Notify(MSG_DROP_ITEM_EVENT, pile);
  Notify(MSG_TUTORIAL_TRIGGER, currency.fullTrigger, 0, 0);
}

void CoinProxy::CorrectMaxValue() {
  // Outside the homeland the flag stays false, so a later call can still do the count.
  if (AlreadyCorrect || GameControl::GetCurrentStateId() != GameConstants::GAME_STATE_LEVEL_HOMELAND) return;
  const auto articles = GameServer::GetInstance().spriteProxy->GetAllNormalArticle();
  for (const Capped* currency : {&kGold, &kOre}) {
    int64_t storage = 0;
    for (const auto& article : articles) {
      const NormalArticleTableData& row = article->TableData();
      if (!article->MonitorDead() && row.ArticleType == currency->buildingType)
        storage += row.*currency->buildingStorage;
    }
    // Replaces the former sum instead of adding to it, so counting again cannot count a building
    // twice.
    SetCoin(currency->storage, Saturated(storage));
  }
  AlreadyCorrect = true;
}

// Waits a frame, so that every other listener of the pass has had its turn.
void CoinProxy::OnMaxBuffChanged() {
  // Several pass messages within one frame end in a single correction, as each replaces the one
  // still waiting.
  StopRoutine(pendingCorrection);
  pendingCorrection = StartRoutine(this, InNextFrame({this, &CoinProxy::ApplyCaps}));
}

void CoinProxy::ApplyCaps() {
  CorrectCoinByMaxValue(kGold);
  CorrectCoinByMaxValue(kOre);
  // A new buff changes the caps without writing to any monitor, so no listener would fire; the
  // messages are sent by hand.
  Notify(MSG_COIN_MODIFY_VALUE, ToNumber(Coin::GoldMax), GoldMax());
  Notify(MSG_COIN_MODIFY_VALUE, ToNumber(Coin::OreMax), OreMax());
}

void CoinProxy::CorrectCoinByMaxValue(const Capped& currency) {
  const int excess = CoinValue(currency.ordinary) - Cap(currency);
  // Until ParseData has read the settings the initial storage is 0, and a cap worked out from it
  // could throw out a sound stock. Otherwise a stock of 1800 under a cap of 1500 is cut to 1500
  // and drops 300; the special stock is left alone.
  if (this->*currency.initialStorage < 1 || excess <= 0) return;
  SetCoin(currency.ordinary, Cap(currency));
  DropRedundantCoin(currency, excess);
}

}  // namespace fern
