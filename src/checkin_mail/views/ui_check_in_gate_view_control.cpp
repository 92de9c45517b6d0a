/*
 * Runs the button that opens the check-in window, shown only while the check-in is open. Opening
 * the panel subscribes to two messages and closing it drops them. SetObjShow decides whether the
 * button is seen and, if so, has SetRedPoint ask the check-in control about the dot; the answer
 * arrives in OnCanCheckIn.
 */
#include "checkin_mail/views/ui_check_in_gate_view_control.h"

#include "checkin_mail/check_in_control.h"
#include "checkin_mail/messages.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

// Null while there is no player or the player has no control, so callers test it.
CheckInControl* Store() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->checkInControl.Get() : nullptr;
}

}  // namespace

UICheckInGateViewControl::UICheckInGateViewControl(const Ref<Node>& node) : UIElement(node) {
  if (root) OnClick("", {this, &UICheckInGateViewControl::OnBtnOpenClick});
}

void UICheckInGateViewControl::OnPanelOpen() {
  SetObjShow();
  // Cleared first, so that a second open without a close does not subscribe twice.
  subscriptions.Clear();
  subscriptions.Add(MSG_CHECKIN_REFRESHCHECKGATEREDPOINT, {this, &UICheckInGateViewControl::SetRedPoint});
  subscriptions.Add(MSG_CHECKIN_CHECKSYSTEMOPEN, {this, &UICheckInGateViewControl::SetObjShow});
}

void UICheckInGateViewControl::OnPanelClose() { subscriptions.Clear(); }

void UICheckInGateViewControl::SetObjShow() {
  if (!root) return;
  const CheckInControl* store = Store();
  const bool shown = store && store->Data().IsOpen;
  root->SetActive(shown);
  if (shown) SetRedPoint();
}

void UICheckInGateViewControl::SetRedPoint() {
  if (!root) return;
  // Hidden until the answer comes, so an old dot does not linger; with no control to ask, it stays
  // hidden.
  if (const Ref<Node> dot = TryChild("RedPoint")) dot->SetActive(false);
  if (const Ref<Node> effect = TryChild("UI_homeland_checkin")) effect->SetActive(false);
  if (CheckInControl* store = Store()) store->GetIsCanCheckIn({this, &UICheckInGateViewControl::OnCanCheckIn});
}

void UICheckInGateViewControl::OnCanCheckIn(std::optional<IsCanCheckInResultData> result) {
  if (!root) return;
  // Either track is enough to light the dot; no result counts as nothing to collect.
  if (const Ref<Node> dot = TryChild("RedPoint")) dot->SetActive(result && (result->normal || result->paid));
}

void UICheckInGateViewControl::OnBtnOpenClick() {
  // Asks about the dot afresh on a tap, whether or not a message has called for it.
  SetRedPoint();
  UIManager::GetInstance().Open(UIDefine::UICheckInView);
}

Vec3 UICheckInGateViewControl::GetPosition() const { return root ? root->Position() : Vec3(0); }

}  // namespace fern
