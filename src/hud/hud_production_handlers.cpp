// The handlers of the new homeland's production, and of the marks that ask to be tapped over an article.
#include <cmath>
#include <cstdlib>
#include <string>

#include "articles/messages.h"
#include "articles/work/messages.h"
#include "base/format.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "hud/core/hud_base.h"
#include "hud/hud_handlers.h"
#include "hud/hud_manager.h"
#include "hud/parts/hud_slider.h"
#include "merge/drops/messages.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"

namespace fern {
namespace {

constexpr int kCommonMark = 1;  // HUDIconMark_Heroic's plain mark

// Keeps the low 32 bits of an id or type, because the model's integer slots are plain ints. A
// value of 4294967301, which is 2^32 + 5, comes out as 5; one that already fits an int is
// unchanged.
int Low32(int64_t value) { return static_cast<int>(static_cast<uint32_t>(value)); }

// What the mine's count-down shows of a time left: the whole seconds while it runs, a caption once it is up.
bool ShowsSameCountdown(float shown, float timer) {
  // Crossing zero counts as a change even when the numbers are close: 0.4 against 0 must refresh,
  // or the caption would not replace the count.
  if ((shown > 0) != (timer > 0)) return false;
  // Two times that are both up are equal whatever their values. Running ones are compared rounded
  // up: 4.2 and 4.9 both read 5, while 5.0 and 5.1 read 5 and 6.
  return !(timer > 0) || static_cast<int>(std::ceil(shown)) == static_cast<int>(std::ceil(timer));
}

#ifndef NDEBUG
// All that a widget's object shows: which of its parts are up, their texts and their bars.
void DrawnState(const platform::Node& node, std::string& out) {
  // Walks the node and its children depth first into one string, which ProveSteady compares. The
  // braces mark where the children begin and end, so the same parts nested differently give
  // different strings. An active node "Time" with the text 5 and no children gives Time+5{}.
  out += node.Name();
  out += node.ActiveSelf() ? "+" : "-";
  if (const Ref<platform::WorldText> text = node.GetComponent<platform::WorldText>()) out += text->GetText();
  if (const Ref<HUDSlider> bar = node.GetComponent<HUDSlider>()) out += Format("[{0}]", bar->Value);
  out += "{";
  for (const Ptr<platform::Node>& child : node.Children()) DrawnState(*child, out);
  out += "}";
}
#endif

}  // namespace

// A timer widget hears from its sprite every frame, and what it shows changes far less often. When a widget already
// shows what the report would make it show, the report is only written into its model: the widget is not refreshed.
HUDModel* HUDHandlers::SteadyModel(int spriteID, HUDType type) {
  // A null result sends the caller down its usual path of filling a model and dispatching it. A
  // model that is returned still belongs to the widget, so callers use it at once and do not keep
  // it.
  const HUDBase* widget = manager.SteadyWidget(spriteID, type);
  if (!widget) return nullptr;
  HUDModel* shown = dynamic_cast<HUDModel*>(widget->Model().Get());
  // The id is looked up again and the objects are compared, since a model that points at another
  // sprite object must not be taken for the current one.
  return shown && shown->sprite == FindSprite(spriteID).Get() ? shown : nullptr;
}

// A build with assertions refreshes a widget that was left as it stood all the same, and stops if that changed
// anything that it draws.
void HUDHandlers::ProveSteady(int spriteID, HUDType type) {
#ifndef NDEBUG
  // Callers run this after their model holds the new report, because the refresh below draws from
  // the widget's own model.
  const Ptr<HUDBase> widget = manager.GetHUDBaseBySpriteID_HUDType(spriteID, type);
  if (!widget || !widget->HudObject()) return;
  std::string before;
  std::string after;
  DrawnState(*widget->HudObject(), before);
  // The order matters: the first snapshot must be taken before this refresh, and the second after
  // it, for the comparison to show what the refresh changed.
  widget->Refresh(widget->Model());
  DrawnState(*widget->HudObject(), after);
  if (before != after) {
    Logger::LogError(
        Format("HUDHandlers: the widget over sprite {0} was left as it stood, and a refresh changes it:\n{1}\n{2}",
               spriteID, before, after));
    std::abort();
  }
#else
  (void)spriteID, (void)type;
#endif
}

// Ties each message to its handler, whose parameters follow the message's own order. That order
// varies: the building messages carry the sprite id before the shown flag, and the felling
// preview, panel and count-down carry the flag first.
void HUDHandlers::SubscribeProduction() {
  subscriptions.Add(MSG_HUD_NOTIFYHUD_BUILDING_PANEL_HEROIC, {this, &HUDHandlers::BuildingPanel_Heroic});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_BUILDING_MARK_HEROIC, {this, &HUDHandlers::BuildingMark_Heroic});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_BUILDING_CD_HEROIC, {this, &HUDHandlers::BuildingCD_Heroic});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_BUILDING_TIPS_MARK_HEROIC, {this, &HUDHandlers::BuildingTipsMark_Heroic});
  subscriptions.Add(MSG_CLICK_FAST_FORWARD_WORKER, {this, &HUDHandlers::RedWorker_Click_Heroic});
  subscriptions.Add(MSG_FAST_FORWARD_WORKER_STATUS, {this, &HUDHandlers::RedWorker_StatusChanged_Heroic});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_FELL_PREVIEW_HEROIC, {this, &HUDHandlers::FellPreview_Heroic});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_FELL_PANEL_HEROIC, {this, &HUDHandlers::FellPanel_Heroic});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_FELL_CD_HEROIC, {this, &HUDHandlers::FellCD_Heroic});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_FELL_DONE_HEROIC, {this, &HUDHandlers::FellDone_Heroic});
  subscriptions.Add(MSG_LOP_EXIT_LOPPING_DONE_STATUS, {this, &HUDHandlers::FellProductsCollectDone});
  subscriptions.Add(MSG_CROP_APPEAR, {this, &HUDHandlers::CropsAppearFunc});
  subscriptions.Add(MSG_CROP_PRODUCE_DONE, {this, &HUDHandlers::CropsProducdDone});
  subscriptions.Add(MSG_CLICK_CROP_WHEN_PRODUCING, {this, &HUDHandlers::ClickCrops});
  subscriptions.Add(MSG_CROP_REAP_DONE, {this, &HUDHandlers::CropsCollectDone});
  subscriptions.Add(MSG_MIRACLE_REAP_ENTER_PRODUCE_DONE_STATUS, {this, &HUDHandlers::MiracleProductDone_Heroic});
  subscriptions.Add(MSG_MIRACLE_REAP_APPEAR, {this, &HUDHandlers::MiracleProductDone_EnterScene_Heroic});
  subscriptions.Add(MSG_TASK_NOTIFYTASK_MIRACLE_REAP, {this, &HUDHandlers::MiracleCollectDone});
  subscriptions.Add(MSG_MIRACLE_REAP_CLICK_WHEN_WAITTING, {this, &HUDHandlers::ClickMiracleArticle_Heroic});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_ORDERFORM, {this, &HUDHandlers::OrderForm_Heroic});
  subscriptions.Add(MSG_SPRITE_CAN_SUBSTITUTE, {this, &HUDHandlers::ArticleReplace});
  subscriptions.Add(MSG_HUD_NOTIFIHYD_DROP_INFO, {this, &HUDHandlers::DropInfo});
  subscriptions.Add(MSG_HUD_PETS_BACKPACK, {this, &HUDHandlers::PestBackPack});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_FEED_HUD, {this, &HUDHandlers::FeedHud});
  subscriptions.Add(MSG_HUD_SHOW_MULTI_ICONMARK, {this, &HUDHandlers::OnReceiveMultiIconMark});
  subscriptions.Add(MSG_HUD_SHOW_ORDER_PROMPT, {this, &HUDHandlers::OnReceive_OrderArticle_Tips_Msg});
  subscriptions.Add(MSG_SURVIAL_DROP_LOGIC_UPDATE, {this, &HUDHandlers::SuperMine_CD});
}

