/*
 * Drives three widgets: a captive's key request, a number in a bubble that widens with it, and a
 * preview showing one of three icons. For the request, Refresh turns the model's sprite id into an
 * article and the id of its key, and RequestData draws from those fields, again whenever a message
 * says that something may have changed. Its subscriptions begin in Init and end on hide or
 * destroy, and _start keeps messages from redrawing before the first update. The bubble sizes
 * itself in a routine one frame after its number is set.
 */
#include "hud/widgets/hud_rescue.h"

#include <algorithm>
#include "articles/functions/na_rescue_function.h"
#include "articles/messages.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "sprites/graphics/sprite_asset_loader_in_world.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"
#include "ui/messages.h"
#include "ui/motion/float_up_and_down.h"

namespace fern {
namespace {

constexpr Vec3 kKeyAt{0, -0.13651f, 0};
constexpr Vec2 kKeyBox{90, 90};
constexpr int kKeyOrder = 13;
constexpr float kNumberPadding = 0.2f;
constexpr float kLeastBubbleWidth = 0.5f;
constexpr float kPixelsPerUnit = platform::WorldText::kPixelsPerUnit;

}  // namespace

// HUDRescue: the captive.

void HUDRescue::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  _titleText = TryGet<platform::WorldText>("text_Title");
  _icon = TryGet<platform::SpriteRenderer>("Content/Item/sprite_Icon");
  _text_count = TryGet<platform::WorldText>("Content/Item/text_count");
  _start = false;
  RegisterEvent();
}

void HUDRescue::RegisterEvent() {
  // Clearing first keeps a second Init from leaving each handler subscribed twice.
  keyEvents.Clear();
  keyEvents.Add(MSG_RESCUE_RECEIVE_KEY, {this, &HUDRescue::OnReceiveKey});
  keyEvents.Add(MSG_SPRITE_REMOVE_FROM_SPRITE_PROXY, {this, &HUDRescue::SpriteRemoveFromSpriteProxy});
}

void HUDRescue::UnRegisterEvent() { keyEvents.Clear(); }

void HUDRescue::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  _model = model;
  if (!_model) return;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<NormalArticle> captive = sprites ? sprites->GetSprite<NormalArticle>(_model->spriteID) : nullptr;
  // Stored even when null, so that RequestData stops for a sprite that is gone and doesn't go on
  // drawing for the captive before it.
  _na = captive;
  if (!captive) return;
  const Ptr<NARescueFunction> rescue = captive->GetFunction<NARescueFunction>(GameConstants::ARTICLE_FUNCTION_RESCUE);
  _function = rescue;
  if (rescue) _needArticleId = rescue->RescueUnlockId();
  // RequestData takes no arguments and reads _na and _needArticleId, so it has to come after both
  // are set.
  RequestData();
}

void HUDRescue::RequestData() {
  const Ptr<NormalArticle> captive = _na.Lock();
  if (!captive) return;
  if (_icon) {
    SpriteAssetLoader_InWorld::LoadSpriteAsset(_needArticleId, _icon, kKeyAt, kKeyBox, LayerName, kKeyOrder);
  }
  if (_titleText) {
    _titleText->SetText(
        Localization::GetInstance().Format(OrEmpty(TableDatas::GetDataArticle(_needArticleId, "Namekey"))));
  }
  if (_text_count) {
    // The need is written as a fixed 1. With nothing given the text reads 0/1 with the first
    // number in red; with one given it reads 1/1 with that number in green.
    const int given = captive->ArticleData().rescueUseCount;
    _text_count->SetText(Format(given >= 1 ? "<color=#38C421>{0}</color>/<color=#496DA3>{1}</color>"
                                           : "<color=#D33B12>{0}</color>/<color=#496DA3>{1}</color>",
                                given, 1));
  }
}

void HUDRescue::OnUpdate() {
  HUDViewBase::OnUpdate();
  _start = true;
}

void HUDRescue::OnReceiveKey(int spriteId) {
  // The message carries a sprite id, so a request redraws only for its own captive. The model is
  // checked because a Refresh without one leaves it null.
  if (_start && _model && spriteId == _model->spriteID) RequestData();
}

void HUDRescue::SpriteRemoveFromSpriteProxy(int, int, bool isExitLevel) {
  // The ids go unused, since RequestData reads this captive's own count again whichever sprite
  // went.
  if (!isExitLevel && _start) RequestData();
}

