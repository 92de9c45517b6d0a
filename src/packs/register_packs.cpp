/*
 * Ties the pack windows to their ids and makes the packs' tips part known to the component
 * registry. The two calls are independent of each other: the first fills the UIManager it is
 * given, the second a registry that is reached without an instance.
 */
#include "packs/register_packs.h"

#include "packs/views/ui_buy_three_get_one_free_pack_view.h"
#include "packs/views/ui_discount_shop_view.h"
#include "packs/views/ui_energy_pack_view.h"
#include "packs/views/ui_gift_pack_view.h"
#include "packs/views/ui_mystery_jar_view.h"
#include "packs/views/ui_newbie_pack_views.h"
#include "packs/views/ui_pack_tips_part.h"
#include "packs/views/ui_permanent_three_packs_view.h"
#include "packs/views/ui_piggy_bank_pack_view.h"
#include "packs/views/ui_special_offer_view.h"
#include "packs/views/ui_super_points_pack_view.h"
#include "packs/views/ui_three_days_value_pack_view.h"
#include "packs/views/ui_trigger_pack_view.h"
#include "platform/scene/component_registry.h"
#include "ui/core/ui_manager.h"

namespace fern {

// Callers such as EnergyPackSystem open a window by its UIDefine id alone, so this table is where
// the id meets the class. A new pack window needs a line here before anything opens it.
void RegisterPacksViews(UIManager& views) {
  views.Register<UITriggerPackView>(UIDefine::UITriggerPackView);
  views.Register<UITriggerPackRefusePopUpView>(UIDefine::UITriggerPackRefusePopUpView);
  views.Register<UIBuyThreeGetOneFreePackView>(UIDefine::UIBuyThreeGetOneFreePackView);
  views.Register<UIEnergyPackView>(UIDefine::UIEnergyPackView);
  views.Register<UIGiftPackView>(UIDefine::UIGiftPackView);
  views.Register<UINewbiePackageView>(UIDefine::UINewbiePackageView);
  views.Register<UILuckyRainbowView>(UIDefine::UILuckyRainbowView);
  views.Register<UIPiggyBankPackView>(UIDefine::UIPiggyBankPackView);
  views.Register<UIPermanentThreePacksView>(UIDefine::UIPermanentThreePacksView);
  views.Register<UIThreeDaysValuePackView>(UIDefine::UIThreeDaysValuePackView);
  views.Register<UIMysteryJarView>(UIDefine::UIMysteryJarView);
  // The class name differs from the id here; code that opens the window uses the id.
  views.Register<UIDiscountShopView_1>(UIDefine::UIDiscountShopView);
  views.Register<UISuperPointsPackView>(UIDefine::UISuperPointsPackView);
  views.Register<UISpecialOfferView>(UIDefine::UISpecialOfferView);
}

void RegisterPacksComponents() { platform::ComponentRegistry::Register<UIPackTipsPart>(); }

}  // namespace fern
