#pragma once

#include <string>
#include <vector>
#include "hud/core/hud_view_base.h"
#include "hud/messages.h"

namespace fern {

class FloatUpAndDown;
class PopOutAndClose;
namespace platform {
class SpriteRenderer;
}

// A bobbing mark to tap over a piece of the decoration scene, with a red point while there is news.
class HUDIconMark_Reno : public HUDViewBase_Renovation {
 public:
  using eIconMarkType = RenovationMarkType;

  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnClick(const Ref<Node>& go) override;
  // A row of the article display table; below 1, nothing changes.
  void RefreshIcon(int iconMarkType, int uiShowID);

 private:
  Ref<Node> m_goIconParent;
  Ref<platform::SpriteRenderer> m_spriteBG;
  Ref<platform::SpriteRenderer> m_spriteIcon;
  Ref<Node> m_goSandglass;
  Ref<Node> m_goRedPoint;
  Ref<Node> m_goGreenMark;
  Ref<FloatUpAndDown> m_floatUpAndDown;
};

// A bobbing picture to tap, loaded by its name: what a pet would like to eat.
class HUDIconWithResName : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnClick(const Ref<Node>& go) override;
  void RefreshIcon(const std::string& name);

 private:
  Ref<platform::SpriteRenderer> m_spriteIcon;
  Ref<FloatUpAndDown> m_floatUpAndDown;
};

// One picture of a group that pops up at a cell: a combo's count, or a reward's praise.
class HUDPurePicture : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;

  // Shows only the picture at that place of the group; 1 leaves them as they are.
  void ShowIconByIndex(int index);
  void ShowCombo(int comboCount) { ShowIconByIndex(comboCount); }
  void ShowLevelReward() { ShowIconByIndex(0); }
  void ShowComboReward() { ShowIconByIndex(8); }

 private:
  std::vector<Ref<Node>> m_goIcons;
  Ref<PopOutAndClose> m_popOutAndClose;
};

}  // namespace fern
