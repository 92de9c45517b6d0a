#include "newhome/orders/na_spine_order_function.h"

#include <utility>

#include "activities/messages.h"
#include "ai/functions/config_ai_function.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/scheduler.h"
#include "hud/core/hud_base.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "newhome/orders/messages.h"
#include "newhome/orders/order_config.h"
#include "newhome/orders/order_system.h"
#include "newhome/orders/order_system_data.h"
#include "platform/scene/node.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/messages.h"
#include "ui/core/ui_manager.h"
#include "ui/motion/pop_out_and_close.h"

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
// How often a customer with more to say looks whether its last words are over, in milliseconds.
constexpr int64_t kWordsTickMilliseconds = 200;

std::string DishName(int dishId) {
  const auto key = TableDatas::GetDataArticle(dishId, "Namekey");
  return key ? Localize(*key) : std::string();
}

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
  subscriptions.Add(MSG_SPRITE_ADDED, {this, &NASpineOrderFunction::OnSpriteAdded});
  // A customer loaded with the map: the dish served to it before a restart may still lie there, and nothing else says
  // what it is for. It is looked for once the whole map stands, at the first look at the words.
  if (!data.IsNewData) {
    _lookForTheDish = true;
    WatchTheWords();
  }
  // A customer stands where the player taps it: the plots' signs stand beside it rather than over it.
  HUDManager::GetInstance().KeepSignsOff(*_normalArticle);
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
      // Beyond the cheer: words, so that the moment is not missed behind the closing order screen.
      _servedDish = orderId;
      if (const OrderInfo* info = OrderConfig::GetOrderInfo(orderId)) _dishToLand = info->CookGoods.Id;
      _nextWords.clear();
      _markAgain = 0;
      _landedDish = kNoDish;
      Say(Localize("顾客订单完成感谢文字"));
      WatchTheWords();
      return;
    default: return;
  }
  if (orderState == OrderState::WAITING) {
    // A wish that comes again while the customer still holds it back, as it does while its dish lies, stays back.
    if (_markAgain != 0) {
      _markAgain = orderId;
      return;
    }
    // After a restart the dish served before it may still lie there: the customer holds back its wish as before.
    if (_servedDish == 0) _servedDish = FindTheDishLying();
  }
  Notify(MSG_HUD_NOTIFYHUD_ORDERFORM, true, _normalArticle->SpriteID(), mark, orderId,
         Action<>(this, &NASpineOrderFunction::HudCallback));
  if (orderState != OrderState::WAITING || _servedDish == 0) return;
  // The first order after a served one is new, even for the same dish: the customer asks for it in words, once the
  // thanks have been seen, and its mark comes back when the words are gone.
  const std::string words = Localize(orderId == _servedDish ? "顾客再次点单文字" : "顾客新订单文字", DishName(orderId));
  _servedDish = 0;
  _nextWords = words;
  _markAgain = orderId;
  Notify(MSG_HUD_NOTIFYHUD_ORDERFORM, false, _normalArticle->SpriteID(), mark, orderId,
         Action<>(this, &NASpineOrderFunction::HudCallback));
  WatchTheWords();
}

void NASpineOrderFunction::Release() {
  subscriptions.Clear();
  Scheduler::GetInstance().Unschedule(std::exchange(_wordsTimer, -1));
}

void NASpineOrderFunction::Say(const std::string& text) {
  if (!_normalArticle || text.empty()) return;
  // The bubble stands as long as its words take to type and to be read, and then goes by itself.
  Notify(MSG_TIPS, _normalArticle->SpriteID(), true, text, 0.0f);
}

// The words' bubble is up, or still on its way out.
bool NASpineOrderFunction::WordsStand() const {
  if (!_normalArticle) return false;
  const Ptr<HUDBase> words =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(_normalArticle->SpriteID(), HUDType::PureText);
  if (!words) return false;
  const Ref<platform::Node>& bubble = words->HudObject();
  const Ref<PopOutAndClose> popOut = bubble ? bubble->GetComponent<PopOutAndClose>() : nullptr;
  return words->IsShowing() || (bubble && bubble->ActiveInHierarchy()) || (popOut && popOut->IsShowing());
}

