#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/object.h"

namespace fern {

class TableRow;

// On the ground a creature walks a route; in the air it flies straight.
enum class MoveTypeEnum { Ground, Air };

// A creature's table row, parsed.
class CreatureTableData : public Object {
 public:
  // Throws ParseError unless every number is there: a creature is never built with invented values.
  explicit CreatureTableData(int tableId);

  int ID;

  // Identity and presentation.
  std::string Name;
  std::string uiImage;
  std::string Res;  // of the default skin
  std::string Des;
  std::string Comment;

  // Kind, functions and movement.
  int64_t CreatureType = 0;  // person, monster or hero, as sprite type bits
  int CreatureLevel = 0;
  int HeroType = 0;
  int64_t FunctionType = 0;
  std::string AIConfig;
  bool CanMerge = false;
  bool IsMaxLevel = false;
  MoveTypeEnum MoveType = MoveTypeEnum::Ground;
  int Population = 0;

  // Vital values, drops and prices.
  float HP = 0;
  int SP = 0;
  int DeadDrop = 0;
  int ActiveTime = 0;
  int Buff1 = 0;
  int Buff2 = 0;
  int Price_homeland = 0;
  int Price_level = 0;
  std::string UpEffectLocation;
  std::string UpEffect;

  // Work: speeds, preferences, and what each job costs in stamina.
  float WalkSpeed = 0;
  float RunSpeed = 0;      // of a monster on its way to pollute
  float CollectSpeed = 0;  // a collect lasts its time * (1 + this) + CollectSpeed2
  float CollectSpeed2 = 0;
  float BuildSpeed = 0;  // a build's time is divided by 1 + this
  int CollectTendency1 = 0;
  int CollectTendency2 = 0;
  int CollectTendency3 = 0;
  int CollectTendency4 = 0;
  int CollectTendency5 = 0;
  int CollectExpend = 0;
  int BuildExpend = 0;
  int AttackExpend = 0;

  // Combat.
  float AtkSpeed = 0;  // seconds between attacks
  float Atk = 0;
  float AtkDis = 0;  // in cells
  float AtkRange = 0;
  float ActTestingTime = 0;
  int CombatEffect = 0;  // the kind of bullet
  float DelayAtkEffectBack = 0;
  float DelayAtkEffectFront = 0;
  std::string CombatEffectLocation;
  std::string AtkEffect;
  std::string AttackSound;
  std::string UnderattackSound;

  // What monsters do. Times are in seconds.
  int ActivityCDMin = 0;
  int ActivityCDMax = 0;
  float PatSpTimeMin = 0;
  float PatSpTimeMax = 0;
  int PolluteWeight = 0;
  int PolluteRange = 0;
  float PolluteTime = 0;
  int PolluteValue = 0;
  float MergeTime = 0;
  int MergeCD = 0;
  float MergeRate = 0;
  float BornPointValue = 0;
  int BornTime = 0;
  int StealWeight = 0;
  int StealRange = 0;
  float StealTime = 0;
  std::string StealBobyEffectLocation;
  std::string StealBobyEffect;
  std::string StealLandEffect;
  std::string StealingSound;

  // What it says, by occasion: the odds, from 0 to 1, that it speaks at all, and three text keys, any of which may be
  // empty.
  using Lines = std::array<std::string, 3>;
  float bornTextOdds = 0;
  Lines bornTextArr;
  float clickTextOdds = 0;
  Lines clickTextArr;
  float buildMoveTextOdds = 0;
  Lines buildMoveTextArr;
  float buildTextOdds = 0;
  Lines buildTextArr;
  float collectMoveTextOdds = 0;
  Lines collectMoveTextArr;
  float collectTextOdds = 0;
  Lines collectTextArr;
  float noSpaceTextOdds = 0;
  Lines noSpaceTextArr;
  float sleepTextOdds = 0;
  Lines sleepTextArr;
  float sleepOverTextOdds = 0;
  Lines sleepOverTextArr;
  float strollTextOdds = 0;
  Lines strollTextArr;
  float standbyTextOdds = 0;
  Lines standbyTextArr;
  float attackMoveTextOdds = 0;
  Lines attackMoveTextArr;
  float attackTextOdds = 0;
  Lines attackTextArr;
  float strollTextMin = 0;  // seconds between two tries while it strolls
  float strollTextMax = 0;

 private:
  void ReadIdentity(const TableRow& row);
  void ReadKind(const TableRow& row);
  void ReadVitals(const TableRow& row);
  void ReadWork(const TableRow& row);
  void ReadCombat(const TableRow& row);
  void ReadMischief(const TableRow& row);
  void ReadLines(const TableRow& row);
};

}  // namespace fern
