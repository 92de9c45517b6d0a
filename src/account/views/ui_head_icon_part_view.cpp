/*
 * Draws a head icon with its frame and keeps its marks up to date in three roles: the player's own
 * portrait, an item in the icon choice, or another player's portrait. The constructor fixes the
 * role, and Start subscribes to icon messages only for views that belong to the player. Drawing by
 * id and drawing by table row both end in SetIconAndFrame_SaveTD, which remembers the rows shown.
 * Those remembered rows are what the message handlers and the tap compare against, and they do
 * nothing while there are none.
 */
#include "account/views/ui_head_icon_part_view.h"

#include <algorithm>

#include "base/lists.h"

#include "account/messages.h"
#include "account/ui_replace_head_icon_control.h"
#include "config/localization.h"
#include "pass/messages.h"
#include "platform/draw/material.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

constexpr char kFlowingLightShader[] = "Tovrel/UI/UIFlowingLight";
const Vec2 kIconSize(168, 168);
const Vec2 kFrameSize(180, 192);

UIReplaceHeadIconControl& Control() { return UIReplaceHeadIconControl::GetInstance(); }

}  // namespace

// With the default options the view follows the player's own icon, takes no taps and shows no red
// point.
UIHeadIconPartView::UIHeadIconPartView(const Ref<Node>& node) : UIHeadIconPartView(node, Options{}) {}

UIHeadIconPartView::UIHeadIconPartView(const Ref<Node>& node, Options options)
    : UIElement(node),
      IsUsingByPlayerSelf(options.usingByPlayerSelf),
      IsReplaceHeadIconViewItems(options.replaceHeadIconViewItem),
      m_enableClick(options.enableClick),
      m_showRedPoint(options.showRedPoint) {
  // Start reads the options, so it runs only after the members above hold them.
  Start();
}

void UIHeadIconPartView::Start() {
  if (m_enableClick && root && root->GetComponent<platform::Button>()) {
    UIElement::OnClick({}, {this, &UIHeadIconPartView::OnClick});
  }
  // Another player's portrait stops here: it must not change when this player picks a new icon.
  if (!IsUsingByPlayerSelf) return;
  subscriptions.Add(MSG_HEADICON_REPLACE, {this, &UIHeadIconPartView::OnReplace});
  subscriptions.Add(MSG_HEADICON_NEW_UNLOCK, {this, &UIHeadIconPartView::OnNewUnlock});
  subscriptions.Add(MSG_HEADICON_REFRESH_FRAME, {this, &UIHeadIconPartView::ShowCurrent});
  subscriptions.Add(MSG_PASS_CHECK_SUCCESS, {this, &UIHeadIconPartView::ShowCurrent});
  subscriptions.Add(MSG_HEADICON_HIDE_REDPOINT, {this, [this] {
                                                   if (m_showRedPoint) HideRedPoints();
                                                 }});
  // A portrait draws itself at once, which also fills m_headIconTD for the check below. An item
  // has no icon until its list calls Refresh.
  if (!IsReplaceHeadIconViewItems) SetCurrentHeadIcon_Frame();
  const std::vector<int>& fresh = Control().NewUnlockHeadIcon_IDs;
  if (!m_showRedPoint || !m_headIconTD || fresh.empty()) return;
  if (IsReplaceHeadIconViewItems) {
    ShowMark("RedPoint", Contains(fresh, m_headIconTD->id));
  } else {
    // A portrait's mark means that some new icon waits in the choice, whichever one it is.
    ShowMark("RedPoint_1", true);
  }
}

// A template without the mark is passed over silently, so callers name marks without knowing which
// template they are on.
void UIHeadIconPartView::ShowMark(const char* name, bool shown) const {
  if (const Ref<Node> mark = TryChild(name)) mark->SetActive(shown);
}

// Icon and frame fall back separately: a known icon with an unknown frame keeps the icon and takes
// the default frame. If a default has no row either, the earlier picture stays.
void UIHeadIconPartView::SetIconAndFrame(int iconId, int frameId) {
  const UIReplaceHeadIconData& data = Control().Data();
  const UIReplaceHeadIconTableData* icon = data.Icon(iconId);
  if (!icon) icon = data.Icon(data.HeadIcon_DefaultID);
  const UIReplaceHeadFrameTableData* frame = data.Frame(frameId);
  if (!frame) frame = data.Frame(data.HeadFrame_DefaultID);
  if (icon && frame) SetIconAndFrame_SaveTD(*icon, *frame);
}

