#pragma once

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIAppraisePopUpModel;
class UIFiveStarPresenter;
class UIFeedbackPresenter;

// Asks the player to rate the game: not now, write to us instead, or rate it in the store.
class UIFiveStarView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIFiveStarPresenter> m_presenter;
};

class UIFiveStarPresenter : public UIPresenter<UIFiveStarView> {
 public:
  void Open(const Ptr<IUIModel>& args);
  void Hide();
  void OnClickCancleBtn();
  void OnClickFeedbackBtn();
  void OnClickAppraiseBtn();

 private:
  Ptr<UIAppraisePopUpModel> model;
};

// A few words for the makers instead of a rating: up to 200 characters.
class UIFeedbackView : public UIBaseView {
 public:
  static constexpr int kMaxLength = 200;

  void RefreshLocalization() override;
  void ShowCount(int length) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnHide() override;

 private:
  Ptr<UIFeedbackPresenter> m_presenter;
};

class UIFeedbackPresenter : public UIPresenter<UIFeedbackView> {
 public:
  void OnInputValueChanged(const std::string& text);
  void OnClickFeedbackBtn();
  void OnClickCloseBtn();
};

}  // namespace fern
