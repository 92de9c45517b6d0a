#pragma once

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIIllustrationItemList;
class UIPopUpHabitatModel;

// Keeps the habitat model while the popup shows.
class UIHabitatPresenter : public UIBasePresenter {
 public:
  Ptr<UIPopUpHabitatModel> model;
};

// A plot that opens for a creature's habitat: the chain that lives there, its rarity and its picture.
class UIHabitatView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void OnIlluInfoClick();
  void OnRewardInfoClick();

  Ptr<UIHabitatPresenter> m_presenter;
  Ptr<UIIllustrationItemList> itemList;
};

// What a habitat grants: its creature and its building.
class UIHabitatRewardView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIHabitatPresenter> m_presenter;
};

}  // namespace fern
