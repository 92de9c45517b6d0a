/*
 * Turns the pointer events of one node into calls of stored callbacks. Each handler passes its
 * event to Fire under the matching TriggerType, and Fire picks the entries of that type from one
 * shared list. Entries are added at run time, and nothing here removes them by itself.
 */
#pragma once

#include <vector>

#include "base/delegate.h"
#include "platform/input/pointer_event.h"
#include "platform/widgets/widget.h"

namespace fern::platform {

enum class TriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// Passes its node's pointer events to callbacks. It takes every kind, with an entry or without, so a list round it gets
// no drags.
class EventTrigger : public Widget,
                     public IHoverHandler,
                     public IPressHandler,
                     public IClickHandler,
                     public IDragHandler {
 public:
  // One callback for one kind of event. The pointer event is passed by reference, so what one
  // callback changes in it, the next one sees.
  struct Entry {
    TriggerType type;
    Action<PointerEvent&> callback;
  };

  // Adding the same type twice keeps both entries, and both run.
  void Add(TriggerType type, const Action<PointerEvent&>& callback) { entries.push_back({type, callback}); }

  void OnPointerEnter(PointerEvent& pointer) override { Fire(TriggerType::PointerEnter, pointer); }
  void OnPointerExit(PointerEvent& pointer) override { Fire(TriggerType::PointerExit, pointer); }
  void OnPointerDown(PointerEvent& pointer) override { Fire(TriggerType::PointerDown, pointer); }
  void OnPointerUp(PointerEvent& pointer) override { Fire(TriggerType::PointerUp, pointer); }
  void OnPointerClick(PointerEvent& pointer) override { Fire(TriggerType::PointerClick, pointer); }
  void OnBeginDrag(PointerEvent& pointer) override { Fire(TriggerType::BeginDrag, pointer); }
  void OnDrag(PointerEvent& pointer) override { Fire(TriggerType::Drag, pointer); }
  void OnEndDrag(PointerEvent& pointer) override { Fire(TriggerType::EndDrag, pointer); }
  bool CatchesHits() const override { return Bare(); }

  // Open to direct changes too; its order is the order of the calls.
  std::vector<Entry> entries;

 private:
  void Fire(TriggerType type, PointerEvent& pointer) const;
};

}  // namespace fern::platform
