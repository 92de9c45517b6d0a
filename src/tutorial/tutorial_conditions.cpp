/*
 * Decides whether a message fits a row of the trigger table. MakeTriggerCondition turns the row's
 * kind and two numbers into a condition object, whose CheckCondition compares the kind and then
 * asks the subclass's Passes about the message's two numbers. The row's numbers and the message's
 * numbers do not mean the same for each kind, so each subclass keeps its own reading of them. Some
 * look into the config tables or at live sprites while they test, so those must be available by
 * then. SceneCondition tests the screen and the level separately.
 */
#include "tutorial/tutorial_conditions.h"

#include <array>
#include <optional>

#include "base/parse.h"
#include "config/base_config.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {

bool TriggerCondition::CheckCondition(TutorialTriggerKind trigger, int param1, int param2) const {
  // The kind is compared first, so Passes may rely on the numbers having its own kind's meaning,
  // and table or sprite lookups are not made for other messages.
  return trigger == Trigger && Passes(param1, param2);
}

bool SceneCondition::CheckCondition(fern::TriggerScene scene, int levelId) const {
  // A LevelId of -1 accepts any level.
  if (LevelId != -1 && LevelId != levelId) return false;
  const int flags = static_cast<int>(scene);
  // TriggerScene here is the row's mask of allowed screens. With mask 5, LEVEL gives 5 & 4 = 4 and
  // passes, while OUTPOST gives 5 & 2 = 0 and is refused.
  return (TriggerScene & flags) == flags;
}

namespace {

// Rows carry these numbers and they are cast without a check, so the switches below must cope with
// a value that is not listed.
enum class ItemType { ARTICAL = 1, CREATURE = 2, CHAIN = 3, ARTICAL_TYPE = 4, CREATURE_TYPE = 5 };
// The comparison a PHYSICAL_COUNT row asks for, read as "message number, operator, row value".
enum class OperatorType { GREATER = 1, LESS = 2, EQUAL = 3, GREATER_EUQAL = 4, LESS_EQUAL = 5 };

// Kinds that pass whenever they come.
class GoldMax : public TriggerCondition {
 public:
  // The kind is fixed by the class and handed to the base, whose comparison does all the filtering
  // for this group.
  explicit GoldMax(std::string id) : TriggerCondition(std::move(id), TutorialTriggerKind::GOLD_MAX) {}

 protected:
  // Both numbers are ignored, since the kind has already been matched.
  bool Passes(int, int) const override { return true; }
};

// A kind like this passes each time its message comes; repeats are held back by the cooldown in
// Tutorial, not here.
class OreMax : public TriggerCondition {
 public:
  explicit OreMax(std::string id) : TriggerCondition(std::move(id), TutorialTriggerKind::ORE_MAX) {}

 protected:
  bool Passes(int, int) const override { return true; }
};

class EnterHomeland : public TriggerCondition {
 public:
  explicit EnterHomeland(std::string id) : TriggerCondition(std::move(id), TutorialTriggerKind::ENTER_HOMELAND) {}

 protected:
  bool Passes(int, int) const override { return true; }
};

class EnterOutpost : public TriggerCondition {
 public:
  explicit EnterOutpost(std::string id) : TriggerCondition(std::move(id), TutorialTriggerKind::ENTER_OUTPOST) {}

 protected:
  bool Passes(int, int) const override { return true; }
};

class AllRest : public TriggerCondition {
 public:
  explicit AllRest(std::string id) : TriggerCondition(std::move(id), TutorialTriggerKind::ALL_REST) {}

 protected:
  bool Passes(int, int) const override { return true; }
};

class NomoreCell : public TriggerCondition {
 public:
  explicit NomoreCell(std::string id) : TriggerCondition(std::move(id), TutorialTriggerKind::NOMORE_CELL) {}

 protected:
  bool Passes(int, int) const override { return true; }
};

class UIHeroView : public TriggerCondition {
 public:
  explicit UIHeroView(std::string id) : TriggerCondition(std::move(id), TutorialTriggerKind::UI_HERO_VIEW) {}