void NASpineOrderFunction::WatchTheWords() {
  if (_wordsTimer >= 0) return;
  _wordsTimer = Scheduler::GetInstance().Schedule(kWordsTickMilliseconds, kWordsTickMilliseconds, 0,
                                                  Scheduler::Callback(this, &NASpineOrderFunction::OnWordsTick),
                                                  TimeType::LocalTimeIngorePause);
}

// Each thing said is typed out and read to its end: only once its bubble has gone by itself does the next thing come,
// the next words, then the order's mark. Words put away early would be cut off mid-line, or read for less than the
// bubble holds them.
void NASpineOrderFunction::OnWordsTick(int) {
  const bool gone = !_normalArticle || _normalArticle->MonitorDead();
  if (!gone && std::exchange(_lookForTheDish, false)) {
    // Only the dish is looked for: whether the next order waits behind it is the order's own state to say.
    _thanksAgain = FindTheDishLying() != 0;
  }
  if (!gone && _thanksAgain && !DishLies()) _thanksAgain = false;
  if (!gone && _thanksAgain) {
    if (WordsStand()) return;
    // The windows that come up after a start, the check-in among them, go first: said under them, the words would be
    // missed. The map is taken to be clear once no window has stood over it for two looks in a row, as the next of
    // those windows may come a frame after the last.
    _clearLooks = UIManager::GetInstance().WindowsUpBeforeThisFrame().empty() ? _clearLooks + 1 : 0;
    if (_clearLooks < 2) return;
    _thanksAgain = false;
    return Say(Localize("顾客订单完成感谢文字"));
  }
  if (!gone && (!_nextWords.empty() || _markAgain != 0)) {
    if (WordsStand()) return;
    // While the served dish still lies on the map the customer wishes for nothing: its next wish, stood over the dish,
    // would take the tap meant for the dish, and would read as the served order still waiting.
    if (DishLies()) return;
    if (!_nextWords.empty()) return Say(std::exchange(_nextWords, std::string()));
    const Ptr<OrderSystem>& orders = GameServer::GetInstance().orderSystem;
    const Ptr<OrderItemData> order = orders ? orders->GetOrder(std::exchange(_markAgain, 0)) : nullptr;
    if (order) OrderStateEvent(order->InstanceId, order->Id, order->State);
    return;
  }
  Scheduler::GetInstance().Unschedule(std::exchange(_wordsTimer, -1));
}

// The served dish lands beside the customer, whose words say to tap it: the words stand clear of it.
void NASpineOrderFunction::OnSpriteAdded(int spriteId, int tableId) {
  if (!_normalArticle || _dishToLand == 0 || tableId != _dishToLand) return;
  const Ptr<NormalArticle> dish = ArticleOf(spriteId);
  if (!dish) return;
  _dishToLand = 0;
  _landedDish = spriteId;
  // The dish keeps whose it is, so that over a restart its customer still holds back its next wish while it lies.
  dish->ArticleData().spineOrder = _normalArticle->ArticleData().StorageSpriteID;
  HUDManager::GetInstance().KeepOff(_normalArticle->SpriteID(), *dish);
  // The words ask for a tap on the dish: where it landed under a button, the view brings it out, and the customer who
  // says so with it, behind the order screen, so that the dish stands still once the screen is put away.
  Notify(MSG_CAMERA_FRAME_SPRITE, spriteId, _normalArticle->SpriteID());
}

// The dish served to this customer that still lies on the map, taken up again as the one just served; its order's
// id, or 0 for none.
int NASpineOrderFunction::FindTheDishLying() {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const int customer = _normalArticle->ArticleData().StorageSpriteID;
  if (!sprites || customer <= 0) return 0;
  for (const Ptr<NormalArticle>& dish : sprites->GetAllNormalArticle()) {
    if (dish->MonitorDead() || dish->ArticleData().spineOrder != customer || !IsDish(*dish)) continue;
    _landedDish = dish->SpriteID();
    HUDManager::GetInstance().KeepOff(_normalArticle->SpriteID(), *dish);
    return dish->TableID();
  }
  return 0;
}

bool NASpineOrderFunction::DishLies() {
  if (_landedDish == kNoDish) return false;
  const Ptr<NormalArticle> dish = ArticleOf(_landedDish);
  if (dish && !dish->MonitorDead()) return true;
  _landedDish = kNoDish;
  return false;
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
