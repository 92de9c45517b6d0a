#pragma once

#include <vector>

#include "core/bus/subscriptions.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIHeadIconPartView;
class UIReplaceHeadIconPresenter;

// The choice of the player's head icon: every icon in table order, the locked ones dark with their tip on a tap. The
// icon tapped last is saved when the screen closes.
class UIReplaceHeadIconView : public UIBaseView {
 public:
  static constexpr char kItemTemplate[] = "Panel/img_Bg/Icons/Content/HeadIconPart";

  const std::vector<Ptr<UIHeadIconPartView>>& Items() const { return items; }

 protected:
  void OnCtor() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  friend class UIReplaceHeadIconPresenter;
  Ptr<UIReplaceHeadIconPresenter> m_presenter;
  std::vector<Ptr<UIHeadIconPartView>> items;
};

class UIReplaceHeadIconPresenter : public UIPresenter<UIReplaceHeadIconView> {
 public:
  void Open();
  void Hide();

 private:
  int m_choice = 0;
  Subscriptions whileOpen;
};

}  // namespace fern
