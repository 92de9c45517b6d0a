/*
 * Turns messages about building, felling, crops, collecting, orders and drops into widgets on
 * sprites. A handler takes the sprite's model for one kind, writes the message's values into its
 * slots and requests a show or a hide. What a slot holds differs from kind to kind, so a handler
 * and the view that reads it must change together. Finished goods, order forms and drops share the
 * kind IconMark_Heroic, so a later one takes over the model of an earlier one on the same sprite.
 * ClickAndClose wraps a click so that its widget is hidden afterwards.
 */
#include "hud/handlers/hud_production_handlers.h"

#include "articles/messages.h"
#include "base/numbers.h"
#include "core/game_server.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "merge/drops/messages.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"

namespace fern {
namespace {

constexpr int kCommonMark = 1;  // the mark type that shows an article and nothing else

}  // namespace

HUDProductionHandlers::HUDProductionHandlers(HUDManager& owner) : HUDHandlers(owner) {
  subscriptions.Add(MSG_HUD_NOTIFYHUD_BUILDING_PANEL_HEROIC, {this, &HUDProductionHandlers::BuildingPanel_Heroic});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_BUILDING_MARK_HEROIC, {this, &HUDProductionHandlers::BuildingMark_Heroic});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_BUILDING_CD_HEROIC, {this, &HUDProductionHandlers::BuildingCD_Heroic});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_BUILDING_TIPS_MARK_HEROIC, {this, &HUDProductionHandlers::BuildingTipsMark_Heroic});
  subscriptions.Add(MSG_CLICK_FAST_FORWARD_WORKER, {this, &HUDProductionHandlers::RedWorker_Click_Heroic});
  subscriptions.Add(MSG_FAST_FORWARD_WORKER_STATUS, {this, &HUDProductionHandlers::RedWorker_StatusChanged_Heroic});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_FELL_PREVIEW_HEROIC, {this, &HUDProductionHandlers::FellPreview_Heroic});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_FELL_PANEL_HEROIC, {this, &HUDProductionHandlers::FellPanel_Heroic});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_FELL_CD_HEROIC, {this, &HUDProductionHandlers::FellCD_Heroic});
  subscriptions.Add(MSG_CROP_APPEAR, {this, &HUDProductionHandlers::CropsAppearFunc});
  subscriptions.Add(MSG_CROP_PRODUCE_DONE, {this, &HUDProductionHandlers::CropsProducdDone});
  subscriptions.Add(MSG_CLICK_CROP_WHEN_PRODUCING, {this, &HUDProductionHandlers::ClickCrops});
  subscriptions.Add(MSG_MIRACLE_REAP_CLICK_WHEN_WAITTING, {this, &HUDProductionHandlers::ClickMiracleArticle_Heroic});
  subscriptions.Add(MSG_MIRACLE_REAP_ENTER_PRODUCE_DONE_STATUS, {this, &HUDProductionHandlers::MiracleProductDone_Heroic});
  subscriptions.Add(MSG_MIRACLE_REAP_APPEAR, {this, &HUDProductionHandlers::MiracleProductDone_EnterScene_Heroic});
  // Two messages lead to the same mark, and the three after them to its removal. This works
  // because they all address the sprite's one widget of the kind IconMark_Heroic.
  subscriptions.Add(MSG_HUD_NOTIFYHUD_FELL_DONE_HEROIC, {this, &HUDProductionHandlers::ShowCommonMark});
  subscriptions.Add(MSG_SPRITE_CAN_SUBSTITUTE, {this, &HUDProductionHandlers::ShowCommonMark});
  subscriptions.Add(MSG_TASK_NOTIFYTASK_MIRACLE_REAP, {this, &HUDProductionHandlers::HideMark});
  subscriptions.Add(MSG_CROP_REAP_DONE, {this, &HUDProductionHandlers::HideMark});
  subscriptions.Add(MSG_LOP_EXIT_LOPPING_DONE_STATUS, {this, &HUDProductionHandlers::HideMark});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_ORDERFORM, {this, &HUDProductionHandlers::OrderForm_Heroic});
  subscriptions.Add(MSG_HUD_NOTIFIHYD_DROP_INFO, {this, &HUDProductionHandlers::DropInfo});
  subscriptions.Add(MSG_HUD_PETS_BACKPACK, {this, &HUDProductionHandlers::PestBackPack});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_FEED_HUD, {this, &HUDProductionHandlers::FeedHud});
  subscriptions.Add(MSG_HUD_SHOW_MULTI_ICONMARK, {this, &HUDProductionHandlers::OnReceiveMultiIconMark});
  subscriptions.Add(MSG_HUD_SHOW_ORDER_PROMPT, {this, &HUDProductionHandlers::OnReceive_OrderArticle_Tips_Msg});
  subscriptions.Add(MSG_SURVIAL_DROP_LOGIC_UPDATE, {this, &HUDProductionHandlers::SuperMine_CD});
}

