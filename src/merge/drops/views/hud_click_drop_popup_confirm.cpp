/*
 * Fills a confirmation bubble from its model and passes a tap on as MSG_SPRITE_PREPARE_CLICK_DROP
 * for the model's sprite. It gives no drop itself: whoever hears the message does the work, and
 * the bubble hides after either kind of tap.
 */
#include "merge/drops/views/hud_click_drop_popup_confirm.h"

#include "config/table_row.h"
#include "merge/drops/messages.h"

namespace fern {
namespace {

constexpr const char* kCollectText = "Pupup/collect_text";
constexpr const char* kIcon = "Pupup/sprite_Icon";
constexpr const char* kCount = "Pupup/text_Count";

}  // namespace

void HUDClickDropPopupConfirm::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  CareClickObjectEvent_WhichIsNotBelongToThisHUD = true;
}

void HUDClickDropPopupConfirm::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  // Checked after the base call, since the model may still be missing then.
  if (!model) return;
  SetLocalized(kCollectText, "生成关系-收集");
  SetIcon(model->long_1);
  SetCount(model->int_1);
}

void HUDClickDropPopupConfirm::SetIcon(int64_t itemType) {
  if (TableRow("table_token", itemType)) {
    SetItem(kIcon, 0, itemType);
  } else {
    SetSprite(kIcon, "");
  }
}

void HUDClickDropPopupConfirm::SetCount(int count) { SetText(kCount, count); }

void HUDClickDropPopupConfirm::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  if (!model) return;
  HadClicked = true;
  // Sent before hiding, while the model is still at hand.
  Notify(MSG_SPRITE_PREPARE_CLICK_DROP, model->spriteID);
  OnHide();
}

void HUDClickDropPopupConfirm::OnClickObjectWhichIsNotBelongToThisHUD() { OnHide(); }

}  // namespace fern
