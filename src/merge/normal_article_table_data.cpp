/*
 * Turns one row of table_article into a NormalArticleTableData. The constructor opens the row by
 * its id and copies it column by column into typed members, while small readers build the nested
 * drop and treasure records, some of them once for each numbered slot. Code that wants a row's
 * data calls Of, which goes through the game server's table cache. The column names are plain
 * strings, so they must match the table exactly and the compiler cannot check them.
 */
#include "merge/normal_article_table_data.h"

#include "config/caches/table_cache_proxy.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/articles/na_table_data_cache.h"

namespace fern {
namespace {

using Row = NormalArticleTableData;

// The highest bit that BuffsIn looks at; a buff with a larger value is ignored until this is
// raised.
constexpr int kLastActivityBuff = 256;

// Splits a bit mask into the single powers of two that it contains, lowest first. For example, 5
// gives 1 and 4, while 0 gives an empty list, as does 512, which lies beyond the last buff.
std::vector<int> BuffsIn(int64_t bits) {
  std::vector<int> buffs;
  // Doubling visits 1, 2, 4 and so on up to 256, nine values in all, and stops when buff reaches
  // 512.
  for (int buff = 1; buff <= kLastActivityBuff; buff *= 2) {
    if (bits & buff) buffs.push_back(buff);
  }
  return buffs;
}

// The columns of a slot end in its number, counted from 1.
template <class Slot, size_t count>
void ReadSlots(std::array<Slot, count>& slots, const TableRow& row, Slot (*read)(const TableRow&, const std::string&)) {
  // The array's own size sets how many slots are read, so enlarging an array makes this ask for
  // columns with higher numbers. Index 0 reads suffix "1": the first treasure's DropID comes from
  // TreasureDropId1.
  for (size_t i = 0; i < count; ++i) slots[i] = read(row, std::to_string(i + 1));
}

// The initializers here and in the readers below name their members, and C++ requires them in the
// order of declaration, so reordering the struct means reordering these too.
SurvialTableData ReadSurvival(const TableRow& row) {
  return {
      .SurvivalTimeMin = row.Float("SurvivalTimeMin"),
      .SurvivalTimeMax = row.Float("SurvivalTimeMax"),
      .SurvivalDropRate = row.Float("SurvivalDropProbability"),
      .SurvivalDropId = row.Int("SurvivalTimeDropId"),
      .SurvivalShowHud = row.Int("SurvivalShowHud") == 1,
  };
}

Row::Treasure ReadTreasure(const TableRow& row, const std::string& slot) {
  return {
      .DropID = row.Int("TreasureDropId" + slot),
      .Type = row.Enum<Row::CostType>("TreasureUnLockCostType" + slot),
      .CostValue = row.Int("TreasureUnLockCost" + slot),
  };
}

// Apart from the shared use type, each value comes from the slot's own column: for slot "2" the
// rate is read from ClickDropProbability2.
ClickDrop ReadClickDrop(const TableRow& row, const std::string& slot) {
  return {
      .ClickDropUseType = row.Int("ClickDropUseType1"),  // one column serves both slots
      .Rate = row.Float("ClickDropProbability" + slot),
      .DropID = row.Int("ClickDropId" + slot),
      .OutputCD = row.Float("ClickProductCD" + slot),
      .ClickTimesMin = row.Int("ClickMin" + slot),
      .ClickTimesMax = row.Int("ClickMax" + slot),
      .DieType = row.Enum<ClickDieType>("ClickDieType" + slot),
      .ClickLimitDestroy = row.Int("ClickLimitDestroy" + slot),
      .ClickDeadDropProbability = row.Float("ClickDeadDropProbability" + slot),
      .ClickDeadDrop = row.Int("ClickDeadDrop" + slot),
  };
}

// Member and column names differ in places: InnerLimit, for one, is filled from TimeTotalLimit,
// and BodyLimit from TimeBodyLimit.
TimeDrop ReadTimeDrop(const TableRow& row, const std::string& slot) {
  return {
      .Rate = row.Float("TimeDropProbability" + slot),
      .DropID = row.Int("TimeDropId" + slot),
      .PlaceType = row.Enum<TimeDropPlaceType>("TimeDropPlaceType" + slot),
      .MinTime = row.Float("TimeMin" + slot),
      .MaxTime = row.Float("TimeMax" + slot),
      .AvalidTime = row.Float("TimeAvalid" + slot),
      .CD = row.Float("TimeCD" + slot),
      .BodyLimit = row.Int("TimeBodyLimit" + slot),
      .InnerLimit = row.Int("TimeTotalLimit" + slot),
      .DieCount = row.Int("TimeDieCount" + slot),
      .TimeShow = row.Int("TimeShow" + slot),
      .TimeRanLimit = row.Int("TimeRanLimit" + slot),
  };
}

// Collecting has a single set of columns without a number, so this takes no slot and is called
// directly, not through ReadSlots.
Row::CollectDrop ReadCollectDrop(const TableRow& row) {
  return {
      .Rate = row.Float("CollectProbability"),
      .DropID = row.Int("CollectDropId"),
      .NeedTime = row.Float("CollectTime"),
      .RecoverMin = row.Float("CollectRecoverMin"),
      .RecoverMax = row.Float("CollectRecoverMax"),
      .Capacity = row.Int("CollectDragonCount"),
      .MinTimes = row.Int("CollectTimesMin"),
      .MaxTimes = row.Int("CollectTimesMax"),
      .IsDeadEnd = row.Flag("CollectEndType"),
      .CollectType = row.Int("CollectType"),
      .CollectLessen = row.Int("CollectLessen"),
      .CollectDeadDropID = row.Int("CollectDeadDrop"),
  };
}

}  // namespace

// Asks the cache and does not construct a row itself, so the game server and its tableCacheProxy
// must be in place before the first call.
const NormalArticleTableData& NormalArticleTableData::Of(int tableId) {
  return GameServer::GetInstance().tableCacheProxy->NATableCache()->GetNATableData(tableId);
}

// Only ArticleID comes from the argument itself; the rest is assigned in the body, so a member
// without a line here keeps whatever its declaration gives it.
NormalArticleTableData::NormalArticleTableData(int tableId) : ArticleID(tableId) {
  const TableRow row("table_article", tableId);
  Name = row.Text("Name");
  Image = row.Text("Image");
  Descript = row.Text("Descript");
  ArticleLevel = row.Int("ArticleLevel");
  ArticleQuality = row.Int("ArticleQuality");
  Pet = row.Int("Pet") == 1;

  // The sense is reversed: 1 in EnableMove forbids moving, and any other number, 0 included,
  // allows it. EnableMerge below is read the plain way, where only 1 allows it.
  EnableMove = row.Int("EnableMove") != 1;
  Price_homeland = row.Int("HomePrice");
  Price_level = row.Int("LevelPrice");
  Price_heroicInstance = row.Int("HeroHomePrice");
  Sold_priceType = row.Int("PriceType");
  MatrixProps = row.Int("MatrixProps");
  EnableMerge = row.Int("EnableMerge") == 1;
  ArticleShowType = row.Enum<ShowType>("ShowType");
  // Reversed as well: the column states a limit and the member a permission, so a set flag makes
  // CanBeSteal false.
  CanBeSteal = !row.Flag("StealLimit");
  // EatPrice is read only as a flag; no amount is kept from it.
  CanEat = row.Flag("EatPrice");

  SizeHeight = row.Int("SizeHeight");
  SizeWidth = row.Int("SizeWidth");
  ArticleType = row.Long("ArticleType");
  // The steal bit is added to whatever the column holds, so a row with 0 there still has that
  // function. CanBeSteal is read separately and does not affect the bit.
  ArticleFunction = row.Long("ArticleFunction") | GameConstants::ARTICLE_FUNCTION_STEAL;
  AIConfig = row.Text("AiConfig");
  TagType = row.Int("TagType");
  // One number holds several icons as bits: 6 becomes the list 2, 4.
  ActivityIconIDs = BuffsIn(row.Long("ActivityIcon"));
  LopShow = row.Int("LopShow") == 1;
  ArticleShow = row.Int("ArticleShow") == 1;
  DeathCellAI = row.Flag("DeathcellAI");
  Guide = row.Int("Guide");
  IsShowUIChain = row.Flag("UIChain");

  AwardType = row.Enum<CostType>("AwardType");
  Award = row.Int("Award");

  BuildID = row.Int("BuildId");
  BuildCapacity = row.Int("BuildDragonCount");
  BuildNeedTime = row.Float("BuildTime");
  BuildImmediatelyPrice = row.Int("BuildImmediatelyPrice");

  BuildNoBindTime = row.Int("ConstructTime");
  BuildNoBindDropID = row.Int("ConstructDrop");
  BuildNoBindPopID = row.Int("ConstructPOPDrop");
  BuildNoBindID = row.Int("ConstructNewArticle");
  // The flag is negated: when ConstructStop is set, BuildNoBindCanStop is false.
  BuildNoBindCanStop = !row.Flag("ConstructStop");
  BuildNoBindDoneSound = row.Text("ConstructSound");
  BuildNoBindBuildingEffect = row.Text("ConstructingEffect");
  BuildNoBindUseWorker = row.Int("UseWorker") == 1;
  BuildNoBindEnergyType = row.Long("ConstructEnergyType");
  BuildNoBindEnergyNumber = row.Int("ConstructEnergyNumber");
  BuildNoBindFFWorkerTime = row.Int("RedWorkerTime");
  BuildNoBindFFWorkerDropID = row.Int("RedWorkerDrop");

  CropsTime = row.Int("CropsTime");
  CropsNumber = row.Int("CropsNumber");
  CropsDieArticle = row.Int("CropsDieArticle");
  CropsReapDrop = row.Int("CropsReapDrop");
  CropsCDShow = row.Text("CropsCDShow");
  CropsCDShowEffect = row.Text("CropsCDShowEffect");
  CropsShowEffect = row.Text("CropsShowEffect");

  LopRuleID = row.Int("LopRuleID");
  LopNewArticle = row.Int("LopNewArticle");
  LopBackground = row.Text("LopBackground");
  LopFinishEffect = row.Text("LopFinishEffect");
  // This column lacks the Lop prefix of its neighbours.
  LopFinishSound = row.Text("FinishSound");
  LopIsEver = row.Int("LopEver") == 1;

  GoldLimit = row.Int("GoldUpperLimit");
  OreUpperLimit = row.Int("OreUpperLimit");

  // ResetTime, without a prefix, belongs to this group; HeroResetTime and UpResetTime below are
  // columns of their own.
  DargonResetTime = row.Int("ResetTime");
  DargonSleepPrice = row.Int("UnLockSleepPrice");
  DragonWaitSleepPrice = row.Int("UnLockWaitSleepPrice");

  HeroResetTime = row.Int("HeroResetTime");
  UpResetTime = row.Int("UpResetTime");
  HeroUnLockSleepPrice = row.Int("HeroUnLockSleepPrice");
  ReceiptGroup = row.Int("ReceiptGroup");
  Exp = row.Int("Exp");
  UpUnLockSleepPrice = row.Int("UpUnLockSleepPrice");
  ExpUpgradeID = row.Int("ExpUpgradeID");
  CreatureID = row.Int("CreatureID");
  ReceiptChangeType = row.Int("ReceiptChangeType");
  ReceiptCD = row.Int("ReceiptCD");

  // CostType and Cost carry no prefix in the table, though they fill the Temple members. The enum
  // is the same one that treasures and awards use.
  TempleCostType = row.Enum<CostType>("CostType");
  TempleCostValue = row.Int("Cost");
  TempleDropID = row.Int("UpgradeDropId");

  InfiniteStra = row.Int("InfiniteStra");
  // The table spells these columns Stra where the members say Star; the strings have to keep the
  // table's spelling.
  StarUpRule = row.Int("StraUpRule");
  StarUpExp = row.Int("StraUpExp");
  StarUpRegainTime = row.Int("StraUpRegainTime");
  StarUpRegainVIT = row.Int("StraUpRegainVIT");
  StarUpRegainingEffect = row.Text("StraUpRegainingEffect");
  StarUpRegainCDEffect = row.Text("StraUpRegainCDEffect");
  StarUpRegainFinishSound = row.Text("StraUpRegainFinishSound");

  BornDrop = row.Int("BornDrop");
  survialTableData = ReadSurvival(row);
  // Each reader's return type must match the array's element type, or the template call does not
  // compile.
  ReadSlots(TreasuresData, row, &ReadTreasure);
  ReadSlots(ClickDropData, row, &ReadClickDrop);
  ReadSlots(TimeDropData, row, &ReadTimeDrop);
  CollectDropData = ReadCollectDrop(row);

  // HP is filled from the AttackDamage column, so look for it under that name in the table.
  HP = row.Int("AttackDamage");
  AttackerCount = row.Int("AttackUpperLimit");
  AttackDropRate = row.Float("AttackDropProbability");
  AttackDropID = row.Int("AttackDropId");

  CallDragonGroup = row.Int("CallDragonGroup");
  CallDragonCount = row.Int("CallDragonCount");
  ClickUnLockCell = row.Int("ClickUnLockCell");
  ClickUnLockCellDelay = row.Float("ClickUnLockCellDelay");

  BatteryDistanceMin = row.Int("BatteryDistanceMin");
  BatteryDistanceMax = row.Int("BatteryDistanceMax");
  BatteryRange = row.Int("BatteryRange");
  BatteryTime = row.Float("BatteryTime");
  BatteryHealing = row.Int("BatteryHealing");
  BatteryVeer = row.Int("BatteryVeer");
  BatteryShellImage = row.Text("BatteryShellImage");
  BatteryHitImage = row.Text("BatteryHitImage");
  BatterySendSound = row.Text("BatterySendSound");

  CollectAffirmEffect = row.Text("CollectAffirmEffect");
  CollectAffirmEffectLocation = row.Text("CollectAffirmEffectLocation");
  BuildAffirmEffect = row.Text("BuildAffirmEffect");
  BuildAffirmEffectLocation = row.Text("BuildAffirmEffectLocation");
  UpEffectLocation = row.Text("UpEffectLocation");
  UpEffect = row.Text("UpEffect");

  PolluteTime = row.Float("PolluteTime");
}

}  // namespace fern
