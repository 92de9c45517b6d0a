#pragma once

#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "base/text.h"
#include "core/bus/subscriptions.h"
#include "core/singleton.h"

namespace fern {

// How a guided control's pointer goes away again.
enum class CompleteType { AUTO = 1, SINGLE = 2, GROUP = 3 };

// One pointer on a control of some feature, shown when a step announces its group.
class TutorialEvent {
 public:
  bool IsComplete() const { return CompleteType == fern::CompleteType::AUTO || isComplete; }
  void SetComplete(bool value) { isComplete = value || CompleteType == fern::CompleteType::AUTO; }

  int EventId = 0;
  int EventGroupId = 0;
  fern::CompleteType CompleteType = fern::CompleteType::AUTO;
  bool isComplete = true;
};

// The pointers that one step shows at once.
class TutorialEventGroup {
 public:
  void AddEvent(int eventId) { events.push_back(eventId); }
  void SendTutorialEvent(OrderedMap<int, TutorialEvent>& all) const;
  void OnTutorialEventComplete(const OrderedMap<int, TutorialEvent>& all, int eventId) const;

  int GroupId = 0;
  std::vector<int> events;  // in table order
};

// The soft half of the guide: steps announce groups of pointers, and the guided controls report back when used.
class TutorialEventManager : public SingletonObject<TutorialEventManager> {
 public:
  void Init();
  void SendTutorialEvent(int groupId);
  void OnTutorialEventComplete(int eventId);
  static MaybeText GetTutorialEventCsv(int id, std::string_view field);
  // The events stay; what has been reported is forgotten.
  void ChangeUser() override;

  OrderedMap<int, TutorialEvent> events;
  OrderedMap<int, TutorialEventGroup> eventGroups;

 private:
  Subscriptions subscriptions;
};

}  // namespace fern
