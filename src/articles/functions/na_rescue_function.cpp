/*
 * Plays out a rescue between two kinds of article that are linked only by a message. The captor
 * takes its key from the map, waits for the player to start the rescue, then lets two timers run
 * out in OnUpdate: one hides it, the other sends MSG_RESCUE with its table id. A captive whose row
 * names that id marks itself freed, shows itself and opens its story. Progress is kept in
 * ArticleData, while the timers and the once-only flags are plain members that start afresh with
 * each new object.
 */
#include "articles/functions/na_rescue_function.h"

#include <algorithm>

#include "activitylevel/messages.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/messages.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "core/effects/effect_manager.h"
#include "core/game_server.h"
#include "hud/core/hud_type.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "persistence/player.h"
#include "persistence/player/statistic_proxy.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/popups/ui_dialog_box_model.h"

namespace fern {

// NARescueFunction: the captor.

void NARescueFunction::Init(ISprite& sprite) {
  _normalArticle = &Require(dynamic_cast<NormalArticle*>(&sprite));
  _normalArticle->GetBTBase()->UpdateParameter(BTConstant::Rescue, true);
  subscriptions.Add(MSG_RESCUE_SPRITE_LIVING, {this, &NARescueFunction::OnSpriteLiving});
  _normalArticle->DoAnimation(ECharacterAnimations::Pollute);
}

// The row is read on first use and the id kept. An id below 0 does not count as kept, so a row
// without one is read again on each call.
int NARescueFunction::RescueUnlockId() const {
  if (_unlockId < 0 && _normalArticle) {
    _unlockId = TableRow("table_article", _normalArticle->TableID()).Int("UnlockID", -1);
  }
  return _unlockId;
}

void NARescueFunction::OnUpdate(float dt) {
  if (!_start) {
    _start = true;
    ReceiveKey();
  }
  if (!_showHud) {
    _showHud = true;
    Notify(MSG_HUD_WITH_SPRITEID, HUDType::ArticleRescue, _normalArticle->SpriteID(), true,
           Action<>(this, &NARescueFunction::RescueHudClick));
  }
  // Both timers run down on every tick, and Rescue sets them anew. On a new object whose saved
  // click is already set they count from the header's 3 and 1 seconds instead, so MSG_RESCUE then
  // goes out before the captor is hidden.
  _playAnimationTime -= dt;
  _playEffectTime -= dt;
  NormalArticleData& data = _normalArticle->ArticleData();
  if (data.rescueClick) {
    if (!_isPlayAnimation && _playAnimationTime <= 0) {
      _isPlayAnimation = true;
      EffectManager::GetInstance().AddToWorld("ef_syyc_01", _normalArticle->TransformPos());
      _normalArticle->Stealth();
    }
    if (!_isPlayEffect && _playEffectTime <= 0) {
      _isPlayEffect = true;
      _normalArticle->GetBTBase()->UpdateParameter(BTConstant::IsRegisterDead, true);
      Notify(MSG_RESCUE, _normalArticle->TableID());
    }
  }
  // The flag is not lowered again, so this runs on each later tick; once the key has been taken,
  // ReceiveKey returns at its first check.
  if (_addValidSprite) ReceiveKey();
}

// Only raises a flag, so that the key is taken in an update and not inside the message. Arrivals
// before the first update can be ignored, because that update looks for the key itself.
void NARescueFunction::OnSpriteLiving(int, int tableId) {
  if (_start && tableId == RescueUnlockId()) _addValidSprite = true;
}

void NARescueFunction::ReceiveKey() {
  NormalArticleData& data = _normalArticle->ArticleData();
  // With nothing used and two keys on the map, need is 1 and count is 1, so one key is taken; from
  // then on need is 0.
  const int need = std::max(_needKeyCount - data.rescueUseCount, 0);
  if (need == 0) return;
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  const int count = std::min(need, sprites ? sprites->GetCount(RescueUnlockId()) : 0);
  if (count == 0) return;
  // Must come before Arrow, which does nothing while the use count is below 1.
  data.rescueUseCount += count;
  Arrow();
  Notify(MSG_SPINE_CONVERSION_ARTICLE, _normalArticle->TableID(), 3, SpineConversionInput{{{RescueUnlockId(), count}}},
         SpineConversionOutput{});
  Notify(MSG_CAMERA_FOCUS_SPRITE, _normalArticle->SpriteID(), true, false);
  Notify(MSG_RESCUE_RECEIVE_KEY, _normalArticle->SpriteID());
}

// The guide points at a captor once for each kind of captor, for good.
void NARescueFunction::Arrow() {
  if (_normalArticle->ArticleData().rescueUseCount < 1) return;
  const auto& player = GameServer::GetInstance().player;
  if (!player || !player->statistics) return;
  auto& shown = player->statistics->data->rescueDic;
  if (shown.Contains(_normalArticle->TableID())) return;
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::RESCUE_ITEM, _normalArticle->TableID(), _normalArticle->SpriteID());
  shown.Set(_normalArticle->TableID(), 1);
}

void NARescueFunction::Rescue() {
  NormalArticleData& data = _normalArticle->ArticleData();
  if (data.rescueUseCount < 1) return;
  data.rescueClick = true;
  _normalArticle->DoAnimation(ECharacterAnimations::Birth);
  const float length = _normalArticle->GetAnimationDuration(ECharacterAnimations::Birth);
  _playAnimationTime = length;
  // With a release animation of 2 seconds the captor is hidden after about 2 seconds and the
  // captives are told after about 3.
  _playEffectTime = length + 1;
}

// NABeRescueFunction: the captive.

void NABeRescueFunction::Init(ISprite& sprite) {
  _normalArticle = &Require(dynamic_cast<NormalArticle*>(&sprite));
  _normalArticle->GetBTBase()->UpdateParameter(BTConstant::BeRescue, true);
  _showId = TableRow("table_article", _normalArticle->TableID()).Int("ShowID", -1);
  subscriptions.Add(MSG_RESCUE, {this, &NABeRescueFunction::BeRescue});
  Check();
}

void NABeRescueFunction::OnUpdate(float) {
  // Init may run before the article has its graphic, and Check then does nothing. This repeats it
  // once, on the first tick that finds a graphic.
  if (_callCheck || !_normalArticle->Graphic()) return;
  _callCheck = true;
  Check();
}

void NABeRescueFunction::Check() {
  if (!_normalArticle->Graphic()) return;
  if (!_normalArticle->ArticleData().beRescue) {
    _normalArticle->Stealth();
    return;
  }
  _normalArticle->Show();
  _normalArticle->DoAnimation(ECharacterAnimations::Gather);
}

void NABeRescueFunction::BeRescue(int tableId) {
  // The match is by table id and not by sprite, so one captor frees each listening captive whose
  // row names its kind.
  if (tableId != _showId) return;
  // Set before Check, which would otherwise hide the captive again. If there is no graphic yet,
  // the flag alone lets the later check show it.
  _normalArticle->ArticleData().beRescue = true;
  Check();
  Notify(MSG_CAMERA_FOCUS_SPRITE, _normalArticle->SpriteID(), true, false);
  EffectManager::GetInstance().AddToWorld("ef_syyc_02", _normalArticle->TransformPos());
  const std::string story = BaseConfig(_normalArticle->TableID()).Text("Parameter1");
  UIManager::GetInstance().Open(UIDefine::UIDialogBoxView, Make<UIDialogBoxModel>(story, true));
}

}  // namespace fern
