#include "shop/register_shop.h"

#include "shop/views/ui_pretend_store_view.h"
#include "shop/views/ui_shop_bubble_view.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterShopViews(UIManager& views) {
  views.Register<UIShopBubbleView>(UIDefine::UIShopBubbleView);
  views.Register<UIPretendStoreView>(UIDefine::UIPretendStoreView);
  UIPretendStoreView::InstallAsSheet();
}

}  // namespace fern
