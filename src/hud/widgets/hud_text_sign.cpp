#include "hud/widgets/hud_text_sign.h"

#include "config/localization.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"

namespace fern {
namespace {

constexpr float kSignSeconds = 2;

}  // namespace

void HUDTextSign::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  text = TryGet<platform::WorldText>("Bg/Text");
}

void HUDTextSign::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  if (Kind() != HUDType::TextSign) return;
  if (text) text->SetText(Localization::GetInstance().Format(model->descKey));
  StopRoutine(hiding);
  hiding = StartRoutine(this, HideFunc());
}

Routine HUDTextSign::HideFunc() {
  co_await Seconds(kSignSeconds);
  OnHide();
}

void HUDTextSign::OnHide() {
  HUDViewBase::OnHide();
  if (text) text->SetText("");
}

void HUDTextWithBg::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  m_textDesc = TryGet<platform::WorldText>("text_Desc");
}

void HUDTextWithBg::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  if (model) SetText(model->descKey);
}

void HUDTextWithBg::SetText(std::string_view descKey) {
  if (descKey.empty() || !m_textDesc) return;
  m_textDesc->SetText(Localization::GetInstance().Format(descKey));
}

}  // namespace fern