 protected:
  bool Passes(int, int) const override { return true; }
};

// The message's second number is a sprite id that is not tested here. Tutorial keeps it for the
// steps, as it does for AllWorkerBusy, FreeBuild, NeedFeed and SpecialOrder.
class ArrowHud : public TriggerCondition {
 public:
  explicit ArrowHud(std::string id) : TriggerCondition(std::move(id), TutorialTriggerKind::ARROW_HUD) {}

 protected:
  bool Passes(int, int) const override { return true; }
};

class PhysicalMax : public TriggerCondition {
 public:
  explicit PhysicalMax(std::string id) : TriggerCondition(std::move(id), TutorialTriggerKind::PHYSICAL_MAX) {}

 protected:
  bool Passes(int, int) const override { return true; }
};

class AllWorkerBusy : public TriggerCondition {
 public:
  explicit AllWorkerBusy(std::string id) : TriggerCondition(std::move(id), TutorialTriggerKind::ALL_WORKER_BUSY) {}

 protected:
  bool Passes(int, int) const override { return true; }
};

class IllustrateReward : public TriggerCondition {
 public:
  explicit IllustrateReward(std::string id) : TriggerCondition(std::move(id), TutorialTriggerKind::ILLUSTRATE_REWARD) {}

 protected:
  bool Passes(int, int) const override { return true; }
};

class FreeBuild : public TriggerCondition {
 public:
  explicit FreeBuild(std::string id) : TriggerCondition(std::move(id), TutorialTriggerKind::FREE_BUILD) {}

 protected:
  bool Passes(int, int) const override { return true; }
};

class NeedFeed : public TriggerCondition {
 public:
  explicit NeedFeed(std::string id) : TriggerCondition(std::move(id), TutorialTriggerKind::NEED_FEED) {}

 protected:
  bool Passes(int, int) const override { return true; }
};

class CloverEnough : public TriggerCondition {
 public:
  explicit CloverEnough(std::string id) : TriggerCondition(std::move(id), TutorialTriggerKind::CLOVER_ENOUGH) {}

 protected:
  bool Passes(int, int) const override { return true; }
};

class SpecialOrder : public TriggerCondition {
 public:
  explicit SpecialOrder(std::string id) : TriggerCondition(std::move(id), TutorialTriggerKind::SPECIAL_ORDER) {}

 protected:
  bool Passes(int, int) const override { return true; }
};

// Kinds that keep one number of the row and want it as the message's first.
class CanOpenCloud : public TriggerCondition {
 public:
  CanOpenCloud(std::string id, int value)
      : TriggerCondition(std::move(id), TutorialTriggerKind::CAN_OPEN_CLOUD), CloudId(value) {}

 protected:
  // Matches exactly. Here -1 is no wildcard as it is in OpenCloud: a row with -1 would want a
  // message that carries -1.
  bool Passes(int param1, int) const override { return param1 == CloudId; }

  int CloudId;
};

class LevelSettlement : public TriggerCondition {
 public:
  LevelSettlement(std::string id, int value)
      : TriggerCondition(std::move(id), TutorialTriggerKind::LEVEL_SETTLEMENT), Step(value) {}

 protected:
  // The row names one step, so each settlement step that should start a tutorial needs its own
  // row.
  bool Passes(int param1, int) const override { return param1 == Step; }

  int Step;
};

class SystemOpen : public TriggerCondition {
 public:
  SystemOpen(std::string id, int value)
      : TriggerCondition(std::move(id), TutorialTriggerKind::SYSTEM_OPEN), SystemId(value) {}

 protected:
  bool Passes(int param1, int) const override { return param1 == SystemId; }

  int SystemId;
};

class WorkerPhysical : public TriggerCondition {
 public:
  WorkerPhysical(std::string id, int value)
      : TriggerCondition(std::move(id), TutorialTriggerKind::WORKER_PHYSICAL), Times(value) {}

 protected:
  // Equality, not "at least": a row with Times 3 passes on 3 and refuses 4, so a count that is
  // never announced is missed.
  bool Passes(int param1, int) const override { return param1 == Times; }

  int Times;
};

class CutTree : public TriggerCondition {
 public:
  CutTree(std::string id, int value) : TriggerCondition(std::move(id), TutorialTriggerKind::CUT_TREE), CutTime(value) {}