// Gives a model with its sprite set from a fresh lookup, whose result is stored without a test.
// SpriteModel, used for the order tips, can instead give no model at all. The caller fills in the
// slots that its widget type reads; the same slot can mean different things for different types.
Ptr<HUDModel> HUDHandlers::AnyModel(int spriteID, HUDType type) {
  const Ptr<HUDModel> model = manager.GetHUDModel(spriteID, type);
  model->sprite = FindSprite(spriteID);
  return model;
}

// Fellings, miracle harvests, replacements and drops all show their mark through here. They share
// one widget type, so over a given sprite they ask for the same kind of mark, and HideIconMark
// takes away whichever of them is up.
void HUDHandlers::ShowCommonMark(int spriteId, int iconArticleId, const Action<>& onTap,
                                 std::optional<int> background) {
  const Ptr<HUDModel> model = AnyModel(spriteId, HUDType::IconMark_Heroic);
  model->int_1 = kCommonMark;
  model->int_2 = iconArticleId;
  // Without a background the slot is left as the manager handed it over; DropInfo is the caller
  // that passes one.
  if (background) model->int_3 = *background;
  model->callback_1 = ClickAndClose(spriteId, HUDType::IconMark_Heroic, onTap);
  manager.DispatchHUDMSG(true, model);
}

