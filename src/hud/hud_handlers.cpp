/*
 * Connects messages from the game to the small widgets that stand over sprites, map cells and
 * fixed positions. The constructor subscribes the handlers, and from then on control enters
 * through the bus: a handler typically finds its sprite or cell, obtains a model from the
 * HUDManager or from the widget already standing there, fills it, and dispatches it as a show or a
 * hide. The state that outlives a message sits mostly in the manager, such as the model of the
 * drag preview and the id of the sprite last previewed. Floating labels take a different path:
 * they draw on a pool of idle labels, and those that belong to a cell are queued by cell instead
 * of being dispatched at once.
 */
#include "hud/hud_handlers.h"

#include <cstdlib>

#include "activities/messages.h"
#include "ai/messages.h"
#include "articles/messages.h"
#include "base/format.h"
#include "config/data_center.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_kind.h"
#include "hud/core/hud_view_base.h"
#include "hud/hud_manager.h"
#include "level/messages.h"
#include "map/borders/messages.h"
#include "map/cell_proxy.h"
#include "map/cell_state.h"
#include "map/clouds/cloud_show_table_data.h"
#include "map/global_grid.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/messages.h"
#include "map/scene_manager.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "sprites/base_sprite.h"
#include "sprites/graphics/sprite_mount_config.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

// The open map's cell, or null.
CellProxy* FindCell(const HUDManager& manager, Cell coord) {
  const Ref<SceneManager>& scene = manager.Scene();
  if (!scene || !scene->map || !scene->map->logic) return nullptr;
  return scene->map->logic->GetCell(coord);
}

// Where an article's widget of that kind would stand above its cell's centre.
Vec3 ArticleMountOffset(int articleID, HUDType type) {
  // The mount's name comes from the widget's kind and the picture from the article's table row,
  // and the lookup needs both. A missing name, config, picture or mount gives a zero offset, so
  // the caller can add the result without a test and the label stays at the cell's centre.
  const std::string_view mount = HUDManager::GetHUDDefaultMount(type);
  if (mount.empty() || !DataCenter::spriteMountConfig) return Vec3(0);
  const MaybeText image = TableDatas::GetDataArticle(articleID, "Image");
  if (!image) return Vec3(0);
  return DataCenter::spriteMountConfig->TryGetSpriteMount(*image, mount).value_or(Vec3(0));
}

}  // namespace