 protected:
  // The first number is compared with CutTime; the second is the sprite, which Tutorial keeps for
  // the steps.
  bool Passes(int param1, int) const override { return param1 == CutTime; }

  int CutTime;
};

class TaskComing : public TriggerCondition {
 public:
  TaskComing(std::string id, int value)
      : TriggerCondition(std::move(id), TutorialTriggerKind::TASK_COMING), TaskId(value) {}

 protected:
  // Task ids are compared within this kind alone. RenovationTaskReward also keeps a TaskId, but
  // the kind test holds the two apart.
  bool Passes(int param1, int) const override { return param1 == TaskId; }

  int TaskId;
};

class ActivityComing : public TriggerCondition {
 public:
  ActivityComing(std::string id, int value)
      : TriggerCondition(std::move(id), TutorialTriggerKind::ACTIVITY_COMING), ActivityId(value) {}

 protected:
  bool Passes(int param1, int) const override { return param1 == ActivityId; }

  int ActivityId;
};

class AfterStory : public TriggerCondition {
 public:
  AfterStory(std::string id, int value)
      : TriggerCondition(std::move(id), TutorialTriggerKind::AFTER_STORY), StoryId(value) {}

 protected:
  // Compares a number, so whoever announces the story must send the id used in the table, not a
  // name.
  bool Passes(int param1, int) const override { return param1 == StoryId; }

  int StoryId;
};

class LevelUp : public TriggerCondition {
 public:
  LevelUp(std::string id, int value) : TriggerCondition(std::move(id), TutorialTriggerKind::LEVEL_UP), LevelId(value) {}

 protected:
  // The row is for exactly this level: if a jump from 9 to 11 is announced as 11 alone, a row for
  // 10 does not pass.
  bool Passes(int param1, int) const override { return param1 == LevelId; }

  int LevelId;
};

class FeedReward : public TriggerCondition {
 public:
  FeedReward(std::string id, int value)
      : TriggerCondition(std::move(id), TutorialTriggerKind::FEED_REWARD), RewardTime(value) {}

 protected:
  // Like the other counts, this must be met exactly; a row with 1 does not pass on 2.
  bool Passes(int param1, int) const override { return param1 == RewardTime; }

  int RewardTime;
};

class RenovationTaskReward : public TriggerCondition {
 public:
  RenovationTaskReward(std::string id, int value)
      : TriggerCondition(std::move(id), TutorialTriggerKind::RENOVATION_TASK_REWARD), TaskId(value) {}

 protected:
  // The second number of the message is not looked at, so it cannot narrow the match.
  bool Passes(int param1, int) const override { return param1 == TaskId; }

  int TaskId;
};

class RenovationStoryEnd : public TriggerCondition {
 public:
  RenovationStoryEnd(std::string id, int value)
      : TriggerCondition(std::move(id), TutorialTriggerKind::RENOVATION_STORY_END), storyNameToId(value) {}

 protected:
  // The message's number comes from the name table that Tutorial fills in Init: the end of
  // "fr_st_tl_room01_03" is announced as 2, so a row with 2 passes.
  bool Passes(int param1, int) const override { return param1 == storyNameToId; }

  int storyNameToId;
};

class EnterRenovation : public TriggerCondition {
 public:
  EnterRenovation(std::string id, int value)
      : TriggerCondition(std::move(id), TutorialTriggerKind::ENTER_RENOVATION), Times(value) {}

 protected:
  // A row with Times 1 passes when the message carries 1 and not on later counts.
  bool Passes(int param1, int) const override { return param1 == Times; }

  int Times;
};

class UIViewOpen : public TriggerCondition {
 public:
  UIViewOpen(std::string id, int value)
      : TriggerCondition(std::move(id), TutorialTriggerKind::UIVIEW_OPEN), UIId(value) {}

 protected:
  bool Passes(int param1, int) const override { return param1 == UIId; }

  int UIId;
};

// Kinds that keep both numbers and want both.
class CompleteLevel : public TriggerCondition {
 public:
  CompleteLevel(std::string id, int first, int second)
      : TriggerCondition(std::move(id), TutorialTriggerKind::COMPLETE_LEVEL), LevelId(first), CompleteState(second) {}

