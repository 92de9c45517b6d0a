/*
 * Implements the conditions that a feature can wait for, and the factory that picks one from a
 * type and its parameter text. A condition is tested in two ways: Check reads the current game
 * state through HoldsNow, and OnMsg judges an incoming event through HoldsAfter. Both set the same
 * flag, which is not cleared, so a count that falls later does not undo a reached condition.
 */
#include "core/features/system_condition.h"

#include <vector>

#include "ai/energy/worker_physical_control.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "core/features/system_management.h"
#include "core/features/system_management_data.h"
#include "core/game_server.h"
#include "core/score/score_system_control.h"
#include "heroes/pets/feed_system.h"
#include "level/level_persistent_controller.h"
#include "newhome/orders/order_system.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "sprites/sprite_statistics_proxy.h"

namespace fern {
namespace {

using enum SystemConditionType;

GameServer& Server() { return GameServer::GetInstance(); }

// "a-b".
SMValue ParsePair(std::string_view param) {
  const std::vector<std::string_view> pieces = Split(param, '-');
  // "12-3" gives value1 12 and value2 3. Pieces after the second are ignored.
  if (pieces.size() < 2) throw ParseError(Format("\"{0}\" is not two numbers joined by a dash", param));
  return {ParseInt(pieces[0]), ParseInt(pieces[1])};
}

// Waits for a level or a count to get high enough. Its events carry the new value.
class Threshold : public SystemCondition {
 public:
  // The reader is a plain function pointer, so one class serves each numeric condition; only the
  // function passed by Create differs.
  Threshold(SystemConditionType type, std::string_view param, int (*read)())
      : SystemCondition(type), wanted(ParseInt(param)), current(read) {}

 private:
  bool HoldsNow() const override { return current() >= wanted; }
  // Trusts the value in the event instead of calling the reader. With wanted at 5, an event
  // carrying 5 reaches the condition and one carrying 4 does not.
  bool HoldsAfter(SMValue event) const override { return event.value1 >= wanted; }

  int wanted;
  int (*current)();
};

int HeroInstanceLevel() { return Server().player->scoreSystem->HeroicInstanceLevel(); }

int PetsEdenLevel() { return Server().player->scoreSystem->PetsEdenLevel(); }

int PhyLackCount() {
  const Ptr<WorkerPhysicalControl> energy = Server().player->workerPhysicalControl;
  // Without the control the count is 0, so a positive threshold stays unmet.
  return energy ? energy->_WorkerHypostheniaTimer() : 0;
}

int GainCropCount() {
  const Ptr<FeedSystem> feeding = Server().player->feedSystem;
  return feeding ? feeding->GetReapTimes() : 0;
}

int OrderCount() { return Server().orderSystem ? Server().orderSystem->CookedCount() : 0; }

// Waits for a group of cells to come out from under its clouds.
class UnLockLevelGroup : public SystemCondition {
 public:
  explicit UnLockLevelGroup(SMValue param)
      : SystemCondition(UNLOCK_LEVEL_GROUP), levelId(param.value1), levelGroupId(param.value2) {}

 private:
  bool HoldsNow() const override {
    // A level that is not there, or has no data controller yet, counts as still locked. The
    // condition can then be reached by a later event or Check.
    const Ptr<Persistence::Level> level = Server().levelPersist->GetLevel(levelId);
    return level && level->dataController && level->dataController->IsUnlocked(levelGroupId);
  }
  // Both numbers must match, because group ids are looked up within a level.
  bool HoldsAfter(SMValue event) const override { return event.value1 == levelId && event.value2 == levelGroupId; }

  int levelId;
  int levelGroupId;
};

// Waits for another feature to close.
class SystemClosed : public SystemCondition {
 public:
  explicit SystemClosed(int id) : SystemCondition(SYSTEM_CLOSED), relatedId(id) {}

 private:
  bool HoldsNow() const override {
    // Get creates a missing record in the NotOpen state, so the result can be dereferenced and an
    // id without a record reads as not closed.
    return Server().systemManagement->Data().Get(relatedId)->state == SystemData::State::Closed;
  }
  // The id is enough here: SystemManagement stores the Closed state before it sends this event.
  bool HoldsAfter(SMValue event) const override { return event.value1 == relatedId; }

  int relatedId;
};

// Waits for a task of the new homeland's chain to come up.
class TaskUnlock : public SystemCondition {
 public:
  explicit TaskUnlock(int id) : SystemCondition(TASK_UNLOCK), taskId(id) {}

 private:
  bool HoldsNow() const override {
    const Ptr<NewHomelandTaskControl> tasks = Server().player->newHomeTaskControl;
    return tasks && tasks->TaskIsArise(taskId);
  }
  bool HoldsAfter(SMValue event) const override { return event.value1 == taskId; }

  int taskId;
};

// Waits for the current map to hold so many of one article, the bag included.
class OwnCount : public SystemCondition {
 public:
  explicit OwnCount(SMValue param) : SystemCondition(OWN_COUNT), targetId(param.value1), count(param.value2) {}

 private:
  bool HoldsNow() const override {
    const Ptr<SpriteStatisticsProxy> statistics = Server().spriteStatisticsProxy;
    return statistics && statistics->GetValidCount(targetId, true) >= count;
  }
  // The event names the article but not its amount, so the total is read again. For "7-20", an
  // event for article 7 reaches the condition only if at least 20 are counted at that moment.
  bool HoldsAfter(SMValue event) const override { return event.value1 == targetId && HoldsNow(); }

  int targetId;
  int count;
};

}  // namespace

// A type without a case, such as UNKNOWN, yields null, which SystemCsv treats as a slot already
// reached.
Ptr<SystemCondition> SystemCondition::Create(SystemConditionType type, std::string_view param) {
  switch (type) {
    case UNLOCK_LEVEL_GROUP: return Make<UnLockLevelGroup>(ParsePair(param));
    case SYSTEM_CLOSED: return Make<SystemClosed>(ParseInt(param));
    case HERO_INSTANCE_LEVEL: return Make<Threshold>(type, param, &HeroInstanceLevel);
    case TASK_UNLOCK: return Make<TaskUnlock>(ParseInt(param));
    case PHY_LACK_COUNT: return Make<Threshold>(type, param, &PhyLackCount);
    case GAIN_CROP_COUNT: return Make<Threshold>(type, param, &GainCropCount);
    case OWN_COUNT: return Make<OwnCount>(ParsePair(param));
    case PETS_EDEN_LEVEL: return Make<Threshold>(type, param, &PetsEdenLevel);
    case ORDER_COUNT: return Make<Threshold>(type, param, &OrderCount);
    default: return nullptr;
  }
}

// Once reached, the game state is not read again.
void SystemCondition::Check() { reached = reached || HoldsNow(); }

bool SystemCondition::OnMsg(SystemConditionType type, SMValue param) {
  // Answers false for a condition reached earlier, so the caller sees true just once, on the event
  // that made the difference.
  if (reached || type != conditionType) return false;
  reached = HoldsAfter(param);
  return reached;
}

}  // namespace fern
