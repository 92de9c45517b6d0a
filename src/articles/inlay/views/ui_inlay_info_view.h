#pragma once

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_item_list.h"

namespace fern {

class UIInlayInfoModel;
class UIInlayInfoView;

// Gathers what an inlay host needs, and leads on to the book.
class UIInlayInfoPresenter : public UIPresenter<UIInlayInfoView> {
 public:
  void SetData(const Ptr<UIInlayInfoModel>& model);
  void Hide();
  void OpenIllustrated();

 private:
  void RefreshArea0();
  void RefreshArea1();
  void RefreshArea2();
  void RefreshChain();

  Ptr<UIInlayInfoModel> _model;
  int _inlayNeedArticleId = -1;
};

// What an inlay host needs: the piece and what it is made from, how many fill the host, what the host becomes, and
// the piece's chain.
class UIInlayInfoView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  UIElement Area0Tr() const { return Part("Panel/Bg/Area0"); }
  UIElement Area1Tr() const { return Part("Panel/Bg/Area1"); }
  UIElement Area2Tr() const { return Part("Panel/Bg/Area2"); }
  UIElement ScrollViewTr() const { return Part("Panel/Bg/ScrollView"); }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  friend class UIInlayInfoPresenter;
  void MarkClick();

  Ptr<UIInlayInfoPresenter> presenter;
  UIItemList<> chain;
};

}  // namespace fern
