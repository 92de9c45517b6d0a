#pragma once

#include "hud/core/hud_view_base.h"

namespace fern {

class HUD_DialogueText;
class PopOutAndClose;

// What a creature or an item says, in a bubble over it. The bubble hides when it has typed, held and closed.
class HUDText : public HUDViewBase {
 public:
  static constexpr float HoverTime = 2.0f;

  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnHide() override;

 private:
  Ref<HUD_DialogueText> m_dialogueText;
  Ref<PopOutAndClose> m_popOutAndClose;
};

// The same bubble over a character of the decoration scene.
class HUDDialogText_Reno : public HUDViewBase_Renovation {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnHide() override;

 private:
  Ref<HUD_DialogueText> m_dialogueText;
  Ref<PopOutAndClose> m_popOutAndClose;
};

}  // namespace fern