// The cost goes into int_1 (type) and int_2 (amount), not into the model's costType and costValue.
// The 64-bit type is narrowed, so it must fit an int. Both callbacks are bound as they come,
// without ClickAndClose: nothing here hides the panel after a click.
void HUDProductionHandlers::BuildingPanel_Heroic(int spriteId, bool isShow, float buildingTime, float origionLeftTime, int64_t costType, int costValue, const Action<>& startBuild, const Action<>& startBuildWithRedWorker) {
  const auto model = ModelFor(spriteId, HUDType::BuildingPanel_Heroic);
  model->float_1 = buildingTime;
  model->float_2 = origionLeftTime;
  model->int_1 = static_cast<int>(costType);
  model->int_2 = costValue;
  model->callback_1 = startBuild;
  model->callback_2 = startBuildWithRedWorker;
  Request(isShow, model);
}

// The mark says nothing beyond its kind and sprite, so the cleared model is sent as it is, for
// showing and hiding alike.
void HUDProductionHandlers::BuildingMark_Heroic(int spriteId, bool isShow) {
  Request(isShow, ModelFor(spriteId, HUDType::BuildingMark_Heroic));
}

void HUDProductionHandlers::BuildingCD_Heroic(int spriteId, bool isShow, bool isFast, float buildingLeftTime, float freeTime, const Action<>& completeRightNow) {
  const auto model = ModelFor(spriteId, HUDType::BuildingCD_Heroic);
  model->bool_1 = isFast;
  model->float_1 = buildingLeftTime;
  model->float_2 = freeTime;
  model->callback_1 = completeRightNow;
  Request(isShow, model);
}

void HUDProductionHandlers::BuildingTipsMark_Heroic(int spriteId, bool isShow, const Action<>& openTipsPanel) {
  const auto model = ModelFor(spriteId, HUDType::BuildingTipsMark_Heroic);
  model->callback_1 = openTipsPanel;
  Request(isShow, model);
}

void HUDProductionHandlers::RedWorker_Click_Heroic(int spriteId, float totleTime, float workTime) {
  ShowRedWorker(spriteId, totleTime, workTime, true);
}

void HUDProductionHandlers::RedWorker_StatusChanged_Heroic(int spriteId, float totleTime, float workTime) {
  ShowRedWorker(spriteId, totleTime, workTime, false);
}

// Serves both the click and the status change, which differ only in bool_1; both ask to show. The
// fraction is the work time over the total, so 30 of 120 gives 0.25. A total of 0 or less gives 0
// and avoids the division.
void HUDProductionHandlers::ShowRedWorker(int spriteId, float totleTime, float workTime, bool clicked) {
  const auto model = ModelFor(spriteId, HUDType::RedWorker_Heroic);
  model->progressArgs.currentNum = ToInt(workTime);
  model->progressArgs.progress = totleTime > 0 ? workTime / totleTime : 0;
  model->bool_1 = clicked;
  Request(true, model);
}

// The count is of fellings left, not done: with 3 of 5 to go, currentNum is 3 and totalNum 5. The
// fields are written one by one and not through the constructor, so progress stays at its cleared
// 0.
void HUDProductionHandlers::FellPreview_Heroic(bool show, int spriteId, int leftFellTimes, int totleFellTimes) {
  const auto model = ModelFor(spriteId, HUDType::FellingPreview_Heroic);
  model->progressArgs.currentNum = leftFellTimes;
  model->progressArgs.totalNum = totleFellTimes;
  Request(show, model);
}

// The pair holds the type first and the amount second. The amount goes into int_1 and the type
// into int_3, with the article between them in int_2. This differs from BuildingPanel_Heroic,
// where the type is in int_1 and the amount in int_2.
void HUDProductionHandlers::FellPanel_Heroic(bool show, int spriteId, int leftFellTimes, int totleFellTimes, std::pair<int64_t, int> physicalTypeValue, int articleId, bool showLeftTime, float leftTimeOfFell, const Action<>& startFellCB) {
  const auto model = ModelFor(spriteId, HUDType::FellingPanel_Heroic);
  model->progressArgs.currentNum = leftFellTimes;
  model->progressArgs.totalNum = totleFellTimes;
  model->int_1 = physicalTypeValue.second;
  model->int_2 = articleId;
  model->int_3 = static_cast<int>(physicalTypeValue.first);
  model->bool_1 = showLeftTime;
  model->float_1 = leftTimeOfFell;
  model->callback_1 = startFellCB;
  Request(show, model);
}