 protected:
  // Both numbers must agree: a row for level 12 with state 1 refuses the message (12, 0).
  bool Passes(int param1, int param2) const override { return param1 == LevelId && param2 == CompleteState; }

  int LevelId;
  int CompleteState;
};

class CompleteOutpost : public TriggerCondition {
 public:
  CompleteOutpost(std::string id, int first, int second)
      : TriggerCondition(std::move(id), TutorialTriggerKind::COMPLETE_OUTPOST), OutPostId(first), StepId(second) {}

 protected:
  // An outpost may have several rows, one for each StepId, and just the row of the announced step
  // passes.
  bool Passes(int param1, int param2) const override { return param1 == OutPostId && param2 == StepId; }

  int OutPostId;
  int StepId;
};

class EnterTimeLevel : public TriggerCondition {
 public:
  EnterTimeLevel(std::string id, int first, int second)
      : TriggerCondition(std::move(id), TutorialTriggerKind::ENTER_TIME_LEVEL), LevelId(first), StarNum(second) {}

 protected:
  // StarNum is an exact value, not a minimum: a row with 2 refuses a message with 3.
  bool Passes(int param1, int param2) const override { return param1 == LevelId && param2 == StarNum; }

  int LevelId;
  int StarNum;
};

class EnterLevel : public TriggerCondition {
 public:
  EnterLevel(std::string id, int levelId, bool firstEnter)
      : TriggerCondition(std::move(id), TutorialTriggerKind::ENTER_LEVEL), LevelId(levelId), FirstEnter(firstEnter) {}

 protected:
  // The message's second number is reduced to "is it 1" before it is compared, so a row with
  // FirstEnter false accepts 0, 2 or any other number but 1.
  bool Passes(int param1, int param2) const override { return param1 == LevelId && (param2 == 1) == FirstEnter; }

  int LevelId;
  bool FirstEnter;
};

// A column of the row that the item type names, as a whole number; empty when the row is not in its table.
std::optional<int64_t> ItemColumn(ItemType type, int tableId) {
  const auto read = [tableId](std::string_view table, std::string_view column) -> std::optional<int64_t> {
    // The id is checked first, so GetData is not asked for a row that does not exist.
    if (!TableDatas::HasId(table, tableId)) return std::nullopt;
    return TryParseLong(TableDatas::GetData(table, tableId, column));
  };
  switch (type) {
    case ItemType::CHAIN: return read("table_merge", "ChainGroupID");
    case ItemType::ARTICAL_TYPE: return read("table_article", "ArticleType");
    case ItemType::CREATURE_TYPE: return read("table_creature", "CreatureType");
    // ARTICAL and CREATURE are compared by table id directly and need no column.
    default: return std::nullopt;
  }
}

// Tests the table id of an item either directly or by a group it belongs to. With item type 4 and
// TypeId 7, the id is looked up in table_article and passes if its ArticleType is 7.
class ClickItem : public TriggerCondition {
 public:
  // The kind is a parameter because GetItem shares this test under its own kind. In the
  // initialiser, the itemType inside the brackets is the constructor's int, not the member.
  ClickItem(std::string id, TutorialTriggerKind trigger, int itemType, int typeId)
      : TriggerCondition(std::move(id), trigger), itemType(static_cast<ItemType>(itemType)), TypeId(typeId) {}

 protected:
  bool Passes(int param1, int) const override {
    switch (itemType) {
      case ItemType::ARTICAL:
      case ItemType::CREATURE: return param1 == TypeId;
      case ItemType::CHAIN:
      case ItemType::ARTICAL_TYPE:
      // An empty result never equals a filled one, so an item without a row in the table is
      // refused.
      case ItemType::CREATURE_TYPE: return ItemColumn(itemType, param1) == std::optional<int64_t>(TypeId);
    }
    // Reached when the row's item type is none of the listed numbers.
    return false;
  }

