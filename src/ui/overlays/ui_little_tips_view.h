#pragma once

#include <array>

#include "ui/core/ui_base_view.h"
#include "ui/overlays/ui_little_tips_model.h"
#include "ui/overlays/ui_little_tips_presenter.h"

namespace fern {

// The little tips: seven slots, one for each kind, of which one shows at a time. A tap beside the tip closes it; a tap
// beside an arrow also reaches the button that it lands on, for the arrow only points the way and asks nothing.
class UILittleTipsView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  // Shows the slot of a kind and hides the others. A kind outside the seven changes nothing.
  void SwitchContent(UILittleTipsModel::TipsType type);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;
  void OnChangeUser() override { m_presenter->ChangeUser(); }

 private:
  // While an arrow shows: the usable button beneath the finger, outside the tip, is pressed as well.
  void PassTapBeneathArrow() const;

  Ptr<UILittleTipsPresenter> m_presenter;
  std::array<Ref<Node>, UILittleTipsPresenter::kSlotCount> m_goTipsContent;  // "Panel/TipsContent_0" to "_6"
  UILittleTipsModel::TipsType m_currnetShowingType = UILittleTipsModel::TipsType::NONE;  // the slot last shown
};

}  // namespace fern
