/*
 * Runs two speech bubbles that differ in their base class and in the HUD type they answer to. Init
 * fetches the text and pop-out components from the widget's node, Refresh passes them to the
 * shared Speak, and OnHide stops the typing. Speak reads the view's model, so the base Refresh has
 * to come first.
 */
#include "hud/widgets/hud_text.h"

#include "config/localization.h"
#include "hud/widgets/hud_dialogue_text.h"
#include "platform/scene/node.h"
#include "ui/motion/pop_out_and_close.h"

namespace fern {
namespace {

// Types the model's text and hides the widget when the bubble's own clip is over.
void Speak(HUDBase& view, const Ref<HUD_DialogueText>& dialogue, const Ref<PopOutAndClose>& popOut, float hold) {
  const Ptr<HUDModelBase>& model = view.Model();
  if (!model || !dialogue) return;
  dialogue->StartDoText(Localization::GetInstance().Format(model->descKey), hold);
  // The countdown's length comes from the pop-out clip, not from `hold`; without that component no
  // countdown starts here.
  if (popOut) view.StartHideCountdown(popOut->GetTotleTime());
}

}  // namespace

void HUDText::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  // The base has run by now, but without a node both components stay unset, which Speak and OnHide
  // allow for.
  if (!go) return;
  m_dialogueText = go->GetComponent<HUD_DialogueText>();
  m_popOutAndClose = go->GetComponent<PopOutAndClose>();
}

void HUDText::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  if (Kind() == HUDType::PureText) Speak(*this, m_dialogueText, m_popOutAndClose, HoverTime);
}

void HUDText::OnHide() {
  HUDViewBase::OnHide();
  // Keeps the text tween from running on in a hidden bubble.
  if (m_dialogueText) m_dialogueText->StopTween();
}

void HUDDialogText_Reno::Init(const Ref<Node>& go) {
  HUDViewBase_Renovation::Init(go);
  if (!go) return;
  m_dialogueText = go->GetComponent<HUD_DialogueText>();
  m_popOutAndClose = go->GetComponent<PopOutAndClose>();
}

void HUDDialogText_Reno::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase_Renovation::Refresh(newModel);
  if (Kind() == HUDType::DialogText_Renovation) Speak(*this, m_dialogueText, m_popOutAndClose, HUDText::HoverTime);
}

void HUDDialogText_Reno::OnHide() {
  HUDViewBase_Renovation::OnHide();
  if (m_dialogueText) m_dialogueText->StopTween();
}

}  // namespace fern