void HUDHandlers::HideIconMark(int spriteId) {
  // The test comes before AnyModel, so a needless hide ends here without a model being requested
  // or dispatched. The mark may be gone already, since a tap on it hides it through ClickAndClose.
  if (NothingToHide(false, spriteId, HUDType::IconMark_Heroic)) return;
  manager.DispatchHUDMSG(false, AnyModel(spriteId, HUDType::IconMark_Heroic));
}

// Wraps a tap's action so that the widget goes away after it. The id, type and action are captured
// by value because the tap comes after the handler has returned, when references to its parameters
// would dangle. The action runs first, so the hide has the last word on this widget.
Action<> HUDHandlers::ClickAndClose(int spriteId, HUDType type, const Action<>& action) {
  return {this, [this, spriteId, type, action] {
            action();
            manager.HideHUDView(spriteId, type);
          }};
}

// Building.

void HUDHandlers::BuildingPanel_Heroic(int spriteId, bool isShow, float buildingTime, float origionLeftTime,
                                       int64_t costType, int costValue, Action<> StartBuildFunc,
                                       Action<> StartBuildWithRedWorkerFunc) {
  // The handlers that take a shown flag begin with this test. It is given the flag too, so that a
  // request to show goes on to fill the model.
  if (NothingToHide(isShow, spriteId, HUDType::BuildingPanel_Heroic)) return;
  const Ptr<HUDModel> model = AnyModel(spriteId, HUDType::BuildingPanel_Heroic);
  model->spriteID = spriteId;
  model->float_1 = buildingTime;
  model->float_2 = origionLeftTime;
  model->int_1 = Low32(costType);
  model->int_2 = costValue;
  // Both starts are passed on unwrapped, so a tap does not close the panel from here; a later
  // message with isShow false does.
  model->callback_1 = StartBuildFunc;
  model->callback_2 = StartBuildWithRedWorkerFunc;
  manager.DispatchHUDMSG(isShow, model);
}

void HUDHandlers::BuildingMark_Heroic(int spriteId, bool isShow) {
  if (NothingToHide(isShow, spriteId, HUDType::BuildingMark_Heroic)) return;
  const Ptr<HUDModel> model = AnyModel(spriteId, HUDType::BuildingMark_Heroic);
  model->spriteID = spriteId;
  manager.DispatchHUDMSG(isShow, model);
}

