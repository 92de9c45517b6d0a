/*
 * Ties each shop view type to its UIDefine key in the UI manager it is handed, so that a later
 * open by key, as the shop bubble controller does for the bubble window, can find the type.
 * Nothing is opened by the registrations themselves.
 */
#include "shop/register_shop.h"

#include "shop/views/ui_dial_view.h"
#include "shop/views/ui_monthly_card_view.h"
#include "shop/views/ui_new_monthly_card_view.h"
#include "shop/views/ui_pretend_store_view.h"
#include "shop/views/ui_shop_bubble_view.h"
#include "shop/views/ui_shop_treasure_view.h"
#include "shop/views/ui_shop_view_new.h"
#include "shop/views/ui_worker_physical_shop_view.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterShopViews(UIManager& views) {
  // Type and key are paired by hand on each line, so a new window needs both of them here.
  views.Register<UIShopBubbleView>(UIDefine::UIShopBubbleView);
  views.Register<UIPretendStoreView>(UIDefine::UIPretendStoreView);
  views.Register<UIShopView_new>(UIDefine::UIShopView_new);
  views.Register<UINewMonthlyCardView>(UIDefine::UINewMonthlyCardView);
  views.Register<UIMonthlyCardView>(UIDefine::UIMonthlyCardView);
  views.Register<UIMonthlyCardPopUpView>(UIDefine::UIMonthlyCardPopUpView);
  views.Register<UINewMonthlyCardReceivedView>(UIDefine::UINewMonthlyCardReceivedView);
  views.Register<UIWorkerPhysicalShopView>(UIDefine::UIWorkerPhysicalShopView);
  views.Register<UIDialView>(UIDefine::UIDialView);
  views.Register<UIShopTreasureView>(UIDefine::UIShopTreasureView);
  UIPretendStoreView::InstallAsSheet();
}

}  // namespace fern