  ItemType itemType;
  int TypeId;
};

// An item that appears is tested as one that is clicked.
class GetItem : public ClickItem {
 public:
  GetItem(std::string id, int itemType, int typeId)
      : ClickItem(std::move(id), TutorialTriggerKind::GET_ITEM, itemType, typeId) {}
};

class OpenCloud : public TriggerCondition {
 public:
  OpenCloud(std::string id, int cloudId, int openResult)
      : TriggerCondition(std::move(id), TutorialTriggerKind::OPEN_CLOUD), CloudId(cloudId), OpenResult(openResult) {}

 protected:
  bool Passes(int param1, int param2) const override {
    // The result has to match even for a row that takes any group.
    if (param2 != OpenResult) return false;
    // A row that names its group is decided here, before the special groups are looked at, so it
    // can be about one of them.
    if (CloudId != -1) return param1 == CloudId;
    for (const int special : SpecialGroups()) {
      // Groups listed as special are refused for a row that takes any group; they need a row of
      // their own.
      if (param1 == special) return false;
    }
    return true;
  }

  // The cloud groups that a row for any group leaves out, read once.
  static const std::array<int, 5>& SpecialGroups() {
    // Filled on the first call and kept for the rest of the run, so the config must have loaded by
    // then and later changes to it are not seen.
    static const std::array<int, 5> groups = [] {
      const TableRow row = BaseConfig(16);
      return std::array<int, 5>{row.Int("Parameter1", 0), row.Int("Parameter2", 0), row.Int("Parameter3", 0),
                                row.Int("Parameter4", 0), row.Int("Parameter5", 0)};
    }();
    return groups;
  }

  int CloudId;
  int OpenResult;
};

class TurretFire : public TriggerCondition {
 public:
  TurretFire(std::string id, int tableId)
      : TriggerCondition(std::move(id), TutorialTriggerKind::TURRET_FIRE), TableId(tableId) {}

 protected:
  // The message carries the id of a live sprite while the row holds a table id, so the sprite is
  // looked up to compare the two. If it has already gone, the row is refused.
  bool Passes(int param1, int) const override {
    const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
    const Ptr<BaseSprite> sprite = sprites ? sprites->GetSprite<BaseSprite>(param1) : nullptr;
    return sprite && sprite->TableID() == TableId;
  }

  int TableId;
};

class PhysicalCount : public TriggerCondition {
 public:
  // The row's first number is the operator and its second the threshold; the message brings the
  // count to be compared.
  PhysicalCount(std::string id, int operatorType, int value)
      : TriggerCondition(std::move(id), TutorialTriggerKind::PHYSICAL_COUNT),
        operatorType(static_cast<OperatorType>(operatorType)),
        value(value) {}

 protected:
  bool Passes(int param1, int) const override {
    // With value 20, LESS passes 19 and refuses 20, while LESS_EQUAL passes both.
    switch (operatorType) {
      case OperatorType::GREATER: return param1 > value;
      case OperatorType::LESS: return param1 < value;
      case OperatorType::EQUAL: return param1 == value;
      case OperatorType::GREATER_EUQAL: return param1 >= value;
      case OperatorType::LESS_EQUAL: return param1 <= value;
    }
    // An operator number outside the list refuses each message.
    return false;
  }

  OperatorType operatorType;
  int value;
};

class RescueItem : public TriggerCondition {
 public:
  RescueItem(std::string id, int itemType, int typeId)
      : TriggerCondition(std::move(id), TutorialTriggerKind::RESCUE_ITEM), ItemType(itemType), TypeId(typeId) {}

 protected:
  // Rows with an item type other than 1 are refused. Inside this class the int member ItemType
  // hides the enum of that name, which is why the test uses the plain number that ARTICAL has.
  bool Passes(int param1, int) const override { return ItemType == 1 && param1 == TypeId; }

  int ItemType;
  int TypeId;
};

}  // namespace