void HUDHandlers::BuildingCD_Heroic(int spriteId, bool isShow, bool isFast, float buildingLeftTime, float freeTime,
                                    Action<> compelteRightNow) {
  if (NothingToHide(isShow, spriteId, HUDType::BuildingCD_Heroic)) return;
  const Ptr<HUDModel> model = AnyModel(spriteId, HUDType::BuildingCD_Heroic);
  model->spriteID = spriteId;
  // The time left goes in the first float and the free time in the second, as in FellCD_Heroic.
  // The flag differs: here bool_1 says that the work is fast, there that the time left is to be
  // shown.
  model->float_1 = buildingLeftTime;
  model->float_2 = freeTime;
  model->callback_1 = compelteRightNow;
  model->bool_1 = isFast;
  manager.DispatchHUDMSG(isShow, model);
}

void HUDHandlers::BuildingTipsMark_Heroic(int spriteId, bool isShow, Action<> openTipsPanel) {
  if (NothingToHide(isShow, spriteId, HUDType::BuildingTipsMark_Heroic)) return;
  const Ptr<HUDModel> model = AnyModel(spriteId, HUDType::BuildingTipsMark_Heroic);
  model->spriteID = spriteId;
  // Unwrapped like the building panel's callbacks: opening the tips does not take the mark down.
  model->callback_1 = openTipsPanel;
  manager.DispatchHUDMSG(isShow, model);
}

// A click and a status report drive the same widget and differ only in the flag that ShowRedWorker
// stores.
void HUDHandlers::RedWorker_Click_Heroic(int spriteId, float totleTime, float workTime) {
  ShowRedWorker(spriteId, totleTime, workTime, true);
}

void HUDHandlers::RedWorker_StatusChanged_Heroic(int spriteId, float totleTime, float workTime) {
  ShowRedWorker(spriteId, totleTime, workTime, false);
}

void HUDHandlers::ShowRedWorker(int spriteId, float totleTime, float workTime, bool clicked) {
  // Whole seconds are cut, not rounded: 12.9 gives 12. The progress keeps the uncut time, so with
  // 60 in all it is 0.215.
  const int seconds = static_cast<int>(workTime);
  const float progress = workTime / totleTime;
  // Only this handler fills a red worker's model, so a model holding this report is the one a refill would give.
  if (const HUDModel* shown = SteadyModel(spriteId, HUDType::RedWorker_Heroic)) {
    // All three values must match exactly for the refresh to be skipped. With 60 in all, a second
    // report of 15 gives 15 and 0.25 again and is skipped. A report of 15.3 still gives 15 seconds
    // but a progress of 0.255, so the widget is refreshed. A click at an unchanged time also
    // refreshes, because the flag differs.
    if (shown->progressArgs.currentNum == seconds && shown->progressArgs.progress == progress &&
        shown->bool_1 == clicked) {
      ProveSteady(spriteId, HUDType::RedWorker_Heroic);
      return;
    }
  }
  const Ptr<HUDModel> model = AnyModel(spriteId, HUDType::RedWorker_Heroic);
  model->progressArgs.currentNum = seconds;
  model->progressArgs.progress = progress;
  model->bool_1 = clicked;
  manager.DispatchHUDMSG(true, model);
}

// Felling.

void HUDHandlers::FellPreview_Heroic(bool show, int spriteId, int leftFellTimes, int totleFellTimes) {
  if (NothingToHide(show, spriteId, HUDType::FellingPreview_Heroic)) return;
  const Ptr<HUDModel> model = AnyModel(spriteId, HUDType::FellingPreview_Heroic);
  // The current number is the fellings left, not those done, so it falls towards zero as the work
  // goes on.
  model->progressArgs.currentNum = leftFellTimes;
  model->progressArgs.totalNum = totleFellTimes;
  manager.DispatchHUDMSG(show, model);
}

