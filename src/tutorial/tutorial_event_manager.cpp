/*
 * Loads the event table into events and groups, then turns step announcements and control reports
 * into MSG_TUTORIAL_EVENT messages, with true to show a pointer and false to hide it. Groups hold
 * only ids, so the manager hands them its event map on each call. Init must run first, since it
 * fills both maps and subscribes to the reports.
 */
#include "tutorial/tutorial_event_manager.h"

#include "base/parse.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "tutorial/messages.h"
#include "tutorial/tutorial_help.h"

namespace fern {

void TutorialEventGroup::SendTutorialEvent(OrderedMap<int, TutorialEvent>& all) const {
  for (const int id : events) {
    TutorialEvent& event = all.At(id);
    // SINGLE and GROUP events open again on each announcement, while AUTO counts as done at once.
    event.isComplete = event.CompleteType == CompleteType::AUTO;
    Notify(MSG_TUTORIAL_EVENT, id, true);
  }
}

void TutorialEventGroup::OnTutorialEventComplete(const OrderedMap<int, TutorialEvent>& all, int eventId) const {
  bool allDone = true;
  for (const int id : events) {
    const TutorialEvent& event = all.At(id);
    if (event.CompleteType != CompleteType::AUTO && !event.isComplete) allDone = false;
  }
  // With SINGLE 1 and GROUP 2 and 3 in one group, reporting 2 hides nothing, 1 then hides itself,
  // and 3 hides 2 and 3 together.
  for (const int id : events) {
    const TutorialEvent& event = all.At(id);
    if ((event.CompleteType == CompleteType::SINGLE && id == eventId) ||
        (event.CompleteType == CompleteType::GROUP && allDone)) {
      Notify(MSG_TUTORIAL_EVENT, id, false);
    }
  }
}

void TutorialEventManager::Init() {
  // Clearing first keeps a repeated Init from handling each report twice.
  subscriptions.Clear();
  subscriptions.Add(MSG_TUTORIAL_EVENT_COMPLETE, {this, &TutorialEventManager::OnTutorialEventComplete});
  events.Clear();
  eventGroups.Clear();
  for (const TableRow& row : TableRow::All(TutorialHelp::kEventTable)) {
    TutorialEvent event;
    event.EventId = row.Id();
    event.EventGroupId = row.Int("EventGroupId");
    event.CompleteType = row.Enum<CompleteType>("CompleteType");
    event.isComplete = true;
    events.Add(event.EventId, event);
    TutorialEventGroup& group = eventGroups.GetOrAdd(event.EventGroupId);
    group.GroupId = event.EventGroupId;
    group.AddEvent(event.EventId);
  }
}

void TutorialEventManager::SendTutorialEvent(int groupId) {
  if (groupId == -1) return;
  if (const TutorialEventGroup* group = eventGroups.Find(groupId)) group->SendTutorialEvent(events);
}

void TutorialEventManager::OnTutorialEventComplete(int eventId) {
  TutorialEvent* event = events.Find(eventId);
  if (!event) return;
  // Must precede the group call, which reads this flag to decide whether the whole group is done.
  event->SetComplete(true);
  if (const TutorialEventGroup* group = eventGroups.Find(event->EventGroupId)) {
    group->OnTutorialEventComplete(events, eventId);
  }
}

MaybeText TutorialEventManager::GetTutorialEventCsv(int id, std::string_view field) {
  return TableDatas::GetData(TutorialHelp::kEventTable, id, field);
}

void TutorialEventManager::ChangeUser() {
  for (const int id : events.Keys()) events.At(id).isComplete = true;
}

}  // namespace fern