void UIHeadIconPartView::SetCurrentHeadIcon_Frame(int iconId) {
  const int icon = iconId == -1 ? Control().GetCurrentHeadIconID() : iconId;
  SetIconAndFrame(icon, Control().GetCurrentHeadFrameID());
}

// Fills an item from its rows, and may be called again with others when the item is reused. Every
// mark is set on or off each time, so none is left from the previous icon, and the node is shown
// again after a Hide.
void UIHeadIconPartView::Refresh(const UIReplaceHeadIconTableData& icon, const UIReplaceHeadFrameTableData& frame) {
  SetIconAndFrame_SaveTD(icon, frame);
  m_isUnlocked = Control().CheckOneIconUnlockOrNot(icon.id);
  ShowMark("BlackMask", !m_isUnlocked);
  ShowMark("Lock", !m_isUnlocked);
  ShowMark("CheckMark", icon.id == Control().GetCurrentHeadIconID());
  ShowMark("RedPoint", m_showRedPoint && Contains(Control().NewUnlockHeadIcon_IDs, icon.id));
  root->SetActive(true);
}

// Forgetting the rows keeps a hidden item from answering icon messages, and makes the next Refresh
// set both pictures anew.
void UIHeadIconPartView::Hide() {
  m_headIconTD.reset();
  m_headFrameTD.reset();
  root->SetActive(false);
}

// Sets a picture only when its id differs from the one remembered, so the old rows must be
// compared before they are overwritten at the end. Calling it again with the same two ids leaves
// both images alone.
void UIHeadIconPartView::SetIconAndFrame_SaveTD(const UIReplaceHeadIconTableData& icon,
                                                const UIReplaceHeadFrameTableData& frame) {
  if (!m_headIconTD || m_headIconTD->id != icon.id) {
    UIImageSizeHelper::SetImageSize(icon.uiShowID, Get<platform::Image>("img_Head"), Vec3(0, 0, 0), kIconSize);
  }
  if (!m_headFrameTD || m_headFrameTD->id != frame.id) {
    const Ref<platform::Image> image = Get<platform::Image>("img_Frame");
    UIImageSizeHelper::SetImageSize(frame.uiShowID, image, Vec3(0, 0, 0), kFrameSize);
    ShowMark("LightMask", frame.showFlowingLight);
    if (frame.showFlowingLight) {
      // Made at the first frame that needs it and kept for later ones.
      if (!m_matFlowingLight) m_matFlowingLight = Make<platform::Material>(kFlowingLightShader);
      image->SetMaterial(m_matFlowingLight);
    } else {
      // A reused item may still carry the flowing light of its previous frame, so a plain frame
      // has to take it off.
      image->SetMaterial(nullptr);
    }
  }
  m_headIconTD = icon;
  m_headFrameTD = frame;
}

void UIHeadIconPartView::OnClick() {
  if (OnClickCalback_Action) {
    // Runs a copy, because the callback may replace or clear the member, or destroy this view,
    // while it is still running.
    const Action<> action = OnClickCalback_Action;
    return action();
  }
  // A portrait is only a way into the icon choice; selecting and the lock tips below belong to the
  // items.
  if (!IsReplaceHeadIconViewItems) return UIManager::GetInstance().Open(UIDefine::UIReplaceHeadIconView);
  if (!m_headIconTD) return;
  if (m_isUnlocked) {
    Control().SelectHeadIcon(m_headIconTD->id);
    HideRedPoints();
  } else {
    UICommonTools::GetInstance().ShowCommonTips(Localization::GetInstance().Format(m_headIconTD->lockedTips));
  }
}

void UIHeadIconPartView::OnReplace(int iconId) {
  if (!m_headIconTD) return;
  if (IsReplaceHeadIconViewItems) {
    // Each item hears the same message, so the old choice loses its mark as the new one gains it.
    ShowMark("CheckMark", iconId == m_headIconTD->id);
  } else {
    SetCurrentHeadIcon_Frame(iconId);
  }
}

void UIHeadIconPartView::OnNewUnlock(int iconId) {
  if (!m_headIconTD || !m_showRedPoint) return;
  if (IsReplaceHeadIconViewItems) {
    if (iconId == m_headIconTD->id) ShowMark("RedPoint", true);
  } else {
    ShowMark("RedPoint_1", true);
  }
}

void UIHeadIconPartView::ShowCurrent() {
  if (!IsReplaceHeadIconViewItems) SetCurrentHeadIcon_Frame();
}

// Clears both names, whichever role the view has; only a mark present in its template is affected.
void UIHeadIconPartView::HideRedPoints() {
  ShowMark("RedPoint", false);
  ShowMark("RedPoint_1", false);
}

}  // namespace fern