void HUDHandlers::FellPanel_Heroic(bool show, int spriteId, int leftFellTimes, int totleFellTimes,
                                   std::pair<int64_t, int> physicalTypeValue, int articleId, bool showLeftTime,
                                   float leftTimeOfFell, Action<> startFellCB) {
  if (NothingToHide(show, spriteId, HUDType::FellingPanel_Heroic)) return;
  const Ptr<HUDModel> model = AnyModel(spriteId, HUDType::FellingPanel_Heroic);
  model->progressArgs.currentNum = leftFellTimes;
  model->progressArgs.totalNum = totleFellTimes;
  // The pair is the energy's type and then its amount, but the amount goes in the first slot and
  // the type, cut to 32 bits, in the third, with the article between them.
  model->int_1 = physicalTypeValue.second;
  model->int_2 = articleId;
  model->int_3 = Low32(physicalTypeValue.first);
  model->bool_1 = showLeftTime;
  model->float_1 = leftTimeOfFell;
  model->callback_1 = startFellCB;
  manager.DispatchHUDMSG(show, model);
}

void HUDHandlers::FellCD_Heroic(bool show, int spriteId, bool showLeftTime, float freeTime, float leftTimeOfFell,
                                Action<> completeRightNowCB) {
  if (NothingToHide(show, spriteId, HUDType::FellingCD_Heroic)) return;
  const Ptr<HUDModel> model = AnyModel(spriteId, HUDType::FellingCD_Heroic);
  model->bool_1 = showLeftTime;
  model->float_1 = leftTimeOfFell;
  model->float_2 = freeTime;
  // Finishing now leaves the count-down up until a message with show false arrives.
  model->callback_1 = completeRightNowCB;
  manager.DispatchHUDMSG(show, model);
}

// The tap harvests and then hides the mark. FellProductsCollectDone asks for the same hide when
// the products are collected, which does no harm if the mark has gone.
void HUDHandlers::FellDone_Heroic(int spriteId, int iconArticleId, Action<> harvestProductsCB) {
  ShowCommonMark(spriteId, iconArticleId, harvestProductsCB);
}

void HUDHandlers::FellProductsCollectDone(int spriteId) { HideIconMark(spriteId); }

// Crops.

void HUDHandlers::CropsAppearFunc(int spriteId, bool produceDone, int articleId, Action<> clickCallback) {
  // A crop that appears while still growing gets no mark; CropsProducdDone brings it when the crop
  // is ripe.
  if (!produceDone) return;
  // Fills the same slots as ShowCommonMark, but builds its own callback, because ClickAndClose
  // would hide the mark and leave the arrow.
  const Ptr<HUDModel> model = AnyModel(spriteId, HUDType::IconMark_Heroic);
  model->int_1 = kCommonMark;
  model->int_2 = articleId;
  // Reaping also takes away the arrow that pointed at the ripe field.
  model->callback_1 = {this, [this, spriteId, clickCallback] {
                         clickCallback();
                         manager.HideHUDView(spriteId, HUDType::IconMark_Heroic);
                         // The false flag makes this a request to hide. The three floats fill the
                         // message's places for hiding time, hover time and loop spacing.
                         Notify(MSG_HUD_NOTIFYHUD_SHOW_ARROW, spriteId, false, -1.0f, -1.0f, -1.0f, std::string());
                       }};
  manager.DispatchHUDMSG(true, model);
}

void HUDHandlers::CropsProducdDone(int spriteId, int articleId, Action<> clickCallback) {
  // Passing true gets past the test for ripeness, since this message is itself the news that
  // production is done.
  CropsAppearFunc(spriteId, true, articleId, clickCallback);
}

