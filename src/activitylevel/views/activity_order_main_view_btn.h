#pragma once

#include <vector>

#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "ui/core/ui_element.h"

namespace fern {

class ActivityOrderSpine;

// One exchange-order character's button on an activity's main screen: its picture, how much of its order the map
// holds, a red point once it holds all, and an arrow until the player has first tapped such a button.
class ActivityOrderMainViewBtn : public Object {
 public:
  explicit ActivityOrderMainViewBtn(const Ref<platform::Node>& tr);

  void SetData(const Ptr<ActivityOrderSpine>& spine);
  void NeedRefresh(int tableId);
  void Refresh();
  void Show(bool value);
  void OnClick();
  const Ptr<ActivityOrderSpine>& Spine() const { return _activityOrderSpine; }

 private:
  UIElement element;
  Ptr<ActivityOrderSpine> _activityOrderSpine;
};

// The column of exchange-order buttons: one for each character of the current activity that stands on the map, ready
// ones first.
class ActivityOrderMainViewBtnController : public Object {
 public:
  void Set(const Ref<platform::Node>& tr);
  void OnOpen();
  void Update();
  void OnHide();
  void RequestData();
  std::vector<Ptr<ActivityOrderSpine>> GetData() const;
  const std::vector<Ptr<ActivityOrderMainViewBtn>>& Items() const { return _itemList; }

 private:
  void HideAllItem();
  bool IsAddNewSpine(int tableId) const;
  void OnSpriteAdded(int spriteId, int tableId);
  void OnChange(int spriteId, int tableId);

  Ref<platform::Node> _tr;
  std::vector<Ptr<ActivityOrderMainViewBtn>> _itemList;
  bool _start = false;
  Subscriptions subscriptions;
};

}  // namespace fern
