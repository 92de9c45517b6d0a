#include "shop/views/ui_population_goods_item_view.h"

namespace fern {

void UIPopulationGoodsItemView::Init(const Ref<platform::Node>& go) { m_go = go; }

// No group has goods while the shop sells nothing in place.
void UIPopulationGoodsItemView::Refresh(int mergeGroupId) {
  m_mergeGroupID = mergeGroupId;
  if (m_go) m_go->SetActive(false);
}

}  // namespace fern
