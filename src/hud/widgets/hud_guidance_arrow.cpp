/*
 * Places a pointer widget at a mount of its sprite and shows one of five child nodes for the
 * style; a second widget bobs a tap marker between two heights. For the pointer, OnUpdate polls
 * whether the sprite's top is taken. When the answer differs from the one last recorded, it writes
 * bool_2 into the model and calls Refresh, which reads it back to choose the mount, tilt and
 * drift. Init must run first, since it finds the nodes that the other methods use.
 */
#include "hud/widgets/hud_guidance_arrow.h"

#include "hud/core/hud_kind.h"
#include "hud/hud_manager.h"
#include "platform/app/clock.h"
#include "platform/scene/node.h"
#include "sprites/base_sprite.h"
#include "ui/motion/float_up_and_down.h"

namespace fern {
namespace {

constexpr float kAsideTilt = -45;
constexpr float kAsideDrift = 0.25f;

}  // namespace

void HUDGuidanceArrow::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  m_content = TryChild("Content");
  m_tween_FloatUpAndDown = m_content ? m_content->GetComponent<FloatUpAndDown>() : nullptr;
  m_spriteArrow = TryChild("Content/Arrow");
  m_mesh_Shovel = TryChild("Content/Shovel");
  m_mesh_Hammer = TryChild("Content/Hammer");
  m_mesh_Hand = TryChild("Content/Hand");
  m_mesh_InlayTips = TryChild("Content/InlayTips");
}

void HUDGuidanceArrow::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> arrow = HudModel();
  if (arrow && m_content && m_content->ActiveInHierarchy()) {
    if (m_tween_FloatUpAndDown) m_tween_FloatUpAndDown->StopFloat();
    const Ptr<BaseSprite> sprite = arrow->sprite.Lock();
    if (arrow->bool_1) {
      if (arrow->bool_2) {
        m_content->SetLocalEulerAngles({0, 0, kAsideTilt});
        if (m_tween_FloatUpAndDown) m_tween_FloatUpAndDown->m_XOffset = kAsideDrift;
        if (sprite && root) root->SetLocalPosition(sprite->GetSpriteMount(ArrowMount));
      } else {
        m_content->SetLocalEulerAngles(Vec3(0));
        if (m_tween_FloatUpAndDown) m_tween_FloatUpAndDown->m_XOffset = 0;
        // The default mount is looked up by widget type; an empty name leaves the root where it
        // was.
        const std::string_view mount = HUDManager::GetHUDDefaultMount(HUDType::GuidanceArrow);
        if (!mount.empty() && sprite && root) root->SetLocalPosition(sprite->GetSpriteMount(mount));
      }
      // Until this is first written, the -1 it starts with differs from both 0 and 1, so OnUpdate
      // takes its reading as a change.
      m_lastExitAnotherTopHUDStatus = arrow->bool_2 ? 1 : 0;
    }
    if (m_tween_FloatUpAndDown) m_tween_FloatUpAndDown->StartFloat();
  }
  SwitchArrowStyle();
}

void HUDGuidanceArrow::SwitchArrowStyle() {
  const Ptr<HUDModel> arrow = HudModel();
  if (!arrow || !IsShowing()) return;
  for (const Ref<Node>& each : {m_spriteArrow, m_mesh_Shovel, m_mesh_Hand, m_mesh_Hammer, m_mesh_InlayTips}) {
    if (each) each->SetActive(false);
  }
  Ref<Node> shown;
  switch (static_cast<eGuidanceArrowStyleType>(arrow->int_1)) {
    case eGuidanceArrowStyleType::Shovel: shown = m_mesh_Shovel; break;
    case eGuidanceArrowStyleType::Hand: shown = m_mesh_Hand; break;
    case eGuidanceArrowStyleType::Hammer: shown = m_mesh_Hammer; break;
    case eGuidanceArrowStyleType::InlayTips: shown = m_mesh_InlayTips; break;
    // Arrow, which is 0, ends up here, and so does a number past InlayTips, which is 4.
    default: shown = m_spriteArrow; break;
  }
  if (shown) shown->SetActive(true);
}

void HUDGuidanceArrow::OnUpdate() {
  const Ptr<HUDModel> arrow = HudModel();
  if (!IsShowing() || !arrow || !arrow->sprite) return;
  const int taken = CheckExitAnotherTopHUD() ? 1 : 0;
  if (taken == m_lastExitAnotherTopHUDStatus) return;
  // Refresh reads bool_2 from the model, so it has to be set before the call.
  arrow->bool_2 = taken == 1;
  if (m_tween_FloatUpAndDown) m_tween_FloatUpAndDown->StopFloat();
  Refresh(arrow);
}

bool HUDGuidanceArrow::CheckExitAnotherTopHUD() const {
  const Ptr<HUDModel> arrow = HudModel();
  return arrow && arrow->sprite && HUDManager::GetInstance().IsTopMountTaken(arrow->sprite->SpriteID());
}

void HUDGuidanceArrow::OnHide() {
  HUDViewBase::OnHide();
  if (m_tween_FloatUpAndDown) m_tween_FloatUpAndDown->StopFloat();
}

void HUDHintArrow::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  _tapTr = TryChild("sprite_Icon_Tap");
}

void HUDHintArrow::OnUpdate() {
  if (!_tapTr || !_tapTr->ActiveInHierarchy()) return;
  // With the default speed of 0.5 and a range of 0 to 0.3, one way takes 0.6 seconds at whatever
  // frame rate.
  float y = _tapTr->LocalPosition().y + _speed * platform::Clock::DeltaTime() * _sign;
  // Clamping matters as much as turning: from 0.29 a step of 0.05 gives 0.34, which becomes 0.3
  // with the sign at -1. Left at 0.34, a shorter next step could still end above _maxY and flip
  // the sign back.
  if (y > _maxY) {
    _sign = -_sign;
    y = _maxY;
  } else if (y < _minY) {
    _sign = -_sign;
    y = _minY;
  }
  _tapTr->SetLocalPosition({0, y, 0});
}

}  // namespace fern
