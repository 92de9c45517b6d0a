#include "newhome/orders/na_spine_order_function.h"

#include "activities/messages.h"
#include "ai/functions/config_ai_function.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "newhome/orders/messages.h"
#include "newhome/orders/order_config.h"
#include "newhome/orders/order_system.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/messages.h"

namespace fern {
namespace {

using namespace GameConstants;

// The kinds of the mark over a customer.
constexpr int kCommonMark = 1;   // the dish, while materials are missing
constexpr int kCanOrder = 2;     // the dish with a red point: it can be cooked now
constexpr int kMaking = 3;       // a sandglass
constexpr int kFinished = 4;     // the dish with a green tick
constexpr int kFlowerTag = 116;  // ARTICLE_TAG_SPINE_NEW_ORDER
constexpr int kMiningTag = 118;  // ARTICLE_TAG_ORE_SPINE_ORDER

int TagType(const NormalArticle& article) { return TableRow("table_article", article.TableID()).Int("TagType", 0); }

// A served dish: the cooked article of an order, whose row shares the dish's id.
bool IsDish(const NormalArticle& article) {
  const OrderInfo* order = OrderConfig::GetOrderInfo(article.TableID());
  return order && order->CookGoods.Id == article.TableID();
}

Ptr<NormalArticle> ArticleOf(int spriteId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetSprite<NormalArticle>(spriteId) : nullptr;
}

}  // namespace

void NASpineOrderFunction::Init(ISprite& sprite) {
  _normalArticle = &Require(dynamic_cast<NormalArticle*>(&sprite));
  _normalArticle->GetBTBase()->UpdateParameter(BTConstant::SpineOrder, true);
  NormalArticleData& data = _normalArticle->ArticleData();
  if (data.IsNewData) {
    Notify(MSG_SPINE_ORDER_BORN, _normalArticle->SpriteID(), data.StorageSpriteID, _normalArticle->TableID(),
           TagType(*_normalArticle) == kFlowerTag);
  }
  subscriptions.Add(MSG_ORDER_STATE, {this, &NASpineOrderFunction::OrderStateEvent});
}

void NASpineOrderFunction::OrderStateEvent(int instanceId, int orderId, OrderState orderState) {
  if (!_normalArticle || _normalArticle->MonitorDead()) return;
  if (instanceId != _normalArticle->ArticleData().StorageSpriteID) return;
  int mark = kCommonMark;
  switch (orderState) {
    case OrderState::WAITING: {
      const Ptr<OrderSystem>& orders = GameServer::GetInstance().orderSystem;
      mark = orders && orders->LackOrder(orderId) > 0 ? kCommonMark : kCanOrder;
      break;
    }
    case OrderState::COOKING: mark = kMaking; break;
    case OrderState::COOKED: mark = kFinished; break;
    case OrderState::COMPLETE:
      Notify(MSG_HUD_NOTIFYHUD_ORDERFORM, false, _normalArticle->SpriteID(), kCommonMark, orderId,
             Action<>(this, &NASpineOrderFunction::HudCallback));
      _normalArticle->DoAnimation(ECharacterAnimations::Cheer);
      return;
    default: return;
  }
  Notify(MSG_HUD_NOTIFYHUD_ORDERFORM, true, _normalArticle->SpriteID(), mark, orderId,
         Action<>(this, &NASpineOrderFunction::HudCallback));
}

void NASpineOrderFunction::HudCallback() {
  if (!_normalArticle) return;
  Notify(MSG_ORDER_CLICK_ACTOR, _normalArticle->SpriteID(), _normalArticle->TableID());
  Notify(MSG_TUTORIAL_WAIT_CLICK, _normalArticle->SpriteID());
}

EatResult NASpineOrderFunction::CheckEatResult(int senderID) {
  const Ptr<NormalArticle> sender = ArticleOf(senderID);
  if (!_normalArticle || !sender || !IsDish(*sender)) return EatResult::CantEatThis;
  if (sender->ArticleData().articleStateType != ARTICLE_STATE_STANDARD || !sender->CanProssess()) {
    return EatResult::CantEatNow;
  }
  return EatResult::HasEaten;
}

// The dish pays through its own tap, as it does where it lies, and is used up by it.
EatResult NASpineOrderFunction::TryEat(int senderID) {
  const EatResult result = CheckEatResult(senderID);
  if (result != EatResult::HasEaten) return result;
  ArticleOf(senderID)->OnClick();
  _normalArticle->DoAnimation(ECharacterAnimations::Cheer);
  return EatResult::HasEaten;
}

void NAActionSpineOrder::OnEnter() {
  _normalArticle = OwnerAs<NormalArticle>();
  if (_normalArticle && !_function) {
    _function = _normalArticle->GetFunction<NASpineOrderFunction>(ARTICLE_FUNCTION_SPINE_ORDER);
  }
}

ResultType NAActionSpineOrder::DoAction() {
  if (!_normalArticle) return ResultType::Success;
  if (TagType(*_normalArticle) == kMiningTag) {
    Notify(MSG_ACTIVITY_ORDER_VIEW, _normalArticle->TableID());
  } else {
    Notify(MSG_ORDER_CLICK_ACTOR, _normalArticle->SpriteID(), _normalArticle->TableID());
  }
  return ResultType::Success;
}

void RegisterOrderFunctions(ConfigAIFunction& registry) {
  registry.Config<NASpineOrderFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_SPINE_ORDER);
}

void RegisterOrderLeaves(BehaviorConfigNode& registry) {
  registry.Config<NAActionSpineOrder>("Merge/道具/Spine人订单");
}

}  // namespace fern