// The message gives the free time before the time left, but the slots hold them the other way
// round, as in BuildingCD_Heroic: float_1 is the time left and float_2 the free time. Both are
// floats, so a swap would compile unnoticed.
void HUDProductionHandlers::FellCD_Heroic(bool show, int spriteId, bool showLeftTime, float freeTime, float leftTimeOfFell, const Action<>& completeRightNowCB) {
  const auto model = ModelFor(spriteId, HUDType::FellingCD_Heroic);
  model->bool_1 = showLeftTime;
  model->float_1 = leftTimeOfFell;
  model->float_2 = freeTime;
  model->callback_1 = completeRightNowCB;
  Request(show, model);
}

// A crop may appear with its produce already done, and then takes the same path as one that has
// just finished. Otherwise nothing is requested.
void HUDProductionHandlers::CropsAppearFunc(int spriteId, bool produceDone, int articleId, const Action<>& clickCallback) {
  if (produceDone) CropsProducdDone(spriteId, articleId, clickCallback);
}

void HUDProductionHandlers::CropsProducdDone(int spriteId, int articleId, const Action<>& clickCallback) {
  const auto model = CommonMark(spriteId, articleId, clickCallback);
  // CommonMark has already put the click and the hiding into callback_1. They are copied into
  // harvest before the slot is overwritten; reading the slot from inside the new callback would
  // make it call itself. On a click the caller's action runs first, then the mark is hidden, then
  // the arrow message goes out.
  model->callback_1 = {this, [spriteId, harvest = model->callback_1] {
                         harvest();
                         Notify(MSG_HUD_NOTIFYHUD_SHOW_ARROW, spriteId, false, -1.0f, -1.0f, -1.0f, "");
                       }};
  Request(true, model);
}

// float_1 is the time left and float_2 the whole time, while the harvest counts go into
// progressArgs. Another click on the crop fills the panel again and keeps it up, where
// ClickMiracleArticle_Heroic would close it.
void HUDProductionHandlers::ClickCrops(int spriteId, int currentHarvestTimes, int totleHarvestTimes, float producingLeftTime, float producingTotleTime, int articleId, const Action<>& completeRightNow) {
  const auto model = ModelFor(spriteId, HUDType::CropsPanel_Heroic);
  model->progressArgs.currentNum = currentHarvestTimes;
  model->progressArgs.totalNum = totleHarvestTimes;
  model->float_1 = producingLeftTime;
  model->float_2 = producingTotleTime;
  model->int_1 = articleId;
  model->callback_1 = ClickAndClose(spriteId, HUDType::CropsPanel_Heroic, completeRightNow);
  Request(true, model);
}

void HUDProductionHandlers::ClickMiracleArticle_Heroic(int spriteId, float physicalValue, int a, int b, const Action<>& startProductCB) {
  const auto model = ModelFor(spriteId, HUDType::CollectPanel_Heroic);
  model->int_1 = ToInt(physicalValue);
  model->int_2 = a;
  model->int_3 = b;
  model->callback_1 = ClickAndClose(spriteId, HUDType::CollectPanel_Heroic, startProductCB);
  // Works as a toggle: the first click on the sprite opens the panel, and a click while it is
  // showing asks to hide it.
  Request(!IsShowing(spriteId, HUDType::CollectPanel_Heroic), model);
}

// The message carries the article's ID as a float, so it is made an int before it goes into the
// mark.
void HUDProductionHandlers::MiracleProductDone_Heroic(int spriteId, float iconArticleId, const Action<>& getCB) {
  ShowCommonMark(spriteId, ToInt(iconArticleId), getCB);
}

// Statuses other than ProduceDone request nothing, which also means that they do not take down a
// mark already showing.
void HUDProductionHandlers::MiracleProductDone_EnterScene_Heroic(int spriteId, ReapStatus reapStatus, float iconArticleId, const Action<>& getCB) {
  if (reapStatus == ReapStatus::ProduceDone) MiracleProductDone_Heroic(spriteId, iconArticleId, getCB);
}

void HUDProductionHandlers::ShowCommonMark(int spriteId, int articleId, const Action<>& click) {
  Request(true, CommonMark(spriteId, articleId, click));
}

