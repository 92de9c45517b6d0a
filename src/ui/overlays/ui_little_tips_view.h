#pragma once

#include <deque>

#include "base/ordered_map.h"
#include "ui/core/ui_base_view.h"
#include "ui/overlays/ui_little_tips_model.h"

namespace fern {

class LittleTipsContent;

// Shows one little tip at a time, until a tap closes it. A request of the kind on show replaces it; others wait.
class UILittleTipsView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;
  void OnChangeUser() override { m_modelQueue.clear(); }

 private:
  using TipsType = UILittleTipsModel::TipsType;

  void OnReceviveMsg(const Ptr<UILittleTipsModel>& model);
  void SetTipsModel(const Ptr<UILittleTipsModel>& model);
  // Empty while nothing is on show.
  Ptr<LittleTipsContent> CurrentContent() const;

  OrderedMap<TipsType, Ptr<LittleTipsContent>> contents;
  Ptr<UILittleTipsModel> m_currentModel;
  std::deque<Ptr<UILittleTipsModel>> m_modelQueue;
};

}  // namespace fern