// Each click asks for the panel to be shown, even when it is up already; a miracle's panel toggles
// instead. The panel closes from here when completeRightNow is tapped.
void HUDHandlers::ClickCrops(int spriteId, int currentHarvestTimes, int totleHarvestTimes, float producingLeftTime,
                             float producingTotleTime, int articleId, Action<> completeRightNow) {
  const Ptr<HUDModel> model = AnyModel(spriteId, HUDType::CropsPanel_Heroic);
  model->progressArgs.currentNum = currentHarvestTimes;
  model->progressArgs.totalNum = totleHarvestTimes;
  model->float_1 = producingLeftTime;
  model->float_2 = producingTotleTime;
  model->int_1 = articleId;
  model->callback_1 = ClickAndClose(spriteId, HUDType::CropsPanel_Heroic, completeRightNow);
  manager.DispatchHUDMSG(true, model);
}

void HUDHandlers::CropsCollectDone(int spriteId) { HideIconMark(spriteId); }

// Miracle harvests.

void HUDHandlers::MiracleProductDone_Heroic(int spriteId, float iconArticleId, Action<> getCB) {
  // The article id arrives as a float and is cut back to an int. A float holds each whole number
  // exactly up to 16777216, so ids within that range come through unchanged.
  ShowCommonMark(spriteId, static_cast<int>(iconArticleId), getCB);
}

void HUDHandlers::MiracleProductDone_EnterScene_Heroic(int spriteId, ReapStatus reapStatus, float iconArticleId,
                                                       Action<> getCB) {
  // On entering a scene only a finished harvest gets its mark; any other status is ignored.
  if (reapStatus == ReapStatus::ProduceDone) MiracleProductDone_Heroic(spriteId, iconArticleId, getCB);
}

void HUDHandlers::MiracleCollectDone(int spriteId) { HideIconMark(spriteId); }

// A tap on the waiting article toggles its panel, so the state must be read before anything is
// dispatched. The sprite may carry several widgets, and only a collect panel that is showing
// counts.
void HUDHandlers::ClickMiracleArticle_Heroic(int spriteId, float physicalValue, int a, int b, Action<> startProductCB) {
  bool showing = false;
  for (const Ptr<HUDBase>& view : manager.GetHUDBaseBySpriteID(spriteId)) {
    if (view->IsShowing() && view->Kind() == HUDType::CollectPanel_Heroic) showing = true;
  }
  const Ptr<HUDModel> model = AnyModel(spriteId, HUDType::CollectPanel_Heroic);
  // The slots do not follow the parameters' order: the energy, cut to a whole number, takes the
  // first, a the second and b the third. An energy of 3.9 is stored as 3.
  model->int_2 = a;
  model->int_1 = static_cast<int>(physicalValue);
  model->int_3 = b;
  model->callback_1 = ClickAndClose(spriteId, HUDType::CollectPanel_Heroic, startProductCB);
  // The flag is inverted: a panel that was up is hidden and one that was not is shown. The model
  // is filled in both cases.
  manager.DispatchHUDMSG(!showing, model);
}

// Marks to tap.

void HUDHandlers::OrderForm_Heroic(bool show, int spriteId, int formState, int icon_ArticleID, Action<> clickCB) {
  if (NothingToHide(show, spriteId, HUDType::IconMark_Heroic)) return;
  const Ptr<HUDModel> model = AnyModel(spriteId, HUDType::IconMark_Heroic);
  // The caller chooses the kind of mark here, in the slot where the other handlers put
  // kCommonMark.
  model->int_1 = formState;
  model->int_2 = icon_ArticleID;
  model->callback_1 = clickCB;  // an order's mark stays after a tap
  manager.DispatchHUDMSG(show, model);
}

void HUDHandlers::ArticleReplace(int spriteId, int targetId, Action<> clickCallback) {
  ShowCommonMark(spriteId, targetId, clickCallback);
}

void HUDHandlers::DropInfo(int spriteId, int64_t itemType, int tableId, int bgType, Action<> clickCallBack) {
  // A table id of 1 or more names the icon; otherwise the item type stands in for it. Table id 30
  // with item type 7 shows 30, and table id 0 with item type 7 shows 7.
  ShowCommonMark(spriteId, tableId >= 1 ? tableId : Low32(itemType), clickCallBack, bgType);
}

