#include "gallery/gallery.h"
#include "platform/plugins/pretend_store.h"
#include "shop/shop_bubble_data.h"
#include "shop/views/ui_pretend_store_view.h"
#include "shop/views/ui_shop_bubble_view.h"
#include "shop/views/ui_shop_model_new.h"

namespace fern {
namespace {

Ptr<UIShopModel_new> OnPage(ShopTabType page) {
  auto model = Make<UIShopModel_new>();
  model->ShopTab_FirstShow = page;
  return model;
}

}  // namespace

void AddShopSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UIShopView_new, [] { return OnPage(ShopTabType::DiamondTab); });
  gallery.Add("UIShopView_new.goods", [] { return OnPage(ShopTabType::HeroicIngredientsTab); });
  gallery.Add("UIShopView_new.gold", [] { return OnPage(ShopTabType::HeroicGold); });
  gallery.Add("UIShopView_new.offers", [] { return OnPage(ShopTabType::HeroicSpecialGoodsTab); });
  gallery.Add(UIDefine::UIPretendStoreView, [] {
    auto model = Make<UIPretendStoreModel>();
    model->sheet = {.productId = "fern.diamonds.500",
                    .title = "500 Diamonds",
                    .priceText = "$4.99",
                    .answer = Action<platform::PretendStore::Choice>::Unowned([](platform::PretendStore::Choice) {})};
    return model;
  });
  gallery.Add(UIDefine::UIShopBubbleView, [] {
    auto model = Make<UIShopBubbleModel>();
    model->record = {.uIShopBubbleType = UIShopBubbleType::SPRITE,
                     .id = 20703,
                     .itemType = 1,
                     .count = 1,
                     .toLevelId = -1,
                     .bubbleUIPos = Vec3(700, 300, 0),
                     .itemUIPos = Vec3(-300, -100, 0)};
    return model;
  });
}

}  // namespace fern
