#pragma once

#include <array>
#include <deque>

#include "ui/core/ui_base_presenter.h"
#include "ui/overlays/ui_little_tips_model.h"

namespace fern {

namespace platform {
class Node;
}

class LittleTipsContent;
class UILittleTipsView;

// Shows one little tip at a time, until its view closes. A request of the kind on show replaces it in place; a request
// of another kind waits for it to close.
class UILittleTipsPresenter : public UIPresenter<UILittleTipsView> {
 public:
  using TipsType = UILittleTipsModel::TipsType;
  static constexpr int kSlotCount = 7;

  UILittleTipsPresenter();

  void AttachView(UIBaseView& view) override;
  // Binds each kind to its slot of the loaded view, in the order of the kinds.
  void Init(const std::array<Ref<platform::Node>, kSlotCount>& slots) const;

  // Shows the model in its kind's slot. An empty model is ignored.
  void SetTipsModel(const Ptr<UILittleTipsModel>& model);
  void RefreshLocalization() const;
  void Update() const;
  void OnViewHide();
  void ChangeUser() { m_modelQueue.clear(); }

 private:
  void OnReceviveMsg(const Ptr<UILittleTipsModel>& model);
  // Empty for a kind outside the seven.
  LittleTipsContent* ContentOf(TipsType type) const;

  Ptr<LittleTipsContent> m_levelBtnView;
  Ptr<LittleTipsContent> m_upgradeSliderView;
  Ptr<LittleTipsContent> m_scoreView;
  Ptr<LittleTipsContent> m_articleView;
  Ptr<LittleTipsContent> m_selectLevelView;
  Ptr<LittleTipsContent> m_showTextView;
  Ptr<LittleTipsContent> m_arrowsView;

  Ptr<UILittleTipsModel> m_currentModel;  // kept after the view hides
  std::deque<Ptr<UILittleTipsModel>> m_modelQueue;
  TipsType m_currentShowingType = TipsType::NONE;  // NONE while the view is closed
};

}  // namespace fern
