/*
 * Passes the player's gestures to whichever of three states is current: nothing held, a sprite
 * held, or a sprite being let go. Gestures mostly leave proposals and flags in the shared info and
 * the states, and Update lets the state machine act on them by moving from vacancy to possession,
 * release and back to vacancy. The states raise this object's events to tell listeners about
 * picks, drags and drops. Taps on the map are reported from here directly.
 */
#include "map/input/choose_target.h"

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/state_machine.h"
#include "map/camera/camera_controller.h"
#include "map/input/choose_target_states.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "platform/scene/node.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/guide_limit.h"

namespace fern {

ChooseTarget::ChooseTarget(const Ptr<CameraController>& camera)
    : info(Make<ChooseTargetInfo>()),
      stateMachine(Make<StateMachine<ChooseTarget, Ptr<ChooseTargetInfo>>>(0)),
      vacancyState(Make<VacancyState>(VACANCY_STATE, *this, camera)),
      possessState(Make<PossessTargetState>(POSSESS_STATE, *this, camera)),
      releaseState(Make<ReleaseTargetState>(RELEASE_STATE, *this, camera)),
      guideLimit(Make<GuideLimit>()) {
  // All three states are registered before any is bound, because BindStateTransiform asks the
  // machine for the state that its link leads to.
  stateMachine->RegisterState(vacancyState);
  stateMachine->RegisterState(possessState);
  stateMachine->RegisterState(releaseState);
  stateMachine->DefaultState = vacancyState;
  // The same info is the parameter of the default entry and of every link, so a target proposed in
  // one state is still there in the next.
  stateMachine->DefaultEntryParameter = info;
  for (ChooseTargetState* state :
       {static_cast<ChooseTargetState*>(vacancyState.Get()), static_cast<ChooseTargetState*>(possessState.Get()),
        static_cast<ChooseTargetState*>(releaseState.Get())}) {
    state->BindStateTransiform(info);
  }
  subscriptions.Add(MSG_CHOOSETARGET_TRY_RELEASE_TARGET, {this, &ChooseTarget::OnTryReleaseTarget});
}

ChooseTarget::~ChooseTarget() = default;

void ChooseTarget::Update() { stateMachine->Update(*this); }

void ChooseTarget::Release() {
  subscriptions.Clear();
  onChooseSprite.Clear();
  onChooseSpriteRelease.Clear();
  onChooseDragMove.Clear();
  onChoosePersistentDragMove.Clear();
  onChooseDragEnd.Clear();
  onChooseMoveToPos.Clear();
  info->Release();
  guideLimit->Release();
}

ChooseTargetState* ChooseTarget::CurrentState() const {
  // Gives null while the machine has no state yet, which is why each gesture below tests it and is
  // dropped until the first Update.
  return dynamic_cast<ChooseTargetState*>(stateMachine->CurrentState().Get());
}

// Presses of the map's widgets, and those that a tutorial's veil holds back, go no further.
bool ChooseTarget::Admits(platform::Node* touched, Vec2 position) const {
  // A null node, where nothing was hit, passes this test and goes on to the guide's limit.
  if (touched && touched->Tag() == GameConstants::GAMEOBJECT_TAG_HUD) return false;
  return !guideLimit->NeedCheckLimit() || guideLimit->CheckResult(touched, position);
}

void ChooseTarget::OnTryReleaseTarget() {
  // The request counts only while a sprite is held. It also clears any proposed target, so that no
  // other sprite is taken up after the release.
  if (CurrentState() == possessState.Get()) possessState->TryToReleaseTarget();
}

void ChooseTarget::OnGestureBeginPinch(float distance) {
  Logger::Log("ChooseTarget OnGestureBeginPinch");
  // Pinches carry no node or position, so Admits has nothing to test and they go straight to the
  // state.
  if (ChooseTargetState* state = CurrentState()) state->OnGestureBeginPinch(distance);
}

void ChooseTarget::OnGesturePinch(float distance) {
  Logger::Log("ChooseTarget OnGesturePinch");
  if (ChooseTargetState* state = CurrentState()) state->OnGesturePinch(distance);
}

void ChooseTarget::OnGestureEndPinch(float distance) {
  Logger::Log("ChooseTarget OnGestureEndPinch");
  if (ChooseTargetState* state = CurrentState()) state->OnGestureEndPinch(distance);
}

void ChooseTarget::OnGestureClick(platform::Node* touched, Vec2 position) {
  Logger::Log("ChooseTarget OnGestureClick");
  if (!Admits(touched, position)) return;
  if (ChooseTargetState* state = CurrentState()) state->OnGestureClick(touched, position);
  // Comes after the state has dealt with the tap, and is sent even when there is no current state.
  // The cell is only converted from the screen, so it may have no ground.
  onTouchedMapCell(MapTransfer::ConvertScreenToCell(position), touched);
}

void ChooseTarget::OnGestureDoubleClick(platform::Node* touched, Vec2 position) {
  Logger::Log("ChooseTarget OnGestureDoubleClick");
  if (!Admits(touched, position)) return;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  // The sprite under the finger hears the double click whether or not it is the one held, and
  // before the state does.
  if (const Ptr<BaseSprite> sprite = sprites && touched ? sprites->GetSprite(Ref<platform::Node>(touched)) : nullptr) {
    sprite->OnDoubleClick();
  }
  if (ChooseTargetState* state = CurrentState()) state->OnGestureDoubleClick(touched, position);
}

void ChooseTarget::OnGestureDrag(platform::Node* touched, Vec2 position, Vec2 delta) {
  Logger::Log("ChooseTarget OnGestureDrag");
  // Drags skip the guide's limit that presses go through; only a widget under the finger stops
  // them here.
  if (touched && touched->Tag() == GameConstants::GAMEOBJECT_TAG_HUD) return;
  if (ChooseTargetState* state = CurrentState()) state->OnGestureDrag(touched, position, delta);
}

void ChooseTarget::OnGestureDragEnd(platform::Node* touched, Vec2 position) {
  Logger::Log("ChooseTarget OnGestureDragEnd");
  if (touched && touched->Tag() == GameConstants::GAMEOBJECT_TAG_HUD) return;
  if (ChooseTargetState* state = CurrentState()) state->OnGestureDragEnd(touched, position);
}

void ChooseTarget::OnGestureDown(platform::Node* touched, Vec2 position) {
  Logger::Log("ChooseTarget OnGestureDown");
  if (!Admits(touched, position)) return;
  // With sprite 12 held, a press on 15 stores 15 as the target and asks for 12's release. The
  // machine then passes through release and vacancy, and can take up 15 from there.
  if (ChooseTargetState* state = CurrentState()) state->OnGestureDown(touched, position);
}

void ChooseTarget::OnGestureUp(platform::Node* touched, Vec2 position) {
  Logger::Log("ChooseTarget OnGestureUp");
  if (!Admits(touched, position)) return;
  // Lets the held sprite go only if the press also began on it, which the possess state noted on
  // the way down.
  if (ChooseTargetState* state = CurrentState()) state->OnGestureUp(touched, position);
}

void ChooseTarget::OnGestureLongPress(platform::Node* touched, Vec2 position) {
  Logger::Log("ChooseTarget OnGestureLongPress");
  if (!Admits(touched, position)) return;
  if (ChooseTargetState* state = CurrentState()) state->OnGestureLongPress(touched, position);
}

}  // namespace fern
