/*
 * Switches one button's red point and sends single items flying from the map to that button.
 * FlyAnimation uses the button without testing it, so CanFlyAnimation has to be asked first.
 */
#include "ui/overlays/ui_main_right_btn_msg_control.h"

#include "platform/draw/camera.h"
#include "platform/widgets/rect_layout.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_animation_input.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

UIMainRightBtnMsgControl::UIMainRightBtnMsgControl(const Ref<platform::Node>& button)
    : m_go(button), redPoint(button->Find("RedPoint")) {}

void UIMainRightBtnMsgControl::ShowRedPoint() const { UICommonTools::SetActive(redPoint, true); }

void UIMainRightBtnMsgControl::HideRedPoint() const { UICommonTools::SetActive(redPoint, false); }

bool UIMainRightBtnMsgControl::CanFlyAnimation() const { return m_go && m_go->ActiveInHierarchy(); }

void UIMainRightBtnMsgControl::FlyAnimation(const Ref<platform::Node>& item, Vec3 worldStart) const {
  // The start lies in the map and the end in the UI, so each is projected with its own camera
  // before they meet in screen coordinates.
  const Vec2 from(platform::Camera::Main()->WorldToScreenPoint(worldStart));
  const Vec2 corner(UIManager::GetInstance().UICamera()->WorldToScreenPoint(m_go->Position()));
  // Shifts the target by half the button's size: a button of 100 by 80 moves it by -50 and 40.
  const Vec2 to = corner + m_go->GetComponent<platform::RectLayout>()->SizeDelta() * Vec2(-0.5f, 0.5f);
  Notify(MSG_COMMON_FLY_ANIMATION, UIAnimationInput{item, Vec3(from, 0), Vec3(to, 0), 1}, nullptr);
}

}  // namespace fern
