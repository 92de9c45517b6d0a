#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/article_cost_type.h"
#include "merge/drops/sources/click_drop.h"
#include "merge/drops/sources/survial_data.h"
#include "merge/drops/sources/time_drop.h"

namespace fern {

// One row of the article table, parsed. All articles of a kind share it, and it never changes.
class NormalArticleTableData {
 public:
  enum class ShowType { Normal = 1, Cloud = 2 };
  using CostType = ArticleCostType;

  struct Treasure {
    int DropID = -1;
    CostType Type = CostType::None;
    int CostValue = 0;
  };
  struct CollectDrop {
    float Rate = 0;
    int DropID = -1;
    float NeedTime = 0;
    float RecoverMin = 0;
    float RecoverMax = 0;
    int Capacity = 0;
    int MinTimes = 0;
    int MaxTimes = 0;
    bool IsDeadEnd = false;
    int CollectType = 0;
    int CollectLessen = 0;
    int CollectDeadDropID = -1;
  };

  // The cached row, which lasts for the whole run. Both throw ParseError for a missing or malformed one.
  static const NormalArticleTableData& Of(int tableId);
  explicit NormalArticleTableData(int tableId);

  // What it is.
  int ArticleID;
  std::string Name;
  std::string Image;
  std::string Descript;
  int ArticleLevel;
  int ArticleQuality;
  bool Pet;

  // What the player may do with it. A price of -1 lets it be destroyed instead of sold, and -2 forbids both.
  bool EnableMove;
  int Price_homeland;
  int Price_level;
  int Price_heroicInstance;
  int Sold_priceType;
  int MatrixProps;
  bool EnableMerge;
  ShowType ArticleShowType;
  bool CanBeSteal;
  bool CanEat;

  // Its footprint in cells, its kind and its abilities.
  int SizeHeight;
  int SizeWidth;
  int64_t ArticleType;
  int64_t ArticleFunction;
  std::string AIConfig;
  int TagType;
  std::vector<int> ActivityIconIDs;  // the activity buffs during which it wears an icon
  bool LopShow;
  bool ArticleShow;
  bool DeathCellAI;
  int Guide;
  bool IsShowUIChain;

  // Its reward at the end of a level.
  CostType AwardType;
  int Award;

  // Being built by creatures. Times here and below are seconds.
  int BuildID;
  int BuildCapacity;
  float BuildNeedTime;
  int BuildImmediatelyPrice;

  // Construction that needs no creature.
  int BuildNoBindTime;
  int BuildNoBindDropID;
  int BuildNoBindPopID;
  int BuildNoBindID;
  bool BuildNoBindCanStop;
  std::string BuildNoBindDoneSound;
  std::string BuildNoBindBuildingEffect;
  bool BuildNoBindUseWorker;
  int64_t BuildNoBindEnergyType;
  int BuildNoBindEnergyNumber;
  int BuildNoBindFFWorkerTime;
  int BuildNoBindFFWorkerDropID;

  // Crops.
  int CropsTime;
  int CropsNumber;
  int CropsDieArticle;
  int CropsReapDrop;
  std::string CropsCDShow;
  std::string CropsCDShowEffect;
  std::string CropsShowEffect;

  // Felling.
  int LopRuleID;
  int LopNewArticle;
  std::string LopBackground;
  std::string LopFinishEffect;
  std::string LopFinishSound;
  bool LopIsEver;

  // The storage that it adds.
  int GoldLimit;
  int OreUpperLimit;

  // A resting place.
  int DargonResetTime;
  int DargonSleepPrice;
  int DragonWaitSleepPrice;

  // An altar.
  int HeroResetTime;
  int UpResetTime;
  int HeroUnLockSleepPrice;
  int ReceiptGroup;
  int Exp;
  int UpUnLockSleepPrice;
  int ExpUpgradeID;
  int CreatureID;
  int ReceiptChangeType;
  int ReceiptCD;

  // Upgrading.
  CostType TempleCostType;
  int TempleCostValue;
  int TempleDropID;

  // Star levels. The first is the fill of its star mark in percent, or negative for no mark.
  int InfiniteStra;
  int StarUpRule;
  int StarUpExp;
  int StarUpRegainTime;
  int StarUpRegainVIT;
  std::string StarUpRegainingEffect;
  std::string StarUpRegainCDEffect;
  std::string StarUpRegainFinishSound;

  // What it drops.
  int BornDrop;
  SurvialTableData survialTableData;
  std::array<Treasure, 5> TreasuresData;
  std::array<ClickDrop, 2> ClickDropData;
  std::array<TimeDrop, 2> TimeDropData;
  CollectDrop CollectDropData;

  // Being attacked.
  int HP;
  int AttackerCount;
  float AttackDropRate;
  int AttackDropID;

  // Summoning creatures, and healing the ground.
  int CallDragonGroup;
  int CallDragonCount;
  int ClickUnLockCell;
  float ClickUnLockCellDelay;

  // A turret.
  int BatteryDistanceMin;
  int BatteryDistanceMax;
  int BatteryRange;
  float BatteryTime;
  int BatteryHealing;
  int BatteryVeer;
  std::string BatteryShellImage;
  std::string BatteryHitImage;
  std::string BatterySendSound;

  // Effects, each with the mount at which it plays.
  std::string CollectAffirmEffect;
  std::string CollectAffirmEffectLocation;
  std::string BuildAffirmEffect;
  std::string BuildAffirmEffectLocation;
  std::string UpEffectLocation;
  std::string UpEffect;

  // How fast its timers run on polluted ground, and the prefix of the mounts for what it carries.
  float PolluteTime;
  static constexpr std::string_view BodyMountLocation = "extra_";
};

}  // namespace fern
