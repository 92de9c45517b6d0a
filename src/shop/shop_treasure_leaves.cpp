/*
 * Turns a tap on a chest into the opening of its sales window. OnEnter finds the article's
 * treasure function, and DoAction checks that it is the shop's kind before it hands the window the
 * chest's sprite ID, drop and product.
 */
#include "shop/shop_treasure_leaves.h"

#include "ai/functions/function_steps.h"
#include "ai/tree/behavior_config_node.h"
#include "articles/chests/na_treasure_drop_function.h"
#include "core/game_constants.h"
#include "merge/normal_article.h"
#include "shop/shop_treasure_function.h"
#include "shop/views/ui_shop_treasure_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void NAActionTreasureShopOnClick::OnEnter() {
  // Looked up once and kept; a lookup that found nothing is tried again on the next entry.
  if (!function)
    function = FunctionOf<NATreasureDropFunction>(OwnerAs<NormalArticle>(), GameConstants::ARTICLE_FUNCTION_TREASURE);
}

// The chest is bound to the purchase only at the window's buy button.
ResultType NAActionTreasureShopOnClick::DoAction() {
  auto* article = OwnerAs<NormalArticle>();
  auto* shop = function ? dynamic_cast<ShopTreasureFunction*>(function->GetTreasureFunction()) : nullptr;
  // A chest with another kind of treasure function fails here, and no window opens.
  if (!article || !shop) return ResultType::Fail;
  UIManager::GetInstance().Open(UIDefine::UIShopTreasureView,
                                Make<ShopTreasureModel>(article->SpriteID(), shop->DropId(), kShopTreasureProduct));
  return ResultType::Success;
}

void RegisterShopLeaves(BehaviorConfigNode& registry) { registry.Config<NAActionTreasureShopOnClick>(); }

}  // namespace fern