HUDHandlers::HUDHandlers(HUDManager& owner) : manager(owner) {
  subscriptions.Add(MSG_HUD_NOTIFYHUD_SPRITE_DEAD, {this, &HUDHandlers::SpriteDeadFunc});
  subscriptions.Add(MSG_HUD_RENOVATION_SPRITE_DEAD, {this, &HUDHandlers::SpriteDeadFunc});
  // The message carries the id first and the flag second, while the manager takes them the other
  // way round, so a lambda swaps them instead of a direct binding.
  subscriptions.Add(MSG_HUD_RENOVATION_SPRITE_SHOW_OR_HIDE,
                    {this, [this](int spriteID, bool show) { manager.TemporarilyHideAllActiveHUDs(show, spriteID); }});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_REFRESH, {this, &HUDHandlers::RefreshAIHUDFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_HIDE, {this, &HUDHandlers::HideAIHUDFunc});
  subscriptions.Add(MSG_DRAG_BEHIND_FUNCTION, {this, &HUDHandlers::OperatorPreviewFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_TREAT, {this, &HUDHandlers::TreatFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_SHOW_ARROW, {this, &HUDHandlers::EnableClickFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_ENABLE_UPGRADE, {this, &HUDHandlers::EnableUpGradeFunc});
  subscriptions.Add(MSG_TIPS, {this, &HUDHandlers::PureTextFunc});
  subscriptions.Add(MSG_GAME_CHOOSESPRITE_RELEASE, {this, &HUDHandlers::ReleaseChooseSprite});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_SPRITE_ADD, {this, &HUDHandlers::PopulationAddFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_SCORE_ADD, {this, &HUDHandlers::ScoreAddFunc});
  subscriptions.Add(MSG_ACTIVITY_GET_SCORE, {this, &HUDHandlers::ActivityScoreAddFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD, {this, &HUDHandlers::OtherValueAddFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_BUILDINGTIME_REDUCE, {this, &HUDHandlers::ReduceBuilding_FellingTime});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_POLLUTE, {this, &HUDHandlers::PolluteFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_POLLUTE_BREAK, {this, &HUDHandlers::PolluteBreakFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_RELOAD, {this, &HUDHandlers::ReloadFunc});
  subscriptions.Add(MSG_HUD_NOTIFY_CURRENCY_REDUNDANCY, {this, &HUDHandlers::GoldRedundancyFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_TIME_DROP, {this, &HUDHandlers::TimeDropFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_COUNTDOWN_THUNDER, {this, &HUDHandlers::ThunderCountdownFunc});
  subscriptions.Add(MSG_HUD_STAR_LEVEL, {this, &HUDHandlers::StarLevel});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_COUNTDOWN2, {this, &HUDHandlers::CountDown2Func});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_HINT_ARROW, {this, &HUDHandlers::HintArrowFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_SPINE_ACT, {this, &HUDHandlers::SpineActFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_TEXT_SIGN, {this, &HUDHandlers::TextSign});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_CLICK_DROP_POPUP_CONFIRM, {this, &HUDHandlers::ClickDropPupopConfirm});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_ALL_HIDE_ON_SPRITE, {this, &HUDHandlers::OnAllHideOnSprite});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_ALL_SHOW_ON_SPRITE, {this, &HUDHandlers::OnAllShowOnSprite});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_ALL_HIDE, {this, &HUDHandlers::OnAllHide});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_ALL_SHOW, {this, &HUDHandlers::OnAllShow});
  subscriptions.Add(MSG_HUD_WITH_SPRITEID, {this, &HUDHandlers::HudWithSpriteId});
  subscriptions.Add(MSG_GAME_CLICKMAP, {this, &HUDHandlers::ClickMapFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_UNLOCKPLOT, {this, &HUDHandlers::UnlockPlotFunc});
  subscriptions.Add(MSG_HUD_NOTIFY_CLOUDSHOW, {this, &HUDHandlers::CloudShow});
  subscriptions.Add(MSG_BUBBLE_BIG_INFO, {this, &HUDHandlers::BubbleBigInfoFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_ICON_MARK_RENOVATION, {this, &HUDHandlers::IconMark_Renovation});
  SubscribeProduction();
}

Ptr<BaseSprite> HUDHandlers::FindSprite(int spriteID) {
  // Without a sprite proxy the answer is null, the same as for an unknown id, so callers need one
  // test for both cases.
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetSprite(spriteID) : nullptr;
}

Ptr<HUDModel> HUDHandlers::SpriteModel(int spriteID, HUDType type) {
  const Ptr<BaseSprite> sprite = FindSprite(spriteID);
  // The sprite is looked up before the manager is asked for a model, so a message that arrives
  // after its sprite has gone ends here with no model requested.
  if (!sprite) return nullptr;
  const Ptr<HUDModel> model = manager.GetHUDModel(spriteID, type);
  if (model) model->sprite = sprite;
  return model;
}

bool HUDHandlers::NothingToHide(bool show, int spriteID, HUDType type) const {
  return !show && !manager.GetHUDBaseBySpriteID_HUDType(spriteID, type);
}

// Sprite life.

void HUDHandlers::SpriteDeadFunc(int spriteID) { manager.DestroyHUDsOfDeadSprite(spriteID); }

void HUDHandlers::OnAllHideOnSprite(int spriteID) { manager.TemporarilyHideAllActiveHUDs(false, spriteID); }

void HUDHandlers::OnAllShowOnSprite(int spriteID) { manager.TemporarilyHideAllActiveHUDs(true, spriteID); }

void HUDHandlers::OnAllHide() { ShowWidgetsOfEverySprite(false); }

void HUDHandlers::OnAllShow() { ShowWidgetsOfEverySprite(true); }

void HUDHandlers::ShowWidgetsOfEverySprite(bool show) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return;
  for (const Ptr<BaseSprite>& sprite : sprites->GetAllSprites()) {
    manager.TemporarilyHideAllActiveHUDs(show, sprite->SpriteID());
  }
}

// Creature work.

void HUDHandlers::RefreshAIHUDFunc(int passiveID, int64_t passiveFunctionType, int activeID, int64_t activeFunctionType,
                                   const ProgressArgs& progressArgs, const Action<std::string>& callback) {
  int followed = passiveID;
  HUDType type = HUDType::None;
  // The tests run in order of priority and the first match wins. A report with collecting on the
  // active side and building on the passive side gives a Collecting widget, not a Building one.
  // Collecting and Hero widgets follow the active sprite, the others the passive one.
  if (activeFunctionType == CHARACTER_FUNCTION_COLLECT) {
    // The widget belongs over the collector, so one that stands over the collected sprite is
    // closed first.
    manager.HideHUDView(passiveID, HUDType::Collecting);
    followed = activeID;
    type = HUDType::Collecting;
  } else if (passiveFunctionType == ARTICLE_FUNCTION_SLEEP) {
    type = HUDType::Sleeping;
  } else if (passiveFunctionType == ARTICLE_FUNCTION_BEATTACK) {
    type = HUDType::RemainingLife;
  } else if (passiveFunctionType == ARTICLE_FUNCTION_BUILD) {
    type = HUDType::Building;
  } else if (activeFunctionType == MONSTER_FUNCTION_STEAL) {
    // Stealing is tested after an attack but before the altar: an altar that is being stolen from
    // shows Steal, and RemainingLife appears there only when no theft is reported.
    type = HUDType::Steal;
  } else if (passiveFunctionType == ARTICLE_FUNCTION_ALTAR) {
    type = HUDType::RemainingLife;
  } else if (activeFunctionType == 0x800000 || activeFunctionType == 0x400000) {
    followed = activeID;
    type = HUDType::Hero;
  } else {
    // A report of other work leaves the widgets as they are; taking one down is the task of
    // HideAIHUDFunc.
    return;
  }
  // Creatures report their work every frame, and what a widget shows changes far less often: a widget that shows this
  // report already is left as it is.
  const Ptr<BaseSprite> sprite = FindSprite(followed);
  if (const HUDBase* widget = manager.SteadyWidget(followed, type)) {
    if (ShowsWork(*widget, followed, sprite, progressArgs, callback, activeFunctionType)) return;
  }
  const Ptr<HUDModel> model = manager.GetHUDModel(followed, type);
  FillWork(*model, sprite, progressArgs, callback, activeFunctionType);
  manager.DispatchHUDMSG(true, model);
}

// Only the widgets whose refresh draws on their model alone are ever steady, and only this handler fills their models:
// it is enough to hold what it fills against the report. A build with assertions holds the whole model against a
// refill.
bool HUDHandlers::ShowsWork(const HUDBase& widget, int followed, const Ptr<BaseSprite>& sprite,
                            const ProgressArgs& progressArgs, const Action<std::string>& callback,
                            int64_t activeFunctionType) {
  const HUDModel* shown = dynamic_cast<const HUDModel*>(widget.Model().Get());
  // For these two kinds FillWork sets the sprite, the progress and the callback and nothing else,
  // which is why the three comparisons below are enough. Another kind answers false and is
  // refilled on each report. A kind added here needs its further fields compared too.
  if (!shown || (shown->hudType != HUDType::Building && shown->hudType != HUDType::Sleeping)) return false;
  // The active function type is left out of the comparison because FillWork reads it for Hero
  // alone, and Hero was turned away above.
  const bool same = shown->sprite == sprite.Get() && shown->progressArgs == progressArgs && shown->callback == callback;
#ifndef NDEBUG
  HUDModel& refill = *workDraft;
  refill.Release();
  refill.spriteID = followed;
  // FillWork sets neither the id nor the kind, and it switches on the kind, so both must be in
  // place before the call.
  refill.hudType = shown->hudType;
  FillWork(refill, sprite, progressArgs, callback, activeFunctionType);
  // The check runs in one direction: a report judged the same must refill to an equal model. When
  // the report differs, a differing refill is the ordinary case and the caller goes on to refresh
  // the widget.
  if (same && !shown->SameAs(refill)) {
    Logger::LogError(Format("HUDHandlers: the work widget over sprite {0} holds what its report does not", followed));
    std::abort();
  }
#else
  (void)followed, (void)activeFunctionType;
#endif
  return same;
}

// The record is copied once, into the model.
void HUDHandlers::FillWork(HUDModel& model, const Ptr<BaseSprite>& sprite, const ProgressArgs& progressArgs,
                           const Action<std::string>& callback, int64_t activeFunctionType) {
  model.sprite = sprite;
  model.progressArgs = progressArgs;
  // The caller must have set hudType already, since it decides which fields beyond the sprite and
  // the progress are filled.
  switch (model.hudType) {
    case HUDType::Sleeping:
    case HUDType::Building: model.callback = callback; break;
    // These kinds carry a countdown to hiding, and it is put back to its full length with each
    // report.
    case HUDType::RemainingLife: model.hideCountdown = HUDModelBase::COMMON_HIDE_TIME; break;
    case HUDType::Steal: model.hideCountdown = HUDModelBase::COMMON_HIDE_TIME_FLASH; break;
    case HUDType::Hero:
      model.costType = static_cast<int64_t>(NormalArticleTableData::CostType::Diamond);
      model.costValue = progressArgs.price;
      model.callback = callback;
      // This overwrites one field of the record copied above, so it has to come after that copy.
      // The number is written in decimal: 0x400000 becomes "4194304" and 0x800000 becomes
      // "8388608".
      model.progressArgs.userData_3 = std::to_string(activeFunctionType);
      break;
    // Collecting arrives here and needs no more than the sprite and the progress.
    default: break;
  }
}

void HUDHandlers::HideAIHUDFunc(int passiveSpriteID, int64_t, int activeID, int64_t activeFunctionType) {
  // One model carries two hides, first for the passive side and then for the active side.
  const auto model = Make<HUDModel>();
  const Ptr<BaseSprite> passive = FindSprite(passiveSpriteID);
  model->sprite = passive;
  // A theft's widget is addressed by the cell of the passive sprite instead of by the sprite, so
  // the sprite is cleared once its coordinate has been read.
  if (activeFunctionType == MONSTER_FUNCTION_STEAL && passive) {
    model->coord = passive->Coordinate();
    model->sprite = nullptr;
  }
  manager.DispatchHUDMSG(false, model);
  // Takes the cell of a theft out of the model again, so that the second hide is addressed by the
  // active sprite and not by the first one's cell.
  model->coord = Cell(HUDModelBase::COORD_MULTIPLE);
  model->sprite = FindSprite(activeID);
  manager.DispatchHUDMSG(false, model);
}

void HUDHandlers::OperatorPreviewFunc(int behindSpriteId, int64_t type) {
  const Ptr<HUDModel>& model = manager.operatorPreviewModel;
  // A reference into the manager, so assigning to it changes the state that the next call and
  // ReleaseChooseSprite read. The value -1 means that no sprite is being previewed.
  int& previous = manager.operatorPreviewPreSpriteID;
  bool changed = false;
  // With 7 previewed and 9 now behind the dragged creature, the border of 7 goes here, the widget
  // over 7 is hidden below, the one over 9 is shown, and previous becomes 9. While the drag stays
  // over 7, nothing is taken down.
  if (previous != -1 && previous != behindSpriteId) {
    Notify(MSG_BOTTOM_REMOVE_BORDER, previous);
    changed = true;
  }
  // Type -1 ends the preview. The model still describes the sprite shown last, so it can be
  // dispatched as a hide without being refilled.
  if (type == -1) {
    previous = -1;
    manager.DispatchHUDMSG(false, model);
    return;
  }
  if (changed) {
    // There is a single preview model, so it is pointed back at the old sprite to hide the widget
    // there before it is filled for the new one. If the old sprite has gone, there is nothing to
    // address and the hide is skipped.
    if (const Ptr<BaseSprite> old = FindSprite(previous)) {
      model->Release();
      model->hudType = HUDType::OperationPreview;
      model->sprite = old;
      model->hideCountdown = HUDModelBase::COMMON_HIDE_TIME_FLASH;
      manager.DispatchHUDMSG(false, model);
    }
  }
  const Ptr<BaseSprite> sprite = FindSprite(behindSpriteId);
  if (!sprite) return;
  model->Release();
  model->hudType = HUDType::OperationPreview;
  model->sprite = sprite;
  model->hideCountdown = HUDModelBase::COMMON_HIDE_TIME_FLASH;
  if (type == ARTICLE_FUNCTION_BEATTACK) {
    model->preOperateType = PreOperateType::ATTACK;
  } else if (type == ARTICLE_FUNCTION_BUILD) {
    model->preOperateType = PreOperateType::BUILD;
  } else if (type == 0x400) {
    model->preOperateType = PreOperateType::COLLECT;
  }
  manager.DispatchHUDMSG(true, model);
  // Recorded only after the show: the code above needs the old id to take down the border and the
  // widget of the sprite left behind.
  previous = behindSpriteId;
  Notify(MSG_BOTTOM_ADD_BORDER, behindSpriteId, BorderFunctionEnum::AIPreview, false, true, false, false);
}

void HUDHandlers::ReleaseChooseSprite() {
  // The border is the one thing removed here; the preview widget is hidden through
  // OperatorPreviewFunc with type -1.
  if (manager.operatorPreviewPreSpriteID != -1) Notify(MSG_BOTTOM_REMOVE_BORDER, manager.operatorPreviewPreSpriteID);
}

// Offers, guidance and speech.

void HUDHandlers::EnableUpGradeFunc(int spriteID, ArticleCostType costType, int costValue,
                                    Action<std::string> callback) {
  if (!FindSprite(spriteID)) return;
  Ptr<HUDBase> offer;
  for (const Ptr<HUDBase>& view : manager.GetHUDBaseBySpriteID(spriteID)) {
    if (view->Kind() == HUDType::UpGrade) offer = view;
  }
  // The message works as a switch: sent while the offer is showing, it closes the offer and
  // returns. An offer that exists but is hidden does not count as open and is filled and shown
  // again.
  if (offer && offer.As<HUDViewBase>() && offer->IsShowing()) {
    offer->OnHide();
    return;
  }
  const Ptr<HUDModel> model = SpriteModel(spriteID, HUDType::UpGrade);
  model->costType = static_cast<int64_t>(costType);
  model->costValue = costValue;
  model->callback = callback;
  manager.DispatchHUDMSG(true, model);
}

void HUDHandlers::EnableClickFunc(int spriteID, bool show, float hideCountdown, float hoverTime, float loopTimeSpace,
                                  std::string) {
  if (NothingToHide(show, spriteID, HUDType::GuidanceArrow)) return;
  const Ptr<HUDModel> model = SpriteModel(spriteID, HUDType::GuidanceArrow);
  if (!model) return;
  model->bool_1 = show;
  model->float_1 = hoverTime;
  model->float_2 = loopTimeSpace;
  model->hideCountdown = hideCountdown;
  model->bool_2 = manager.IsTopMountTaken(spriteID);
  // Tells the arrow what it points at. Zero remains for a sprite that is not a NormalArticle or
  // that passes none of the tests. The first match wins, so a treasure that also has
  // ARTICLE_FUNCTION_LOP gives 1 and not 2.
  model->int_1 = 0;
  if (const Ptr<NormalArticle> article = model->sprite.Lock().As<NormalArticle>()) {
    if (article->HasFunction(ARTICLE_FUNCTION_LOP)) {
      model->int_1 = 1;
    } else if (article->IsType(SPRITE_ARTICLE_TREASURE)) {
      model->int_1 = 2;
    } else if (article->HasFunction(ARTICLE_FUNCTION_BUILD_NO_BIND)) {
      model->int_1 = 3;
    } else if (article->HasFunction(ARTICLE_FUNCTION_BE_INLAY)) {
      model->int_1 = 4;
    }
  }
  manager.DispatchHUDMSG(show, model);
}

void HUDHandlers::PureTextFunc(int spriteID, bool show, std::string tipKey, float hoverTime) {
  if (manager.CurrentScene() == HUDManager::SceneType::RenovationScene) {
    // The decoration scene's sprites are its own, and are told by their id.
    const Ptr<HUDModel_Renovation> model = manager.GetHUDModel_Renovation(spriteID, HUDType::DialogText_Renovation);
    if (!model) return;
    // An empty key leaves the text already in the model, so a message can hide or prolong a bubble
    // without naming its text again.
    if (!tipKey.empty()) {
      model->descKey = tipKey;
      model->desc = Localization::GetInstance().Format(tipKey);
    }
    // A time of zero or less leaves the model's countdown alone here, whereas the level branch
    // below falls back to a default.
    if (hoverTime > 0) model->hideCountdown = hoverTime;
    manager.DispatchHUDMSG(show, model);
    return;
  }
  // The two scenes use different kinds of model, and in a scene that is neither the message is
  // dropped.
  if (manager.CurrentScene() != HUDManager::SceneType::LevelScene) return;
  if (NothingToHide(show, spriteID, HUDType::PureText)) return;
  const Ptr<HUDModel> model = SpriteModel(spriteID, HUDType::PureText);
  if (!model) return;
  if (!tipKey.empty()) {
    model->descKey = tipKey;
    model->desc = Localization::GetInstance().Format(tipKey);
  }
  model->hideCountdown = hoverTime > 0 ? hoverTime : HUDModelBase::COMMON_HIDE_TIME_PURETEXT;
  // The bubble hid the sprite's other widgets; its overflow counter comes back with it gone.
  model->OnHideCallback = {this, [this, spriteID] {
                             // The sprite's views are looked up when the bubble hides, not when it
                             // is shown, so a counter created or destroyed in between is handled
                             // correctly. Capturing the id instead of the views makes that
                             // possible.
                             for (const Ptr<HUDBase>& view : manager.GetHUDBaseBySpriteID(spriteID)) {
                               if (view->Kind() == HUDType::Redundancy) view->Refresh(view->Model());
                             }
                           }};
  manager.DispatchHUDMSG(show, model);
}

// Gauges and marks.

void HUDHandlers::GoldRedundancyFunc(int spriteID, int count) {
  if (const Ptr<HUDModel> model = SpriteModel(spriteID, HUDType::Redundancy)) {
    model->progressArgs.currentNum = count;
    manager.DispatchHUDMSG(true, model);
  }
}

void HUDHandlers::ReloadFunc(int spriteID, ProgressArgs args) {
  if (const Ptr<HUDModel> model = SpriteModel(spriteID, HUDType::Reload)) {
    // Of the record only the progress is taken over; the model's other progress fields keep their
    // values.
    model->progressArgs.progress = args.progress;
    manager.DispatchHUDMSG(true, model);
  }
}

void HUDHandlers::TimeDropFunc(int spriteID, ProgressArgs args) {
  if (const Ptr<HUDModel> model = SpriteModel(spriteID, HUDType::TimeDrop)) {
    model->progressArgs.currentNum = args.currentNum;
    model->progressArgs.totalNum = args.totalNum;
    model->progressArgs.progress = args.progress;
    manager.DispatchHUDMSG(true, model);
  }
}

void HUDHandlers::ThunderCountdownFunc(int spriteID, float remaindTime, float totleTime) {
  if (const Ptr<HUDModel> model = SpriteModel(spriteID, HUDType::Countdown_Thunder)) {
    // The gauge takes the share of time left: 3 seconds of 12 give 0.25, and the value falls from
    // 1 towards 0. The total has to be above zero for the quotient to be a share.
    model->progressArgs.progress = remaindTime / totleTime;
    manager.DispatchHUDMSG(true, model);
  }
}

void HUDHandlers::CountDown2Func(int spriteId, ProgressArgs progress, std::string name) {
  if (const Ptr<HUDModel> model = SpriteModel(spriteId, HUDType::CountDown2)) {
    model->progressArgs = progress;
    // Only the key is stored here; unlike in PureTextFunc, the text is not looked up.
    model->descKey = name;
    manager.DispatchHUDMSG(true, model);
  }
}

void HUDHandlers::StarLevel(int spriteID, int t1, float t2, int index, float scale) {
  if (const Ptr<HUDModel> model = SpriteModel(spriteID, HUDType::Star_Fill)) {
    // The numbered slots have no fixed meaning and depend on the widget's kind: int_1 is a count
    // for ClickDropPupupConfirm, an article's class for GuidanceArrow and a row's id for a cloud.
    // Moving a value to another slot changes what the widget of that kind receives.
    model->int_1 = t1;
    model->float_1 = t2;
    model->int_2 = index;
    model->float_2 = scale;
    manager.DispatchHUDMSG(true, model);
  }
}

void HUDHandlers::ClickDropPupopConfirm(int spriteID, int64_t itemType, int count) {
  if (const Ptr<HUDModel> model = SpriteModel(spriteID, HUDType::ClickDropPupupConfirm)) {
    model->long_1 = itemType;
    model->int_1 = count;
    model->spriteID = spriteID;
    manager.DispatchHUDMSG(true, model);
  }
}

void HUDHandlers::HintArrowFunc(int spriteID, bool show, std::string iconName) {
  if (NothingToHide(show, spriteID, HUDType::HintArrow)) return;
  if (const Ptr<HUDModel> model = SpriteModel(spriteID, HUDType::HintArrow)) {
    model->bool_1 = show;
    model->iconName = iconName;
    manager.DispatchHUDMSG(show, model);
  }
}

void HUDHandlers::SpineActFunc(int spriteID, bool isShow, std::string image, std::string actName) {
  if (NothingToHide(isShow, spriteID, HUDType::SpineAct)) return;
  if (const Ptr<HUDModel> model = SpriteModel(spriteID, HUDType::SpineAct)) {
    model->string_1 = image;
    model->string_2 = actName;
    manager.DispatchHUDMSG(isShow, model);
  }
}

void HUDHandlers::HudWithSpriteId(HUDType hudType, int spriteId, bool isShow, Action<> callBack) {
  if (NothingToHide(isShow, spriteId, hudType)) return;
  // Unlike the handlers that use SpriteModel, this one goes on when the sprite is not found. The
  // widget can then still be told by the id, which is why both are stored.
  const Ptr<HUDModel> model = manager.GetHUDModel(spriteId, hudType);
  model->sprite = FindSprite(spriteId);
  model->spriteID = spriteId;
  model->callback_1 = callBack;
  manager.DispatchHUDMSG(isShow, model);
}

// Cells and fixed positions.

void HUDHandlers::ClickMapFunc(Cell coord, const CellProxy* cellModel) {
  if (!cellModel) return;
  if (cellModel->IsInfected()) {
    // A tap on an infected cell goes back through the bus to TreatFunc with a cure of 0, so the
    // gauge appears without an increase. The test stands before the one for Serious, so an
    // infected cell never gets the tip.
    Notify(MSG_HUD_NOTIFYHUD_TREAT, coord, 0);
    return;
  }
  if (cellModel->State() != CellState::Serious) return;
  const Ptr<HUDViewBase> existing = manager.GetHUDAtCell(coord);
  // A tip already standing at the cell lends its model, and the show is repeated with it. A widget
  // of another kind there is not reused, since its model is filled for another purpose.
  Ptr<HUDModel> model = existing && existing->Kind() == HUDType::SeriousCellTips ? existing->HudModel() : nullptr;
  if (!model) {
    model = Make<HUDModel>(HUDType::SeriousCellTips);
    model->coord = coord;
    model->hideCountdown = HUDModelBase::COMMON_HIDE_TIME_PURETEXT;
    // This is a localization key and has to match the table character for character, so it must
    // not be translated or tidied here.
    model->descKey = "超级死地内容";
    model->desc = Localization::GetInstance().Format(model->descKey);
  }
  manager.DispatchHUDMSG(true, model);
}

void HUDHandlers::UnlockPlotFunc(std::vector<int>) {}

void HUDHandlers::TreatFunc(Cell coord, int cureValue) {
  // The cell supplies the gauge's start and total, so without an open map or a cell at this
  // position there is nothing to show.
  const CellProxy* cell = FindCell(manager, coord);
  if (!cell) return;
  const Ptr<HUDViewBase> existing = manager.GetHUDAtCell(coord);
  Ptr<HUDModel> model = existing && existing->Kind() == HUDType::Treating ? existing->HudModel() : nullptr;
  if (model) {
    // The increase is replaced, not summed: a cure of 5 followed by one of 3 leaves 3 in the
    // model.
    model->progressArgs.increaseNum = cureValue;
  } else {
    model = Make<HUDModel>(HUDType::Treating);
    model->hideCountdown = HUDModelBase::COMMON_HIDE_TIME_PURETEXT;
    model->progressArgs.increaseNum = cureValue;
    model->coord = coord;
    // Only a new gauge takes its start from the cell. One already standing keeps the currentNum in
    // its model, so a further cure does not send it back to the beginning.
    model->progressArgs.currentNum = cell->initialCureOfShow;
  }
  // Read from the cell at each message, for a new gauge and a standing one alike.
  model->progressArgs.totalNum = cell->TotalCure();
  manager.DispatchHUDMSG(true, model);
}

void HUDHandlers::PolluteFunc(Cell coord, float progress) {
  const Ptr<HUDViewBase> existing = manager.GetHUDAtCell(coord);
  Ptr<HUDModel> model = existing && existing->Kind() == HUDType::Pollute ? existing->HudModel() : nullptr;
  if (!model) {
    model = Make<HUDModel>(HUDType::Pollute);
    model->coord = coord;
  }
  model->progressArgs.progress = progress;
  // The gauge is shown from 0 up to but not including 1. A progress of 0 or 0.99 shows it, while 1
  // or a negative value hides it.
  manager.DispatchHUDMSG(progress >= 0 && progress < 1, model);
}

void HUDHandlers::PolluteBreakFunc(Cell coord) {
  const Ptr<HUDViewBase> existing = manager.GetHUDAtCell(coord);
  // The kind is tested because the widget at this cell may be another one, such as a Treating
  // gauge, which must stay.
  if (existing && existing->Kind() == HUDType::Pollute) manager.DispatchHUDMSG(false, existing->HudModel());
}

void HUDHandlers::TextSign(std::string key, Vec3 pos) {
  // A sign follows neither a sprite nor a cell, so its view is made here and handed to the
  // dispatcher along with the model.
  const Ptr<HUDBase> view = HUDKind::MakeView(HUDType::TextSign);
  if (!view) return;
  const auto model = Make<HUDModel>(HUDType::TextSign);
  model->descKey = key;
  model->pos = pos;
  // Each sign is used once: when it has hidden it goes, rather than staying listed at its position.
  const Ref<HUDBase> sign = view;
  // The view holds the model and the model holds this callback. Capturing the Ptr would close that
  // ring and keep the sign alive, so the Ref is captured, and Lock tells whether the sign still
  // exists.
  model->OnHideCallback = {this, [this, sign] {
                             if (const Ptr<HUDBase> done = sign.Lock()) manager.DestroyAnchorPointHUDView(*done);
                           }};
  view->SetModel(model);
  manager.DispatchHUDMSG(true, model, view);
}

void HUDHandlers::CloudShow(bool show, CloudShowTableData tableData) {
  // The view belongs to the cloud's id and brings its own model, which is refilled in place from
  // the table row for a hide as well as a show.
  const Ptr<HUDBase> view = manager.GetCloudShowView(tableData.id);
  if (!view) return;
  const Ptr<HUDModel> model = view->Model().As<HUDModel>();
  if (!model) return;
  model->int_1 = tableData.id;
  model->string_1 = tableData.resource;
  model->vector2_1 = tableData.rectSize;
  model->pos = Vec3(tableData.position.x, tableData.position.y, 0);
  model->bool_1 = tableData.isFloatUpAndDown;
  model->vector2_2 = tableData.effectPosition;
  model->string_2 = tableData.effect;
  model->string_3 = tableData.unlockEffect;
  model->float_1 = tableData.effectZoom;
  model->bool_2 = tableData.isShowHeroicPyhsical;
  model->vector2_3 = tableData.heroicPhysicalPos;
  model->bool_3 = tableData.isShowHomePopulation;
  model->vector2_4 = tableData.homePopulationPos;
  using Show = CloudShowTableData::eShowConditionType;
  using Hide = CloudShowTableData::eHideConditionType;
  // The widget has one slot for the population it asks for, and the hide condition takes
  // precedence: a row that hides at 200 and shows at 100 stores 200. With neither condition on
  // population, the slot is left untouched.
  if (tableData.hideConditionType == Hide::MinPopulation) {
    model->int_2 = tableData.hideConditionArgs1;
  } else if (tableData.showConditionType == Show::MinPopulation) {
    model->int_2 = tableData.showConditionArg1;
  }
  manager.DispatchHUDMSG(show, model, view);
}

void HUDHandlers::BubbleBigInfoFunc(int spriteID, int, ArticleCostType costType, int, int countdown, int totleTime) {
  // The cast gives null for a sprite that is not an article as well as for a missing one, and both
  // end here.
  const Ptr<NormalArticle> article = FindSprite(spriteID).As<NormalArticle>();
  if (!article) return;
  const Ptr<HUDModel> model = manager.GetHUDModel(spriteID, HUDType::CountDown);
  model->spriteID = spriteID;
  model->sprite = article;
  model->hideCountdown = 1.1f;
  model->progressArgs.currentNum = countdown;
  model->progressArgs.totalNum = totleTime;
  model->progressArgs.userData_1 = std::to_string(static_cast<int>(costType));
  // Cleared first, so that an article without a big bubble or a known mount gets no offset left
  // over from an earlier message.
  model->pos = Vec3(0);
  // The timer sits on the bubble's top, which depends on the bubble's picture and the article's footprint.
  const std::string_view mount = HUDManager::GetHUDDefaultMount(HUDType::CountDown);
  const int bubbleBigId = article->ArticleData().bubbleBigId;
  if (!mount.empty() && bubbleBigId > 0 && DataCenter::spriteMountConfig) {
    const NormalArticleTableData& row = article->TableData();
    // The mounts are listed by picture name followed by footprint: a picture "bubble" on an
    // article 2 wide and 3 high is looked up as "bubble2x3". The format has to agree with the
    // names in the mount config.
    const std::string name = Format("{0}{1}", OrEmpty(TableDatas::GetData("table_bubble_big", bubbleBigId, "Image")),
                                    Format("{0}x{1}", row.SizeWidth, row.SizeHeight));
    model->pos = DataCenter::spriteMountConfig->TryGetSpriteMount(name, mount).value_or(Vec3(0));
  }
  manager.DispatchHUDMSG(true, model);
}

void HUDHandlers::IconMark_Renovation(bool show, int spriteId, int iconID, RenovationMarkType iconMarkType,
                                      Action<> clickCB) {
  const Ptr<HUDModel_Renovation> model =
      manager.GetHUDModel_Renovation(spriteId, HUDType::IconMarkFollowSprite_Renovation);
  if (!model) return;
  model->int_1 = iconID;
  // The mark's type travels as a plain number in a general slot, so the widget has to convert it
  // back to the enum.
  model->int_2 = static_cast<int>(iconMarkType);
  model->callback_1 = clickCB;
  manager.DispatchHUDMSG(show, model);
}

// Floating labels.

std::pair<Ptr<HUDModel>, Ptr<HUDBase>> HUDHandlers::TakeLabel(HUDType type) {
  Ptr<HUDBase> view = manager.TakeIdleLabel();
  Ptr<HUDModel> model = view ? view->Model().As<HUDModel>() : nullptr;
  // The model and the view are replaced together: a view whose model is missing or of another type
  // is given up, and the caller never gets a new model beside an old view.
  if (!model) {
    model = Make<HUDModel>();
    view = nullptr;
  }
  // An idle label may have served another kind before, so the kind is set on a reused model too.
  // The remaining fields are left to the caller.
  model->hudType = type;
  return {model, view};
}

void HUDHandlers::ScoreAddFunc(int num, int articleID, Cell coord, uint8_t changedWay) {
  // The tests come before TakeLabel, because a return after it would take an idle label out of the
  // pool without ever showing it. Plain points are not shown in activity levels.
  if (num < 1 || manager.LevelType() == GAME_LEVEL_TYPE_ACTIVITY) return;
  const auto [model, view] = TakeLabel(HUDType::IncreasePoints);
  model->scoreChangedWay = changedWay;
  model->spriteID = articleID;
  model->progressArgs.currentNum = num;
  model->pos = GlobalGrid::ConvertCellToWorld(coord);
  // The label stands at the cell's centre unless the points came in way 3 with an article given;
  // then it is raised to the article's mount.
  if (articleID != -1 && changedWay == 3) model->pos += ArticleMountOffset(articleID, HUDType::IncreasePoints);
  manager.EnqueueData(coord, model, view);
}

void HUDHandlers::ActivityScoreAddFunc(int activityID, int num, Cell coord, Vec3) {
  if (num < 1) return;
  const auto [model, view] = TakeLabel(HUDType::IncreaseActivityScore);
  // The way is fixed at 4 for activity points, and the activity's id travels as decimal text in
  // the progress record.
  model->scoreChangedWay = 4;
  model->progressArgs.userData_1 = std::to_string(activityID);
  model->progressArgs.currentNum = num;
  model->pos = GlobalGrid::ConvertCellToWorld(coord);
  manager.EnqueueData(coord, model, view);
}

void HUDHandlers::PopulationAddFunc(int num, Vec3 pos) {
  // Population labels appear in the homeland alone. The message brings the position itself, so no
  // cell is converted and the label is dispatched directly instead of being queued by cell.
  if (num <= 0 || manager.LevelType() != GAME_LEVEL_TYPE_HOMELAND) return;
  const auto [model, view] = TakeLabel(HUDType::IncreasePopulation);
  model->progressArgs.currentNum = num;
  model->pos = pos;
  manager.DispatchHUDMSG(true, model, view);
}

void HUDHandlers::OtherValueAddFunc(int64_t type, int num, int articleID, Cell coord) {
  if (num < 1) return;
  const auto [model, view] = TakeLabel(HUDType::IncreaseOtherValue);
  model->long_1 = type;
  model->progressArgs.currentNum = num;
  model->pos = GlobalGrid::ConvertCellToWorld(coord);
  // Any article id from 1 up raises the label to the article's mount; 0 or a negative id leaves it
  // at the cell's centre.
  if (articleID >= 1) model->pos += ArticleMountOffset(articleID, HUDType::IncreaseOtherValue);
  manager.EnqueueData(coord, model, view);
}

void HUDHandlers::ReduceBuilding_FellingTime(int num, int spriteId) {
  if (num < 1) return;
  const auto [model, view] = TakeLabel(HUDType::ReduceBuilding_FellingTime);
  model->progressArgs.currentNum = num;
  // The label receives the sprite's position at this moment and not the sprite, so it does not
  // follow the sprite afterwards.
  if (const Ptr<BaseSprite> sprite = FindSprite(spriteId)) model->pos = sprite->TransformPos();
  manager.DispatchHUDMSG(true, model, view);
}

}  // namespace fern
