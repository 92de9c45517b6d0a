/*
 * Shows the slot that matches a tip's kind and leaves the content to the presenter. OnLoaded must
 * bind the slots before OnOpen can fill one; OnOpen then switches the slot and passes the model
 * on. Hiding goes to the presenter too, which may open the next waiting tip.
 */
#include "ui/overlays/ui_little_tips_view.h"

#include "platform/input/hit_test.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"

namespace fern {

void UILittleTipsView::OnCtor() { m_presenter = MakePresenter<UILittleTipsPresenter>(); }

void UILittleTipsView::OnLoaded() {
  for (int i = 0; i < UILittleTipsPresenter::kSlotCount; ++i) {
    m_goTipsContent.at(i) = Child(Format("Panel/TipsContent_{0}", i));
  }
  m_presenter->Init(m_goTipsContent);
  if (const Ref<platform::Button> background = Root()->Find<platform::Button>("BG")) {
    background->onClick.Add({this, &UILittleTipsView::PassTapBeneathArrow});
  }
}

void UILittleTipsView::PassTapBeneathArrow() const {
  if (m_currnetShowingType != UILittleTipsModel::TipsType::ARROWS) return;
  // The first hit outside this view decides. Hits on the view's own nodes are skipped, as its
  // background lies under every tap; anything else ends the search, even an unusable button, so
  // nothing hidden behind it is pressed.
  for (const platform::Hit& hit : platform::HitTestAll(platform::Input::PointerPosition())) {
    if (!hit.isWidget || !hit.node) return;
    if (hit.node->IsChildOf(*Root())) continue;
    // Looks up through the parents, so a tap on a button's label or icon finds the button.
    const Ref<platform::Button> button = hit.node->GetComponentInParent<platform::Button>(false);
    if (button && button->IsUsable()) button->Click();
    return;
  }
}

void UILittleTipsView::OnOpen(const Ptr<IUIModel>& args) {
  const auto model = args.As<UILittleTipsModel>();
  if (!model) return;
  SwitchContent(model->tipsType);
  m_presenter->SetTipsModel(model);
}

void UILittleTipsView::SwitchContent(UILittleTipsModel::TipsType type) {
  // The kind is kept when the view hides, so reopening with the same kind finds its slot already
  // active.
  if (type == m_currnetShowingType) return;
  m_currnetShowingType = type;
  // NONE takes the value 0, so LEVEL_BUTTON gives slot 0 and ARROWS slot 6; NONE itself gives -1
  // and leaves the slots alone.
  const int slot = static_cast<int>(type) - 1;
  if (slot < 0 || slot >= UILittleTipsPresenter::kSlotCount) return;
  for (int i = 0; i < UILittleTipsPresenter::kSlotCount; ++i) {
    if (m_goTipsContent.at(i)->ActiveSelf() != (i == slot)) m_goTipsContent.at(i)->SetActive(i == slot);
  }
}

void UILittleTipsView::RefreshLocalization() { m_presenter->RefreshLocalization(); }

void UILittleTipsView::Update(float) { m_presenter->Update(); }

void UILittleTipsView::OnHide() { m_presenter->OnViewHide(); }

}  // namespace fern
