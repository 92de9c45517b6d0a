/*
 * Turns messages about sprites into widgets over them. The constructor ties each message to a
 * method, and a typical method gets the model for a sprite and widget type, fills in its fields
 * and hands it to Request with a flag to show or hide. Methods that only remove or hide widgets go
 * straight to the manager. Between messages the class itself remembers just the sprite under the
 * drag preview, which OperatorPreviewFunc sets and clears and ReleaseChooseSprite reads.
 */
#include "hud/handlers/hud_sprite_handlers.h"

#include "articles/messages.h"
#include "base/format.h"
#include "config/data_center.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "hud/widgets/hud_guidance_arrow.h"
#include "level/messages.h"
#include "map/borders/messages.h"
#include "map/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "sprites/graphics/sprite_mount_config.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using CostType = NormalArticleTableData::CostType;
using ArrowStyle = HUDGuidanceArrow::eGuidanceArrowStyleType;

// Sent to OperatorPreviewFunc in place of a function when there is nothing to preview, which ends
// the preview in progress.
constexpr int64_t kNoOperation = -1;
// Slightly longer than the gap between reports, so each report renews the countdown before it runs
// out. With exactly one second the bubble's widget could blink between two reports; once the
// reports stop, it goes by itself.
constexpr float kBubbleReportSeconds = 1.1f;  // a big bubble reports once a second

// Returns a list of the caller's own, so a loop over it is not disturbed if sprites come or go
// meanwhile. Without a sprite proxy the list is empty and the loops do nothing.
std::vector<Ptr<BaseSprite>> AllSprites() {
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetAllSprites() : std::vector<Ptr<BaseSprite>>();
}

// Picks the widget type from what the article undergoes (passive) and what the creature does
// (active). The first match wins, so the order is a ranking: an article being built whose creature
// collects gives Collecting, not Building. None means that this work has no widget.
HUDType WorkKind(int64_t passive, int64_t active) {
  using namespace GameConstants;
  if (active == CHARACTER_FUNCTION_COLLECT) return HUDType::Collecting;
  if (passive == ARTICLE_FUNCTION_SLEEP) return HUDType::Sleeping;
  if (passive == ARTICLE_FUNCTION_BEATTACK) return HUDType::RemainingLife;
  if (passive == ARTICLE_FUNCTION_BUILD) return HUDType::Building;
  if (active == MONSTER_FUNCTION_STEAL) return HUDType::Steal;
  // An altar shares the type of an article under attack, and with it the countdown that
  // RefreshAIHUDFunc sets.
  if (passive == ARTICLE_FUNCTION_ALTAR) return HUDType::RemainingLife;
  if (active == HERO1 || active == HERO2) return HUDType::Hero;
  return HUDType::None;
}

// Functions without a picture of their own give NONE; OperatorPreviewFunc still shows the preview
// and the border for them.
PreOperateType OperationOf(int64_t function) {
  switch (function) {
    case GameConstants::ARTICLE_FUNCTION_BEATTACK: return PreOperateType::ATTACK;
    case GameConstants::ARTICLE_FUNCTION_BUILD: return PreOperateType::BUILD;
    case GameConstants::ARTICLE_FUNCTION_COLLECT: return PreOperateType::COLLECT;
    default: return PreOperateType::NONE;
  }
}

// The first match wins here too: an article that has both the lop function and the build function
// gets the shovel, not the hammer.
ArrowStyle ArrowStyleOf(const Ref<NormalArticle>& article) {
  // Null stands for a sprite that is missing or is no normal article; it gets the plain arrow.
  if (!article) return ArrowStyle::Arrow;
  if (article->HasFunction(GameConstants::ARTICLE_FUNCTION_LOP)) return ArrowStyle::Shovel;
  if (article->IsType(GameConstants::SPRITE_ARTICLE_TREASURE)) return ArrowStyle::Hand;
  if (article->HasFunction(GameConstants::ARTICLE_FUNCTION_BUILD_NO_BIND)) return ArrowStyle::Hammer;
  if (article->HasFunction(GameConstants::ARTICLE_FUNCTION_BE_INLAY)) return ArrowStyle::InlayTips;
  return ArrowStyle::Arrow;
}

