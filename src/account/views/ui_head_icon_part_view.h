#pragma once

#include "account/ui_replace_head_icon_data.h"
#include "base/delegate.h"
#include "core/bus/subscriptions.h"
#include "ui/core/ui_element.h"

namespace fern {

namespace platform {
class Image;
class Material;
}  // namespace platform

// A head icon in its frame: the player's own on a main screen or in the settings, an item of the icon choice, or any
// player's in a ranking list. The pictures are `img_Head` and `img_Frame`; the marks that a template may leave out
// are `LightMask`, `BlackMask`, `Lock`, `RedPoint`, `RedPoint_1` and `CheckMark`.
class UIHeadIconPartView : public UIElement {
 public:
  struct Options {
    bool enableClick = false;  // whether its button reacts
    bool showRedPoint = false;
    bool usingByPlayerSelf = true;  // follows the player's own icon
    bool replaceHeadIconViewItem = false;
  };

  explicit UIHeadIconPartView(const Ref<Node>& node);
  UIHeadIconPartView(const Ref<Node>& node, Options options);

  // Any player's icon and frame; an id without a row shows the default.
  void SetIconAndFrame(int iconId, int frameId);
  // That icon (-1 for the current one) in the current frame.
  void SetCurrentHeadIcon_Frame(int iconId = -1);
  void Refresh(const UIReplaceHeadIconTableData& icon, const UIReplaceHeadFrameTableData& frame);
  void Hide();
  void OnClick();

  bool IsUnlocked() const { return m_isUnlocked; }

  // When set, a tap only runs it.
  Action<> OnClickCalback_Action;
  bool IsUsingByPlayerSelf = true;
  bool IsReplaceHeadIconViewItems = false;

 private:
  void Start();
  void SetIconAndFrame_SaveTD(const UIReplaceHeadIconTableData& icon, const UIReplaceHeadFrameTableData& frame);
  void ShowMark(const char* name, bool shown) const;
  void OnReplace(int iconId);
  void OnNewUnlock(int iconId);
  void ShowCurrent();
  void HideRedPoints();

  bool m_enableClick = false;
  bool m_showRedPoint = false;
  std::optional<UIReplaceHeadIconTableData> m_headIconTD;
  std::optional<UIReplaceHeadFrameTableData> m_headFrameTD;
  Ptr<platform::Material> m_matFlowingLight;
  bool m_isUnlocked = false;
  Subscriptions subscriptions;
};

}  // namespace fern
