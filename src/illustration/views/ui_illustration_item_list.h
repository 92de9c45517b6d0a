#pragma once

#include <vector>

#include "base/geometry.h"
#include "illustration/views/ui_illustration_item.h"
#include "platform/scene/node.h"

namespace fern {

// The member cards of one chain in a grid, for a chain row of the book and for the habitat popup.
class UIIllustrationItemList : public Object {
 public:
  static inline const Vec2 ItemSize{304, 315};

  // The grid's height at this width; 0 for a chain without members.
  static float GetHeight(int chainId, float width);
  void ShowList(const Ref<platform::Node>& parent, int chainId, const UIIllustrationItem::ClickCB& onClick);
  void DestroyList();
  // Marks the members that live in a habitat.
  void ShowHabitat();

 private:
  Ref<platform::Node> GetNewItem(const Ref<platform::Node>& parent, int index) const;
  Vec2 GetItemPos(int index) const;

  int cloumnCount = 0;
  std::vector<Ref<platform::Node>> gos;
  std::vector<Ptr<UIIllustrationItem>> items;
};

}  // namespace fern