void HUDRescue::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  if (!model) return;
  // Before its key is in, a tap on the request says where the key is to be found, which the captive's own words tell.
  if (const Ptr<NormalArticle> captive = _na.Lock(); captive && captive->ArticleData().rescueUseCount < 1) {
    if (const MaybeText about = TableDatas::GetDataArticle(captive->TableID(), "DescriptKey");
        about && !about->empty()) {
      Notify(MSG_UI_TIPSBAR_SHOW, Localization::GetInstance().Format(*about));
    }
  }
  // Reached with or without the tip above, so a tap before the key is in still runs the callback.
  // The local copy keeps the action alive if it changes the model while it runs.
  const Action<> rescue = model->callback_1;
  rescue();
}

void HUDRescue::OnHide() {
  HUDViewBase::OnHide();
  UnRegisterEvent();
}

void HUDRescue::OnDestroy() {
  HUDViewBase::OnDestroy();
  UnRegisterEvent();
}

// HUDRedundancy: the overflow.

void HUDRedundancy::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  m_tweenFloat = TryGet<FloatUpAndDown>("sprite_Icon_Num");
  m_spriteBg = TryGet<platform::SpriteRenderer>("sprite_Icon_Num");
  m_textNum = TryGet<platform::WorldText>("sprite_Icon_Num/text_Num");
}

void HUDRedundancy::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  if (const Ptr<HUDModel> overflow = HudModel()) SetNum(overflow->progressArgs.currentNum);
}

void HUDRedundancy::SetNum(int num) {
  if (m_textNum) m_textNum->SetText(std::to_string(num));
  // Two numbers within one frame would otherwise leave two routines waiting; the older is stopped,
  // and the newest does the sizing.
  StopRoutine(sizing);
  sizing = StartRoutine(this, SetBgSize());
}

Routine HUDRedundancy::SetBgSize() {
  // The text is measured a frame after SetText, which gives it time to lay out the new number.
  co_await NextFrame();
  if (m_spriteBg && m_textNum) {
    // The text's width comes in pixels and the bubble's is in world units. A text 0.6 units wide
    // gives a bubble of 0.8, while one of 0.1 would give 0.3 and is raised to 0.5. The height
    // stays as it is.
    const float width = m_textNum->PreferredSize().x / kPixelsPerUnit;
    m_spriteBg->SetSize({std::max(width + kNumberPadding, kLeastBubbleWidth), m_spriteBg->Size().y});
  }
  // The bob starts here and not in Refresh, so that the bubble has its size before it moves.
  if (m_tweenFloat) m_tweenFloat->StartFloat();
}

void HUDRedundancy::OnHide() {
  HUDViewBase::OnHide();
  if (m_tweenFloat) m_tweenFloat->StopFloat();
}

// HUDOperatorPreview: the preview.

void HUDOperatorPreview::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  m_goIcon0 = TryChild("sprite_Icon_0");
  m_goIcon1 = TryChild("sprite_Icon_1");
  m_goIcon2 = TryChild("sprite_Icon_2");
}

void HUDOperatorPreview::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> preview = HudModel();
  if (!preview) return;
  switch (preview->preOperateType) {
    case PreOperateType::COLLECT: SwitchCollect(); break;
    case PreOperateType::BUILD: SwitchBuild(); break;
    case PreOperateType::ATTACK: SwitchAttack(); break;
    // ShowOnly isn't called for NONE, so the icons stay as they were.
    case PreOperateType::NONE: break;
  }
}

void HUDOperatorPreview::ShowOnly(const Ref<Node>& shown) {
  for (const Ref<Node>& icon : {m_goIcon0, m_goIcon1, m_goIcon2}) {
    // Comparing nodes lets one pass switch the wanted icon on and the others off. If Init didn't
    // find the wanted one, shown is null and the icons that do exist all go off.
    if (icon && icon->ActiveSelf() != (icon == shown)) icon->SetActive(icon == shown);
  }
}

void HUDOperatorPreview::SwitchCollect() { ShowOnly(m_goIcon0); }
void HUDOperatorPreview::SwitchBuild() { ShowOnly(m_goIcon1); }
void HUDOperatorPreview::SwitchAttack() { ShowOnly(m_goIcon2); }

}  // namespace fern
