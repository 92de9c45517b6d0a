#pragma once

#include "base/object.h"
#include "platform/scene/node.h"

namespace fern {

// The shop goods of a merge group, sold in place on the population screen.
class UIPopulationGoodsItemView : public Object {
 public:
  // Binds the item to its instance in the screen's list.
  void Init(const Ref<platform::Node>& go);
  // Shows the goods of the group, or hides the item when the group has none.
  void Refresh(int mergeGroupId);

 private:
  Ref<platform::Node> m_go;
  int m_mergeGroupID = -1;
};

}  // namespace fern