// Takes down the sprite's icon mark whichever handler put it up, an order form's or a drop's
// included. The kind and the sprite are enough to name the widget, so no slots are filled.
void HUDProductionHandlers::HideMark(int spriteId) {
  Request(false, ModelFor(spriteId, HUDType::IconMark_Heroic));
}

// Uses the same kind as CommonMark, but int_1 takes the form's state in place of kCommonMark. The
// click is bound without ClickAndClose, so hiding the mark is left to a later message.
void HUDProductionHandlers::OrderForm_Heroic(bool show, int spriteId, int formState, int iconArticleID, const Action<>& clickCB) {
  const auto model = ModelFor(spriteId, HUDType::IconMark_Heroic);
  model->int_1 = formState;
  model->int_2 = iconArticleID;
  model->callback_1 = clickCB;
  Request(show, model);
}

void HUDProductionHandlers::DropInfo(int spriteId, int64_t itemType, int tableId, int bgType, const Action<>& clickCallBack) {
  // A table ID of 1 or more is used as the article; otherwise the item type, narrowed to int,
  // takes its place. With tableId 0 and itemType 7 the mark gets 7. int_3 has to be written after
  // this call, because CommonMark starts from a cleared model.
  const auto model = CommonMark(spriteId, tableId >= 1 ? tableId : static_cast<int>(itemType), clickCallBack);
  model->int_3 = bgType;
  Request(true, model);
}

void HUDProductionHandlers::PestBackPack(int spriteId, const Action<>& clickCallBack) {
  const auto model = ModelFor(spriteId, HUDType::PetsBackpack);
  model->callback_1 = ClickAndClose(spriteId, HUDType::PetsBackpack, clickCallBack);
  Request(true, model);
}

void HUDProductionHandlers::FeedHud(int spriteId, const std::string& name, const Action<>& clickCallBack) {
  const auto model = ModelFor(spriteId, HUDType::IconWithName);
  // iconName outlasts Release, so an earlier name would stay if it were not written on each
  // request.
  model->iconName = name;
  model->callback_1 = ClickAndClose(spriteId, HUDType::IconWithName, clickCallBack);
  Request(true, model);
}

void HUDProductionHandlers::OnReceiveMultiIconMark(int tableID, MultiIconMark_Type type, const std::vector<std::pair<int, int>>& itemList, const Action<int>& clickCallback) {
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  // The message names a table ID, not a sprite, so the mark hangs on the first sprite listed under
  // it. The count is checked beforehand because front() on an empty list is undefined.
  if (!sprites || sprites->GetCount(tableID) == 0) return;
  const auto model = ModelFor(sprites->GetSprites(tableID).front()->SpriteID(), HUDType::MultiIconMark_Heroic);
  model->int_1 = tableID;
  model->int_2 = static_cast<int>(type);
  // callback_3 outlasts Release, so it is replaced on every request, even by an empty one. It
  // takes an int, which ClickAndClose cannot wrap, so nothing here hides the mark after a click.
  model->callback_3 = clickCallback;
  model->list_1 = itemList;
  Request(true, model);
}

void HUDProductionHandlers::OnReceive_OrderArticle_Tips_Msg(int spriteID, bool show) {
  Request(show, ModelFor(spriteID, HUDType::OrderArticle_Tips_Heroic));
}

void HUDProductionHandlers::SuperMine_CD(int spriteID, float timer) {
  const auto model = ModelFor(spriteID, HUDType::SuperMine_CD_Heroic);
  model->float_1 = timer;
  Request(true, model);
}

// Fills the model but requests nothing, which lets a caller add its own values first, as DropInfo
// does with int_3 and CropsProducdDone with callback_1. Call it before writing any slot, since
// ModelFor clears the model.
Ptr<HUDModel> HUDProductionHandlers::CommonMark(int spriteId, int articleId, const Action<>& click) {
  const auto model = ModelFor(spriteId, HUDType::IconMark_Heroic);
  model->int_1 = kCommonMark;
  model->int_2 = articleId;
  model->callback_1 = ClickAndClose(spriteId, HUDType::IconMark_Heroic, click);
  return model;
}

// The click runs before the widget is hidden. It is captured by value, as the reference passed in
// need not outlive the message that brought it. The widget is found again by sprite and kind when
// clicked, so no view is held in the meantime.
Action<> HUDProductionHandlers::ClickAndClose(int spriteId, HUDType type, const Action<>& click) {
  return {this, [this, spriteId, type, click] {
            click();
            manager.HideHUDView(spriteId, type);
          }};
}

}  // namespace fern
