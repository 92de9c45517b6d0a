/*
 * Filters the decoration scene's touches and puts those that land on a renovation sprite on the
 * message bus, with the sprite's id and the touch position. The gesture object forwards taps to
 * its behaviour object and talks to the camera directly for pinches and drags. Both hold state
 * that Release ends: the bus subscription of the behaviour and the camera pointer of the gesture.
 */
#include "homeland/renovation/renovation_user_behaviour.h"

#include "core/game_server.h"
#include "homeland/messages.h"
#include "map/camera/camera_controller.h"
#include "platform/scene/node.h"
#include "sprites/renovation/sprite_helper_proxy.h"
#include "tutorial/tutorial.h"

namespace fern {

RenovationUserBehaviour::RenovationUserBehaviour() {
  subscriptions.Add(MSG_RENOVATION_GESTURE_ENABLE, {this, &RenovationUserBehaviour::OnGestureEnabled});
}

void RenovationUserBehaviour::Release() { subscriptions.Clear(); }

bool RenovationUserBehaviour::IsValid(const platform::Node* touched) const {
  // The null test comes first because the tag is read from the node.
  return touched && touched->Tag() != "HUD" && _isEnable;
}

int RenovationUserBehaviour::SpriteOf(const platform::Node* touched) {
  // Without a sprite proxy no touch can be matched, so the result is -1 and the callers send
  // nothing.
  const Ptr<SpriteHelperProxy>& sprites = GameServer::GetInstance().spriteHelperProxy;
  if (!sprites || !touched) return -1;
  const Ptr<ISprite> sprite = sprites->GetSprite(Ref<platform::Node>(const_cast<platform::Node*>(touched)));
  return sprite ? sprite->SpriteID() : -1;
}

void RenovationUserBehaviour::OnGestureClick(platform::Node* touched, Vec2 position) {
  if (!IsValid(touched)) return;
  if (const int sprite = SpriteOf(touched); sprite != -1) Notify(MSG_RENOVATION_USER_BEHAVIOUR_CLICK, sprite, position);
}

void RenovationUserBehaviour::OnGestureDoubleClick(platform::Node* touched, Vec2 position) {
  if (!IsValid(touched)) return;
  if (const int sprite = SpriteOf(touched); sprite != -1) {
    Notify(MSG_RENOVATION_USER_BEHAVIOUR_DOUBLECLICK, sprite, position);
  }
}

void RenovationUserBehaviour::OnGestureLongPress(platform::Node* touched, Vec2 position) {
  if (!IsValid(touched)) return;
  if (const int sprite = SpriteOf(touched); sprite != -1) {
    Notify(MSG_RENOVATION_USER_BEHAVIOUR_LONGPRESS, sprite, position);
  }
}

RenovationGesture::RenovationGesture(CameraController* camera) : cameraCrl(camera) {}

void RenovationGesture::Release() {
  // With the pointer cleared, pinches and drags that still arrive no longer reach the camera.
  cameraCrl = nullptr;
  _behaviour->Release();
}

void RenovationGesture::OnGestureBeginPinch(float distance) {
  if (cameraCrl) cameraCrl->BeginPinch(distance);
}

void RenovationGesture::OnGesturePinch(float distance) {
  if (cameraCrl) cameraCrl->Pinch(distance);
}

void RenovationGesture::OnGestureEndPinch(float) {
  if (cameraCrl) cameraCrl->EndPinch();
}

void RenovationGesture::OnGestureDrag(platform::Node* touched, Vec2 position, Vec2 delta) {
  _behaviour->OnGestureDrag(touched, position, delta);
  // The behaviour is told of every drag, but the camera stays put while a guide's operation scene
  // shows, so that the guided spot does not slide away.
  if (cameraCrl && !Tutorial::GetInstance().InOperScene()) cameraCrl->EmptyDrag(delta, true);
}

void RenovationMsgCenter::Init() {
  subscriptions.Add(MSG_TASK_NOTIFY_SHOWNEWRENOVATIONTASKCARD,
                    {this, &RenovationMsgCenter::OnStoryCreateNewRenovationTask});
}

}  // namespace fern