// The top of the big bubble round an article, whose picture depends on the article's size.
Vec3 BubbleTop(const NormalArticle& article) {
  const int bubbleId = article.Data()->bubbleBigId;
  // An article without a big bubble has no row to look up, so the zero vector is returned before
  // the table is read.
  if (bubbleId <= 0) return Vec3(0);
  const std::string image = TableRow("table_bubble_big", bubbleId).Text("Image");
  // The mount is looked up by image name and size together: an article of 2 by 3 cells asks for
  // the image name followed by 2x3. A new article size therefore needs a mount entry under that
  // name.
  return DataCenter::spriteMountConfig->GetSpriteMount(Format("{0}{1}x{2}", image, article.Size().x, article.Size().y),
                                                       HUDManager::GetHUDDefaultMount(HUDType::CountDown));
}

}  // namespace

// Each method must take the arguments that its message carries, so a signature changes together
// with its message. The two messages about a dead sprite share one method.
HUDSpriteHandlers::HUDSpriteHandlers(HUDManager& owner) : HUDHandlers(owner) {
  subscriptions.Add(MSG_HUD_NOTIFYHUD_SPRITE_DEAD, {this, &HUDSpriteHandlers::SpriteDeadFunc});
  subscriptions.Add(MSG_HUD_RENOVATION_SPRITE_DEAD, {this, &HUDSpriteHandlers::SpriteDeadFunc});
  subscriptions.Add(MSG_HUD_RENOVATION_SPRITE_SHOW_OR_HIDE, {this, &HUDSpriteHandlers::OnRenovationSpriteDisplay});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_ALL_HIDE_ON_SPRITE, {this, &HUDSpriteHandlers::OnAllHideOnSprite});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_ALL_SHOW_ON_SPRITE, {this, &HUDSpriteHandlers::OnAllShowOnSprite});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_ALL_HIDE, {this, &HUDSpriteHandlers::OnAllHide});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_ALL_SHOW, {this, &HUDSpriteHandlers::OnAllShow});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_REFRESH, {this, &HUDSpriteHandlers::RefreshAIHUDFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_HIDE, {this, &HUDSpriteHandlers::HideAIHUDFunc});
  subscriptions.Add(MSG_DRAG_BEHIND_FUNCTION, {this, &HUDSpriteHandlers::OperatorPreviewFunc});
  subscriptions.Add(MSG_GAME_CHOOSESPRITE_RELEASE, {this, &HUDSpriteHandlers::ReleaseChooseSprite});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_ENABLE_UPGRADE, {this, &HUDSpriteHandlers::EnableUpGradeFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_SHOW_ARROW, {this, &HUDSpriteHandlers::EnableClickFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_HINT_ARROW, {this, &HUDSpriteHandlers::HintArrowFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_SPINE_ACT, {this, &HUDSpriteHandlers::SpineActFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_CLICK_DROP_POPUP_CONFIRM, {this, &HUDSpriteHandlers::ClickDropPupopConfirm});
  subscriptions.Add(MSG_HUD_WITH_SPRITEID, {this, &HUDSpriteHandlers::HudWithSpriteId});
  subscriptions.Add(MSG_TIPS, {this, &HUDSpriteHandlers::PureTextFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_ICON_MARK_RENOVATION, {this, &HUDSpriteHandlers::IconMark_Renovation});
  subscriptions.Add(MSG_HUD_NOTIFY_CURRENCY_REDUNDANCY, {this, &HUDSpriteHandlers::GoldRedundancyFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_RELOAD, {this, &HUDSpriteHandlers::ReloadFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_TIME_DROP, {this, &HUDSpriteHandlers::TimeDropFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_COUNTDOWN_THUNDER, {this, &HUDSpriteHandlers::ThunderCountdownFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_COUNTDOWN2, {this, &HUDSpriteHandlers::CountDown2Func});
  subscriptions.Add(MSG_HUD_STAR_LEVEL, {this, &HUDSpriteHandlers::StarLevel});
  subscriptions.Add(MSG_BUBBLE_BIG_INFO, {this, &HUDSpriteHandlers::BubbleBigInfoFunc});
}

void HUDSpriteHandlers::SpriteDeadFunc(int spriteID) {
  manager.DestroyHUDView(spriteID);
}

void HUDSpriteHandlers::OnRenovationSpriteDisplay(int spriteID, bool show) {
  // The flag means show, in spite of the manager's method name: true brings the widgets back and
  // false hides them, as the two methods below pass it.
  manager.TemporarilyHideAllActiveHUDs(show, spriteID);
}

void HUDSpriteHandlers::OnAllHideOnSprite(int spriteID) {
  manager.TemporarilyHideAllActiveHUDs(false, spriteID);
}

void HUDSpriteHandlers::OnAllShowOnSprite(int spriteID) {
  manager.TemporarilyHideAllActiveHUDs(true, spriteID);
}

void HUDSpriteHandlers::OnAllHide() {
  // Reaches the sprites that exist at this moment; one created afterwards is not covered by this
  // call.
  for (const auto& sprite : AllSprites()) OnAllHideOnSprite(sprite->SpriteID());
}

void HUDSpriteHandlers::OnAllShow() {
  for (const auto& sprite : AllSprites()) OnAllShowOnSprite(sprite->SpriteID());
}

// Shows or updates the widget for one piece of work between a creature and an article. WorkKind
// chooses the type, and the type then decides which of the two sprites carries the widget and
// whether it has a time limit.
void HUDSpriteHandlers::RefreshAIHUDFunc(int passiveID, int64_t passiveFunctionType, int activeID, int64_t activeFunctionType, const ProgressArgs& progressArgs, const Action<std::string>& callback) {
  const HUDType type = WorkKind(passiveFunctionType, activeFunctionType);
  if (type == HUDType::None) return;
  // The collecting widget hangs on the creature, so one of that type on the article is hidden
  // first.
  if (type == HUDType::Collecting) manager.HideHUDView(passiveID, type);

  // With article 12 and creature 40, collecting and hero work use the model of 40, while building,
  // sleeping, attack, altar and stealing use that of 12.
  const auto model = ModelFor(type == HUDType::Collecting || type == HUDType::Hero ? activeID : passiveID, type);
  model->progressArgs = progressArgs;
  model->callback = callback;
  // These types, and stealing with its own time, hide after a countdown that every refresh sets
  // again. For the rest the countdown is left as the model has it.
  if (type == HUDType::RemainingLife) model->hideCountdown = HUDModel::COMMON_HIDE_TIME;
  if (type == HUDType::Steal) model->hideCountdown = HUDModel::COMMON_HIDE_TIME_FLASH;
  if (type == HUDType::Hero) {
    model->costType = static_cast<int64_t>(CostType::Diamond);
    model->costValue = progressArgs.price;
    // Must follow the copy of progressArgs above, which would overwrite it. Both hero functions
    // share one widget type, and this text is what still tells them apart.
    model->progressArgs.userData_3 = std::to_string(activeFunctionType);
  }
  Request(true, model);
}

void HUDSpriteHandlers::HideAIHUDFunc(int passiveSpriteID, int64_t /*passiveFunctionType*/, int activeID, int64_t activeFunctionType) {
  const Ptr<BaseSprite> passive = GetSprite(passiveSpriteID);
  // For stealing, the widget is hidden by the cell where the article stands, which needs the
  // sprite itself; if the sprite is gone, its id is used as for other work.
  if (passive && activeFunctionType == GameConstants::MONSTER_FUNCTION_STEAL) {
    manager.HideHUDView(passive->Coordinate());
  } else {
    manager.HideHUDView(passiveSpriteID, HUDType::None);
  }
  // The creature is handled as well, since collecting and hero widgets hang on it and not on the
  // article.
  manager.HideHUDView(activeID, HUDType::None);
}

// Follows a drag from article to article, so that one preview stands at a time. Going from sprite
// 7 to sprite 9 takes the border and preview off 7, shows them on 9 and remembers 9; -1 means that
// none is remembered.
void HUDSpriteHandlers::OperatorPreviewFunc(int behindSpriteId, int64_t type) {
  if (previewedSpriteID != -1 && previewedSpriteID != behindSpriteId) {
    Notify(MSG_BOTTOM_REMOVE_BORDER, previewedSpriteID);
    manager.HideHUDView(previewedSpriteID, HUDType::OperationPreview);
  }
  // The exchange hands over the old id and resets the field in one step; resetting it first would
  // lose the id that the hide needs.
  if (type == kNoOperation) return manager.HideHUDView(std::exchange(previewedSpriteID, -1), HUDType::OperationPreview);
  const Ptr<BaseSprite> sprite = GetSprite(behindSpriteId);
  if (!sprite) return;

  // This model is made here and not fetched with ModelFor, so its sprite has to be set by hand.
  const auto model = Make<HUDModel>(HUDType::OperationPreview);
  model->sprite = sprite;
  model->hideCountdown = HUDModel::COMMON_HIDE_TIME_FLASH;
  model->preOperateType = OperationOf(type);
  Request(true, model);
  // Remembered only once the sprite was found and the preview requested, so an id without a sprite
  // is never stored.
  previewedSpriteID = behindSpriteId;
  Notify(MSG_BOTTOM_ADD_BORDER, behindSpriteId, BorderFunctionEnum::AIPreview, false, true, false, false);
}

void HUDSpriteHandlers::ReleaseChooseSprite() {
  // Takes off the border alone. The preview widget runs out by the short countdown it was given,
  // and the id stays remembered for the next call of OperatorPreviewFunc.
  if (previewedSpriteID != -1) Notify(MSG_BOTTOM_REMOVE_BORDER, previewedSpriteID);
}

void HUDSpriteHandlers::EnableUpGradeFunc(int spriteID, NormalArticleTableData::CostType costType, int costValue, const Action<std::string>& callback) {
  // Works as a toggle: a second message for the same sprite closes the offer, and the new cost and
  // callback are not used.
  if (IsShowing(spriteID, HUDType::UpGrade)) return manager.HideHUDView(spriteID, HUDType::UpGrade);
  const auto model = ModelFor(spriteID, HUDType::UpGrade);
  model->costType = static_cast<int64_t>(costType);
  model->costValue = costValue;
  model->callback = callback;
  Request(true, model);
}

void HUDSpriteHandlers::EnableClickFunc(int spriteID, bool show, float hideCountdown, float hoverTime, float loopTimeSpace, const std::string& /*iconName*/) {
  const auto model = ModelFor(spriteID, HUDType::GuidanceArrow);
  model->bool_1 = show;
  // Read when the message comes, so the arrow knows whether another widget already holds the place
  // at the sprite's top.
  model->bool_2 = manager.IsTopMountTaken(spriteID);
  // The cast gives null for anything but a normal article, which ArrowStyleOf accepts. The style
  // travels as an int in one of the model's general fields, so the widget has to read it back as
  // the same enum.
  model->int_1 = static_cast<int>(ArrowStyleOf(model->sprite.As<NormalArticle>()));
  model->float_1 = hoverTime;
  model->float_2 = loopTimeSpace;
  model->hideCountdown = hideCountdown;
  Request(show, model);
}

void HUDSpriteHandlers::HintArrowFunc(int spriteID, bool show, const std::string& iconName) {
  const auto model = ModelFor(spriteID, HUDType::HintArrow);
  model->bool_1 = show;
  model->iconName = iconName;
  Request(show, model);
}

void HUDSpriteHandlers::SpineActFunc(int spriteID, bool isShow, const std::string& image, const std::string& actName) {
  const auto model = ModelFor(spriteID, HUDType::SpineAct);
  model->string_1 = image;
  model->string_2 = actName;
  Request(isShow, model);
}

void HUDSpriteHandlers::ClickDropPupopConfirm(int spriteID, int64_t itemType, int count) {
  const auto model = ModelFor(spriteID, HUDType::ClickDropPupupConfirm);
  model->long_1 = itemType;
  model->int_1 = count;
  Request(true, model);
}

// Serves widget types that need nothing but a callback; the message itself names the type.
void HUDSpriteHandlers::HudWithSpriteId(HUDType hudType, int spriteId, bool isShow, const Action<>& callBack) {
  const auto model = ModelFor(spriteId, hudType);
  model->callback_1 = callBack;
  Request(isShow, model);
}

void HUDSpriteHandlers::PureTextFunc(int spriteID, bool show, const std::string& tipKey, float hoverTime) {
  Ptr<HUDModelBase> model;
  // The renovation scene has its own models and its own text bubble, so the variable is of the
  // base type that both kinds share. The default time and the callback on hiding belong to the
  // other scenes only.
  if (manager.CurrentScene() == HUDManager::SceneType::RenovationScene) {
    model = manager.GetHUDModel_Renovation(spriteID, HUDType::DialogText_Renovation);
  } else {
    model = ModelFor(spriteID, HUDType::PureText);
    model->hideCountdown = HUDModel::COMMON_HIDE_TIME_PURETEXT;
    // The bubble has hidden the sprite's other widgets.
    model->OnHideCallback = {this, [this, spriteID] { manager.ShowHUDView(spriteID, HUDType::Redundancy); }};
  }
  model->descKey = tipKey;
  model->desc = Localize(tipKey);
  // Only a positive time replaces the countdown: 3 gives three seconds, while 0 keeps the default
  // set above or, in the renovation scene, what the model holds.
  if (hoverTime > 0) model->hideCountdown = hoverTime;
  Request(show, model);
}

void HUDSpriteHandlers::IconMark_Renovation(bool show, int spriteId, int iconID, RenovationMarkType iconMarkType, const Action<>& clickCB) {
  const auto model = manager.GetHUDModel_Renovation(spriteId, HUDType::IconMarkFollowSprite_Renovation);
  model->int_1 = iconID;
  model->int_2 = static_cast<int>(iconMarkType);
  model->callback_1 = clickCB;
  Request(show, model);
}

void HUDSpriteHandlers::GoldRedundancyFunc(int spriteID, int count) {
  const auto model = ModelFor(spriteID, HUDType::Redundancy);
  // This is the widget that PureTextFunc shows again once its text bubble hides.
  model->progressArgs.currentNum = count;
  Request(true, model);
}

void HUDSpriteHandlers::ReloadFunc(int spriteID, const ProgressArgs& args) {
  const auto model = ModelFor(spriteID, HUDType::Reload);
  model->progressArgs.progress = args.progress;
  Request(true, model);
}

void HUDSpriteHandlers::TimeDropFunc(int spriteID, const ProgressArgs& args) {
  const auto model = ModelFor(spriteID, HUDType::TimeDrop);
  // Copies three values and leaves the model's other progress fields as they were, unlike
  // CountDown2Func, which replaces the whole set.
  model->progressArgs.currentNum = args.currentNum;
  model->progressArgs.totalNum = args.totalNum;
  model->progressArgs.progress = args.progress;
  Request(true, model);
}

void HUDSpriteHandlers::ThunderCountdownFunc(int spriteID, float remaindTime, float totleTime) {
  const auto model = ModelFor(spriteID, HUDType::Countdown_Thunder);
  // The share of time left, falling towards 0: 3 seconds left of 12 give 0.25. A total of zero
  // gives 0 instead of a division by zero.
  model->progressArgs.progress = totleTime > 0 ? remaindTime / totleTime : 0;
  Request(true, model);
}

void HUDSpriteHandlers::CountDown2Func(int spriteId, const ProgressArgs& progress, const std::string& name) {
  const auto model = ModelFor(spriteId, HUDType::CountDown2);
  model->progressArgs = progress;
  // Stored as it comes, without the Localize step that PureTextFunc takes.
  model->descKey = name;
  Request(true, model);
}

void HUDSpriteHandlers::StarLevel(int spriteID, int stars, float fill, int index, float scale) {
  const auto model = ModelFor(spriteID, HUDType::Star_Fill);
  // The count goes in the first int and the index in the second; swapped, they would still
  // compile, so the order must match what the widget reads.
  model->int_1 = stars;
  model->float_1 = fill;
  model->int_2 = index;
  model->float_2 = scale;
  Request(true, model);
}

void HUDSpriteHandlers::BubbleBigInfoFunc(int spriteID, int /*articleID*/, NormalArticleTableData::CostType costType, int /*costValue*/, int countdown, int totleTime) {
  const auto article = GetSprite(spriteID).As<NormalArticle>();
  // Anything but a normal article is ignored, because BubbleTop needs the article's data and size.
  if (!article) return;
  const auto model = ModelFor(spriteID, HUDType::CountDown);
  model->hideCountdown = kBubbleReportSeconds;
  model->progressArgs.currentNum = countdown;
  model->progressArgs.totalNum = totleTime;
  // The cost type is sent as its number in text form, since it travels in a text field of the
  // progress values.
  model->progressArgs.userData_1 = std::to_string(static_cast<int>(costType));
  // Worked out again on each report, and the zero vector for an article without a big bubble.
  model->pos = BubbleTop(*article);
  Request(true, model);
}

}  // namespace fern
