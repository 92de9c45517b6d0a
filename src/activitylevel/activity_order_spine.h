#pragma once

#include <string>
#include <vector>

#include "activitylevel/messages.h"
#include "base/object.h"
#include "base/ordered_map.h"
#include "core/singleton.h"

namespace fern {

class ActivityOrderData;
class NormalArticle;

// One cloud group's order sets of a character in an activity: its fixed set, played first, and the random ones that
// follow it without end. Sets are named by their row of table_activity_order_group.
class ActivityOrderSpineActivityGroup : public Object {
 public:
  int GroupId() const { return _groupId; }
  const std::string& GetFixedGroupKey() const { return fixedKey; }
  // Empty when the group has no random set.
  std::string RandomKey() const;
  // The set with that "Index", or empty.
  std::string GetKey(int index) const;

  int _groupId = 0;
  std::string fixedKey;
  std::vector<std::string> _randomKeyList;
};

// A character's order sets in one activity, by cloud group.
class ActivityOrderSpineActivity : public Object {
 public:
  int SpineTableId() const { return _spineTableId; }
  int ActivityId() const { return _activityId; }
  Ptr<ActivityOrderSpineActivityGroup> GetActivityOrderSpineActivityGroup(int groupId) const {
    return _groupDic.GetOr(groupId);
  }
  const OrderedMap<int, Ptr<ActivityOrderSpineActivityGroup>>& GetGroups() const { return _groupDic; }

  int _spineTableId = 0;
  int _activityId = 0;
  OrderedMap<int, Ptr<ActivityOrderSpineActivityGroup>> _groupDic;
};

// A character's rows, by activity.
class ActivityOrderSpineTable : public Object {
 public:
  int SpineTableId() const { return _spineTableId; }
  Ptr<ActivityOrderSpineActivity> GetActivityOrderSpineActivity(int activityId) const {
    return _activityDic.GetOr(activityId);
  }

  int _spineTableId = 0;
  OrderedMap<int, Ptr<ActivityOrderSpineActivity>> _activityDic;
};

// The index of table_activity_order_group, by character, in the order of each character's first row. Made once and
// kept across accounts, as it holds only the table.
class ActivityOrderGroupTable : public SingletonObject<ActivityOrderGroupTable> {
 public:
  void ChangeUser() override {}

  Ptr<ActivityOrderSpineTable> GetActivityOrderSpineTable(int spineTableId);
  Ptr<ActivityOrderSpineActivity> GetActivityOrderSpineActivity(int spineTableId, int activityId);
  const OrderedMap<int, Ptr<ActivityOrderSpineTable>>& OrderDic();
  // Every character's rows for the activity, in index order.
  std::vector<Ptr<ActivityOrderSpineActivity>> GetOrderSpines(int activityId);

 private:
  void ReadTable();

  static constexpr char _tableName[] = "table_activity_order_group";
  OrderedMap<int, Ptr<ActivityOrderSpineTable>> _orderDic;
};

// The order state of one exchange-order character: the order it asks now, whether the map holds it, and the next one
// after a conversion. Its place in its orders is kept with its article.
class ActivityOrderSpine : public Object {
 public:
  void Init(int spineTableId) { _spineTableId = spineTableId; }
  int SpineTableId() const { return _spineTableId; }

  // The current activity's id; 0 without one.
  static int ActivityId();
  // The character's article on the map, if it stands there.
  Ptr<NormalArticle> GetNormalArticle();
  const Ptr<ActivityOrderSpineActivity>& GetActivityOrderSpineActivity();
  // Whether the character has orders in the current activity; the operations below are for such characters only.
  bool Valid();

  Ptr<ActivityOrderData> GetActivityOrderData();
  int GetMaxUnLockGroup();
  Ptr<ActivityOrderData> CreateNewOrder(int maxUnlockGroupId);
  int GetOrderId();
  void ChangeNextOrder();
  const SpineConversionInput& GetOrderInput();
  const SpineConversionOutput& GetOrderOutput();
  // Whether the map holds, living, every article the order asks.
  bool EnableConversion();
  bool CheckOrder();

  static constexpr int _min = 1;
  static constexpr int _max = 5;

 private:
  int _spineTableId = 0;
  Ref<NormalArticle> _normalArticle;
  bool _looked = false;
  Ptr<ActivityOrderSpineActivity> _activityOrderSpineActivity;
  Ptr<ActivityOrderData> _detached;  // for a character that is not on the map
  SpineConversionInput _input;
  SpineConversionOutput _output;
};

}  // namespace fern