void HUDHandlers::PestBackPack(int spriteId, Action<> clickCallBack) {
  const Ptr<HUDModel> model = AnyModel(spriteId, HUDType::PetsBackpack);
  model->callback_1 = ClickAndClose(spriteId, HUDType::PetsBackpack, clickCallBack);
  manager.DispatchHUDMSG(true, model);
}

void HUDHandlers::FeedHud(int spriteId, std::string name, Action<> clickCallBack) {
  const Ptr<HUDModel> model = AnyModel(spriteId, HUDType::IconWithName);
  // This widget's picture is chosen by name, so no article id is set.
  model->iconName = name;
  model->callback_1 = ClickAndClose(spriteId, HUDType::IconWithName, clickCallBack);
  manager.DispatchHUDMSG(true, model);
}

void HUDHandlers::OnReceiveMultiIconMark(int tableID, MultiIconMark_Type type,
                                         std::vector<std::pair<int, int>> itemList, Action<int> clickCallback) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  // The message can come when there is no sprite proxy or no sprite of this table id; both cases
  // end without a widget.
  if (!sprites) return;
  const std::vector<Ptr<BaseSprite>> carriers = sprites->GetSprites<BaseSprite>(tableID);
  if (carriers.empty()) return;
  // Several sprites can share a table id, and the mark goes over the first one returned. The
  // reference points into the local list, which must outlive its use below.
  const Ptr<BaseSprite>& carrier = carriers.front();
  // The sprite is already in hand, so its model is taken from the manager directly, without the
  // lookup by id that AnyModel makes.
  const Ptr<HUDModel> model = manager.GetHUDModel(carrier->SpriteID(), HUDType::MultiIconMark_Heroic);
  model->sprite = carrier;
  model->int_1 = tableID;
  model->int_2 = static_cast<int>(type);
  // This action takes an int, so it cannot go through ClickAndClose, and a tap does not hide the
  // mark from here.
  model->callback_3 = clickCallback;
  // The list is the handler's own copy and is moved into the model, so it must not be read after
  // this.
  model->list_1 = std::move(itemList);
  manager.DispatchHUDMSG(true, model);
}

void HUDHandlers::OnReceive_OrderArticle_Tips_Msg(int spriteID, bool show) {
  // The order activity asks every second that each article not wanted be unmarked, and catches up every second of a
  // long time away in one frame.
  if (NothingToHide(show, spriteID, HUDType::OrderArticle_Tips_Heroic)) return;
  // Without a model nothing is dispatched. The widget needs no more than its sprite, so no slots
  // are filled.
  if (const Ptr<HUDModel> model = SpriteModel(spriteID, HUDType::OrderArticle_Tips_Heroic)) {
    manager.DispatchHUDMSG(show, model);
  }
}

void HUDHandlers::SuperMine_CD(int spriteID, float timer) {
  // Only this handler fills the count-down's model, and it holds the time alone.
  if (HUDModel* shown = SteadyModel(spriteID, HUDType::SuperMine_CD_Heroic)) {
    if (ShowsSameCountdown(shown->float_1, timer)) {
      // The time is stored even though nothing is redrawn, and before ProveSteady, whose refresh
      // must draw from the new time. If 9.8 is held and 9.3 arrives, both read 10 and only the
      // model changes; 8.9 then reads 9 and goes on to a full refresh.
      shown->float_1 = timer;
      ProveSteady(spriteID, HUDType::SuperMine_CD_Heroic);
      return;
    }
  }
  const Ptr<HUDModel> model = AnyModel(spriteID, HUDType::SuperMine_CD_Heroic);
  model->float_1 = timer;
  manager.DispatchHUDMSG(true, model);
}

}  // namespace fern
