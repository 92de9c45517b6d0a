/*
 * Keeps the mark and the prompts of an exchange-order character in step with the map. Init binds
 * the article and subscribes, and the first update that finds a valid order shows the mark. After
 * that, articles coming and going, a change of order and unlocked ground lead to Refresh, which
 * announces the new counts and rebuilds the mark through NotifyHud. An added article that the
 * order asks for can also open the window, as can a tap on the mark or on the character.
 */
#include "activitylevel/na_activity_order_conversion_function.h"

#include <algorithm>

#include "activitylevel/activity_order_spine.h"
#include "activitylevel/messages.h"
#include "activitylevel/views/ui_activity_order_conversion_view.h"
#include "ai/functions/config_ai_function.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/messages.h"
#include "map/messages.h"
#include "merge/normal_article.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

using namespace GameConstants;

// Defaulted here, where ActivityOrderSpine is a complete type; the header only declares it.
NAActivityOrderConversionFunction::NAActivityOrderConversionFunction() = default;
NAActivityOrderConversionFunction::~NAActivityOrderConversionFunction() = default;

void NAActivityOrderConversionFunction::Init(ISprite& sprite) {
  _normalArticle = &Require(dynamic_cast<NormalArticle*>(&sprite));
  _normalArticle->GetBTBase()->UpdateParameter(BTConstant::ActivityOrderConversion, true);
  _activityOrderSpine = Make<ActivityOrderSpine>();
  _activityOrderSpine->Init(_normalArticle->TableID());
  // These subscriptions call back into this object, and OnDead and OnReleaseLevel both clear them.
  subscriptions.Add(MSG_SPRITE_ADDED, {this, &NAActivityOrderConversionFunction::OnSpriteAdded});
  subscriptions.Add(MSG_SPRITE_REMOVE_FROM_SPRITE_PROXY,
                    {this, &NAActivityOrderConversionFunction::SpriteRemoveFromSpriteProxy});
  subscriptions.Add(MSG_SPINE_CONVERSION_CHANGE_ORDER, {this, &NAActivityOrderConversionFunction::ChangeOrder});
  subscriptions.Add(MSG_MAP_NOTIFY_ON_CELL_UNLOCKED, {this, &NAActivityOrderConversionFunction::OnPlotUnlock});
}

void NAActivityOrderConversionFunction::OnUpdate(float) {
  // Until the first update OnSpriteAdded ignores articles, so those added before it open no
  // window. The mark is tried on each update until the order is valid, then shown once; later
  // changes go through Refresh.
  _start = true;
  if (_showHud || !_activityOrderSpine->Valid()) return;
  _showHud = true;
  NotifyHud();
}

void NAActivityOrderConversionFunction::NotifyHud() {
  if (!_normalArticle || !_activityOrderSpine->Valid()) return;
  // The old prompts go before the set is rebuilt, or articles that only the previous order asked
  // for would keep wearing theirs.
  for (int id : _orderNeedHudHash) Notify(MSG_HUD_SHOW_ORDER_PROMPT, id, false);
  _orderNeedHudHash.clear();
  std::vector<std::pair<int, int>> asked;
  for (const auto& [tableId, count] : _activityOrderSpine->GetOrderInput()._idAndCountList) {
    asked.emplace_back(tableId, count);
    OrderNeedArticleHud(tableId);
  }
  Notify(MSG_HUD_SHOW_MULTI_ICONMARK, _normalArticle->TableID(), MultiIconMark_Type::OrderConversionMan, asked,
         Action<int>{this, &NAActivityOrderConversionFunction::HudOnClick});
}

void NAActivityOrderConversionFunction::OrderNeedArticleHud(int tableId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return;
  for (const Ptr<NormalArticle>& article : sprites->GetSprites<NormalArticle>(tableId)) {
    Notify(MSG_HUD_SHOW_ORDER_PROMPT, article->SpriteID(), true);
    // The set holds sprite ids, not table ids, since each article on the map wears its own prompt.
    _orderNeedHudHash.insert(article->SpriteID());
  }
}

