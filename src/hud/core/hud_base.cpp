/*
 * Carries a widget from its template to the screen and away again. Init takes the node, Refresh
 * shows a model in it and may start the count-down, and the end of the count-down leads through
 * OnHide to a routine that switches the node off a frame later. Refresh stops that routine, so a
 * widget refreshed before the frame is out stays up.
 */
#include "hud/core/hud_base.h"

#include "hud/core/hud_component.h"
#include "level/messages.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"

namespace fern {
namespace {

// The map's gestures look for a HUDButton only on nodes with this tag.
void SetChildrenHUDTag(platform::Node& node) {
  node.SetTag("HUD");
  for (const auto& child : node.Children()) SetChildrenHUDTag(*child);
}

}  // namespace

void HUDBase::Init(const Ref<Node>& go) {
  if (go) {
    root = go;
    SetChildrenHUDTag(*go);
    hudComponent = go->GetOrAddComponent<HUDComponent>();
    hudComponent->BindHUDView(this);
  }
  isShowing = false;
  TweenValue = 0;
  HadClicked = false;
  firstRefresh = true;
  // Without this a second Init would leave the tap handler subscribed twice.
  subscriptions.Clear();
  subscriptions.Add(MSG_GESTURE_ON_CLICK, {this, &HUDBase::OnGestureClickCB});
}

void HUDBase::OnFirstRefresh(const Ptr<HUDModelBase>&) {
  firstRefresh = false;
  RefreshLocalization();
}

void HUDBase::Refresh(const Ptr<HUDModelBase>& newModel) {
  if (!newModel) return;
  model = newModel;
  if (firstRefresh) OnFirstRefresh(model);
  StartHideCountdown(model->hideCountdown);
  SetActive(root, true);
  SetIsShowing(true);
  StopRoutine(hideRoutine);
}

// A model with a hideCountdown of 3 is refused, for example, because Refresh would start its three
// seconds over.
bool HUDBase::RefreshKeeps(const Ptr<HUDModelBase>& newModel) const {
  if (!newModel || newModel != model || !RefreshesFromModelAlone()) return false;
  if (!isShowing || firstRefresh || hideRoutine || newModel->hideCountdown > 0) return false;
  return !root || root->ActiveSelf() == ShownActive();
}

void HUDBase::SetIsShowing(bool value) {
  isShowing = value;
  if (value) OnEnterShowingStatusFormHide();
}

void HUDBase::StartHideCountdown(float countdown) {
  // Written as a negation so that NaN is turned away along with zero and negatives. Past this line
  // a model is required, as the time is stored in it.
  if (!(countdown > 0)) return;
  model->hideCountdown = countdown;
  cdTween.Kill();
  TweenValue = 1;
  cdTween = platform::TweenRange(1, 0, countdown, {this, [this](float value) { TweenValue = value; }})
                .OnComplete({this, &HUDBase::OnHide});
}

void HUDBase::OnHide() {
  if (!isShowing) return;
  hideRoutine = StartRoutine(this, HideHUDObject());
  // Set at once, so even a Refresh that cancels this hide runs OnFirstRefresh again.
  firstRefresh = true;
}

Routine HUDBase::HideHUDObject() {
  isShowing = false;
  co_await NextFrame();
  SetActive(root, false);
  cdTween.Kill();
  // The model hears of the hide only once the node is off; a cancelled hide never gets here.
  if (model) model->OnHideCallback();
}

void HUDBase::OnDestroy() {
  if (root) root->Destroy();
  cdTween.Kill();
  StopRoutine(hideRoutine);
  subscriptions.Clear();
  // The node lasts until the frame ends, and must not call back meanwhile.
  if (hudComponent) hudComponent->BindHUDView(nullptr);
  root = nullptr;
  model = nullptr;
  isShowing = false;
  spriteId = -1;
}

void HUDBase::Hide() {
  if (root) root->SetActive(false);
}

void HUDBase::Show() {
  if (!root) return;
  root->SetActive(true);
  Refresh(model);
}

void HUDBase::SetActive(const Ref<Node>& go, bool isActive) {
  if (go) go->SetActive(isActive);
}

void HUDBase::OnClick(const Ref<Node>&) { HadClicked = true; }

bool HUDBase::Tapped(const Ref<Node>& go, Path path) const { return go && go->IsChildOf(*Child(path)); }

void HUDBase::OnGestureClickCB(Node* clickObject) {
  if (!CareClickObjectEvent_WhichIsNotBelongToThisHUD || !isShowing || !model || !root) return;
  // A tap that hit no object counts as outside too.
  if (!clickObject || !clickObject->IsChildOf(*root)) OnClickObjectWhichIsNotBelongToThisHUD();
}

}  // namespace fern