// Builds the condition for one row. The result is null for NONE and for a number without a case,
// so the caller must test it.
std::unique_ptr<TriggerCondition> MakeTriggerCondition(const std::string& id, int trigger, int param1, int param2) {
  using K = TutorialTriggerKind;
  // The enum's underlying type is int, so any number from the table can be cast; one without a
  // case falls through to the null at the end.
  const K kind = static_cast<K>(trigger);
  switch (kind) {
    // The row's second number is read as a flag: 1 means first entry, and any other number means a
    // later one.
    case K::ENTER_LEVEL: return std::make_unique<EnterLevel>(id, param1, param2 == 1);
    // In a row, the first number is the item type and the second the type id, whereas the
    // message's first number is the item's table id.
    case K::GET_ITEM: return std::make_unique<GetItem>(id, param1, param2);
    case K::CLICK_ITEM: return std::make_unique<ClickItem>(id, kind, param1, param2);
    case K::OPEN_CLOUD: return std::make_unique<OpenCloud>(id, param1, param2);
    // From here on, kinds that are given one number ignore the row's second.
    case K::TURRET_FIRE: return std::make_unique<TurretFire>(id, param1);
    case K::PHYSICAL_COUNT: return std::make_unique<PhysicalCount>(id, param1, param2);
    case K::RESCUE_ITEM: return std::make_unique<RescueItem>(id, param1, param2);
    case K::COMPLETE_LEVEL: return std::make_unique<CompleteLevel>(id, param1, param2);
    case K::COMPLETE_OUTPOST: return std::make_unique<CompleteOutpost>(id, param1, param2);
    case K::ENTER_TIME_LEVEL: return std::make_unique<EnterTimeLevel>(id, param1, param2);
    case K::CAN_OPEN_CLOUD: return std::make_unique<CanOpenCloud>(id, param1);
    case K::LEVEL_SETTLEMENT: return std::make_unique<LevelSettlement>(id, param1);
    case K::SYSTEM_OPEN: return std::make_unique<SystemOpen>(id, param1);
    case K::WORKER_PHYSICAL: return std::make_unique<WorkerPhysical>(id, param1);
    case K::CUT_TREE: return std::make_unique<CutTree>(id, param1);
    case K::TASK_COMING: return std::make_unique<TaskComing>(id, param1);
    case K::ACTIVITY_COMING: return std::make_unique<ActivityComing>(id, param1);
    case K::AFTER_STORY: return std::make_unique<AfterStory>(id, param1);
    case K::LEVEL_UP: return std::make_unique<LevelUp>(id, param1);
    case K::FEED_REWARD: return std::make_unique<FeedReward>(id, param1);
    case K::RENOVATION_TASK_REWARD: return std::make_unique<RenovationTaskReward>(id, param1);
    case K::RENOVATION_STORY_END: return std::make_unique<RenovationStoryEnd>(id, param1);
    case K::ENTER_RENOVATION: return std::make_unique<EnterRenovation>(id, param1);
    case K::UIVIEW_OPEN: return std::make_unique<UIViewOpen>(id, param1);
    // These kinds take neither number, so whatever the row holds there has no effect.
    case K::GOLD_MAX: return std::make_unique<GoldMax>(id);
    case K::ORE_MAX: return std::make_unique<OreMax>(id);
    case K::ENTER_HOMELAND: return std::make_unique<EnterHomeland>(id);
    case K::ENTER_OUTPOST: return std::make_unique<EnterOutpost>(id);
    case K::ALL_REST: return std::make_unique<AllRest>(id);
    case K::NOMORE_CELL: return std::make_unique<NomoreCell>(id);
    case K::UI_HERO_VIEW: return std::make_unique<UIHeroView>(id);
    case K::ARROW_HUD: return std::make_unique<ArrowHud>(id);
    case K::PHYSICAL_MAX: return std::make_unique<PhysicalMax>(id);
    case K::ALL_WORKER_BUSY: return std::make_unique<AllWorkerBusy>(id);
    case K::ILLUSTRATE_REWARD: return std::make_unique<IllustrateReward>(id);
    case K::FREE_BUILD: return std::make_unique<FreeBuild>(id);
    case K::NEED_FEED: return std::make_unique<NeedFeed>(id);
    case K::CLOVER_ENOUGH: return std::make_unique<CloverEnough>(id);
    case K::SPECIAL_ORDER: return std::make_unique<SpecialOrder>(id);
    // NONE is listed and there is no default, so a compiler that warns about unhandled enumerators
    // can point out a new kind without a case.
    case K::NONE: break;
  }
  return nullptr;
}

}  // namespace fern
