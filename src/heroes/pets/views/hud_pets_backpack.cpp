/*
 * Shows a store button over a map sprite, runs the model's callback when it is pressed and hides
 * it on a touch elsewhere. Init looks up the two corner nodes that bound the widget and subscribes
 * to touches.
 */
#include "heroes/pets/views/hud_pets_backpack.h"

#include "heroes/pets/pet_back_pack_types.h"
#include "hud/core/hud_model.h"
#include "map/messages.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"

namespace fern {

void HUDPetsBackpack::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  m_min = TryChild("Min");
  m_max = TryChild("Max");
  SetLocalized("sprite_Bg_1/text_Desc", "储存hud文本");
  SetLocalized("btn_Harvest/text_Desc", "按钮储存");
  subscriptions.Add(MSG_FINGER_GESTURE_DOWN, {this, &HUDPetsBackpack::OnGestureDown});
}

void HUDPetsBackpack::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  if (!go || go->Name() != "btn_Harvest" || !model || !model->callback_1) return;
  // Copied before the call, so the action stays whole even if running it replaces the model or its
  // callback.
  const Action<> store = model->callback_1;
  store();
}

// The widget hangs on a sprite of the map, so its box is seen through the map's camera.
void HUDPetsBackpack::OnGestureDown(Vec2 screenPoint) {
  if (!IsShowing() || !model || !m_min || !m_max) return;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (!camera) return;
  const Rect box = ScreenRect(Vec2(camera->WorldToScreenPoint(m_min->Position())),
                              Vec2(camera->WorldToScreenPoint(m_max->Position())));
  // The touch is a box of no size; since touching edges overlap, a touch exactly on the border
  // keeps the widget open.
  if (!RectsTouch(box, {screenPoint.x, screenPoint.y, 0, 0})) OnHide();
}

}  // namespace fern