void NAActivityOrderConversionFunction::OpenWindow(ActivityOrderOpenType openType, int tableId) {
  const Ptr<UIActivityOrderModel> model = Make<UIActivityOrderModel>();
  model->openType = openType;
  model->tableId = tableId;
  UIManager::GetInstance().Open(UIDefine::UIActivityOrderConversionView, model);
}

void NAActivityOrderConversionFunction::HudOnClick(int) {
  if (_normalArticle) OpenWindow(ActivityOrderOpenType::AddSprite, _normalArticle->TableID());
}

void NAActivityOrderConversionFunction::Refresh() {
  if (!_normalArticle) return;
  Notify(MSG_SPINE_CONVERSION_REFRESH, _normalArticle->SpriteID(), _normalArticle->TableID());
  NotifyHud();
}

bool NAActivityOrderConversionFunction::Asks(int tableId) {
  // Only the kind is compared, not the count: an article still matches when the map already holds
  // enough of it.
  const auto& items = _activityOrderSpine->GetOrderInput()._idAndCountList;
  return std::ranges::any_of(items, [tableId](const auto& pair) { return pair.first == tableId; });
}

void NAActivityOrderConversionFunction::OrderEnableRefresh(int tableId) {
  if (_activityOrderSpine->Valid() && Asks(tableId)) Refresh();
}

// The window then chooses the first character whose order is ready.
void NAActivityOrderConversionFunction::OrderEnableConversion(int tableId) {
  if (_activityOrderSpine->CheckOrder()) OpenWindow(ActivityOrderOpenType::AddSprite, tableId);
}

void NAActivityOrderConversionFunction::OnSpriteAdded(int, int tableId) {
  if (!_start || !_activityOrderSpine->Valid() || !Asks(tableId)) return;
  // The counts are refreshed before the window may open over them.
  OrderEnableRefresh(tableId);
  OrderEnableConversion(tableId);
}

void NAActivityOrderConversionFunction::SpriteRemoveFromSpriteProxy(int spriteId, int tableId, bool isExitLevel) {
  // When the whole level is left, articles go with it and there is no mark to redraw for each of
  // them.
  if (isExitLevel) return;
  // Forgotten before the refresh, so that NotifyHud does not send a prompt message for an article
  // that has gone.
  _orderNeedHudHash.erase(spriteId);
  OrderEnableRefresh(tableId);
}

void NAActivityOrderConversionFunction::ChangeOrder(int, int tableId) {
  // Matched by table id, not sprite id, so every character of the same kind refreshes.
  if (_normalArticle && tableId == _normalArticle->TableID()) Refresh();
}

void NAActivityOrderConversionFunction::OnPlotUnlock(int, int) { Refresh(); }

void NAActionActivityOrderConversionClick::OnEnter() {
  _normalArticle = OwnerAs<NormalArticle>();
  // The function is looked up once and kept for later taps.
  if (_normalArticle && !function) {
    function =
        _normalArticle->GetFunction<NAActivityOrderConversionFunction>(ARTICLE_FUNCTION_ACTIVITY_ORDER_CONVERSION);
  }
}

ResultType NAActionActivityOrderConversionClick::DoAction() {
  if (_normalArticle && function && function->GetActivityOrderSpine()->Valid()) {
    NAActivityOrderConversionFunction::OpenWindow(ActivityOrderOpenType::Click_Spine, _normalArticle->TableID());
  }
  return ResultType::Success;
}

void RegisterActivityOrderFunctions(ConfigAIFunction& registry) {
  registry.Config<NAActivityOrderConversionFunction>(GAMEOBJECT_SPRITE_ARTICLE,
                                                     ARTICLE_FUNCTION_ACTIVITY_ORDER_CONVERSION);
}

void RegisterActivityOrderLeaves(BehaviorConfigNode& registry) {
  registry.Config<NAActionActivityOrderConversionClick>();
}

}  // namespace fern
