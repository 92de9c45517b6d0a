/*
 * Fills a creature's data from its row in table_creature, in one pass at construction. The
 * constructor opens the row and hands it to seven readers, each copying one group of columns into
 * fields. The readers do not depend on one another, so their order is free. The link between table
 * and field is the column string, which in places differs from the field's name.
 */
#include "sprites/creatures/creature_table_data.h"

#include "config/table_row.h"

namespace fern {
namespace {

// The MaxMarking value that sets IsMaxLevel; with another number the flag is false.
constexpr int kLastOfItsLine = 2;

// Builds four column names from one prefix: "BornText" reads BornTextOdds, then BornText1,
// BornText2 and BornText3. The results go out through the two references, with the texts in column
// order.
void ReadSpeech(const TableRow& row, const std::string& prefix, float& odds, CreatureTableData::Lines& lines) {
  odds = row.Float(prefix + "Odds");
  lines = {row.Text(prefix + "1"), row.Text(prefix + "2"), row.Text(prefix + "3")};
}

}  // namespace

CreatureTableData::CreatureTableData(int tableId) : ID(tableId) {
  // The row is local to the constructor. The fields own copies of what was read, so nothing refers
  // back to it later.
  const TableRow row("table_creature", tableId);
  ReadIdentity(row);
  ReadKind(row);
  ReadVitals(row);
  ReadWork(row);
  ReadCombat(row);
  ReadMischief(row);
  ReadLines(row);
}

void CreatureTableData::ReadIdentity(const TableRow& row) {
  Name = row.Text("Name");
  uiImage = row.Text("UiImage");
  Res = row.Text("Res");
  Des = row.Text("Des");
  Comment = row.Text("Comment");
}

void CreatureTableData::ReadKind(const TableRow& row) {
  // Kept in 64 bits because the value is a set of type bits, to be tested with a mask as well as
  // compared whole.
  CreatureType = row.Long("CreatureType");
  CreatureLevel = row.Int("CreatureLevel");
  HeroType = row.Int("HeroType");
  FunctionType = row.Long("FunctionType");
  AIConfig = row.Text("AIConfig");
  // Just 1 counts as yes; 0, 2 or another number gives false.
  CanMerge = row.Int("CanMerge") == 1;
  IsMaxLevel = row.Int("MaxMarking") == kLastOfItsLine;
  MoveType = row.Enum<MoveTypeEnum>("MoveType");
  Population = row.Int("Population");
}

void CreatureTableData::ReadVitals(const TableRow& row) {
  HP = row.Float("Hp");
  SP = row.Int("SP");
  DeadDrop = row.Int("DeadDrop");
  ActiveTime = row.Int("ActiveTime");
  Buff1 = row.Int("Buff1");
  Buff2 = row.Int("Buff2");
  // The columns here are HomePrice and LevelPrice, not the field names. Renaming a field must
  // leave these strings alone.
  Price_homeland = row.Int("HomePrice");
  Price_level = row.Int("LevelPrice");
  UpEffectLocation = row.Text("UpEffectLocation");
  UpEffect = row.Text("UpEffect");
}

void CreatureTableData::ReadWork(const TableRow& row) {
  WalkSpeed = row.Float("WalkSpeed");
  RunSpeed = row.Float("RunSpeed");
  // The speeds act in opposite directions. By the formulas beside the fields, a collect of 10
  // seconds with CollectSpeed 0.2 and CollectSpeed2 1 lasts 10 * 1.2 + 1 = 13 seconds, while a
  // build of 10 seconds with BuildSpeed 0.25 lasts 10 / 1.25 = 8.
  CollectSpeed = row.Float("CollectSpeed");
  CollectSpeed2 = row.Float("CollectSpeed2");
  BuildSpeed = row.Float("BuildSpeed");
  // These five columns lack the Collect prefix that their fields carry.
  CollectTendency1 = row.Int("Tendency1");
  CollectTendency2 = row.Int("Tendency2");
  CollectTendency3 = row.Int("Tendency3");
  CollectTendency4 = row.Int("Tendency4");
  CollectTendency5 = row.Int("Tendency5");
  CollectExpend = row.Int("CollectExpend");
  BuildExpend = row.Int("BuildExpend");
  AttackExpend = row.Int("AttackExpend");
}

void CreatureTableData::ReadCombat(const TableRow& row) {
  // An interval and not a rate: a larger number makes the creature attack less often.
  AtkSpeed = row.Float("AtkSpeed");
  Atk = row.Float("Atk");
  AtkDis = row.Float("AtkDis");
  AtkRange = row.Float("AtkRange");
  ActTestingTime = row.Float("ActTestingTime");
  CombatEffect = row.Int("CombatEffect");
  DelayAtkEffectBack = row.Float("DelayAtkEffectBack");
  DelayAtkEffectFront = row.Float("DelayAtkEffectFront");
  CombatEffectLocation = row.Text("CombatEffectLocation");
  AtkEffect = row.Text("AtkEffect");
  AttackSound = row.Text("AttackSound");
  UnderattackSound = row.Text("UnderattackSound");
}

void CreatureTableData::ReadMischief(const TableRow& row) {
  ActivityCDMin = row.Int("ActivityCDMin");
  ActivityCDMax = row.Int("ActivityCDMax");
  PatSpTimeMin = row.Float("PatSpTimeMin");
  PatSpTimeMax = row.Float("PatSpTimeMax");
  PolluteWeight = row.Int("PolluteWeight");
  PolluteRange = row.Int("PolluteRange");
  PolluteTime = row.Float("PolluteTime");
  PolluteValue = row.Int("PolluteValue");
  MergeTime = row.Float("MergeTime");
  MergeCD = row.Int("MergeCD");
  MergeRate = row.Float("MergeRate");
  BornPointValue = row.Float("BornPointValue");
  BornTime = row.Int("BornTime");
  StealWeight = row.Int("StealWeight");
  StealRange = row.Int("StealRange");
  // The column is plain Steal, unlike its neighbours, which share their fields' names.
  StealTime = row.Float("Steal");
  StealBobyEffectLocation = row.Text("StealBobyEffectLocation");
  StealBobyEffect = row.Text("StealBobyEffect");
  StealLandEffect = row.Text("StealLandEffect");
  StealingSound = row.Text("StealingSound");
}

void CreatureTableData::ReadLines(const TableRow& row) {
  // Each occasion has its own odds and its own array, and they must be passed as a pair: swapping
  // two of the same type would compile and give one occasion the other's lines.
  ReadSpeech(row, "BornText", bornTextOdds, bornTextArr);
  ReadSpeech(row, "ClickText", clickTextOdds, clickTextArr);
  ReadSpeech(row, "BuildMoveText", buildMoveTextOdds, buildMoveTextArr);
  ReadSpeech(row, "BuildText", buildTextOdds, buildTextArr);
  ReadSpeech(row, "CollectMoveText", collectMoveTextOdds, collectMoveTextArr);
  ReadSpeech(row, "CollectText", collectTextOdds, collectTextArr);
  ReadSpeech(row, "NoSpaceText", noSpaceTextOdds, noSpaceTextArr);
  ReadSpeech(row, "SleepText", sleepTextOdds, sleepTextArr);
  ReadSpeech(row, "SleepOverText", sleepOverTextOdds, sleepOverTextArr);
  ReadSpeech(row, "StrollText", strollTextOdds, strollTextArr);
  ReadSpeech(row, "StandbyText", standbyTextOdds, standbyTextArr);
  ReadSpeech(row, "AttackMoveText", attackMoveTextOdds, attackMoveTextArr);
  ReadSpeech(row, "AttackText", attackTextOdds, attackTextArr);
  // Strolling alone has a waiting span besides its odds and texts, so these two are read outside
  // ReadSpeech.
  strollTextMin = row.Float("StrollTextMin");
  strollTextMax = row.Float("StrollTextMax");
}

}  // namespace fern
