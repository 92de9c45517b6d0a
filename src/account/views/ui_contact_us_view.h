#pragma once

#include <vector>

#include "core/bus/subscriptions.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIContactUsPresenter;
class UIQuestionnaireBtnPresenter;

// Words for the makers from the settings: a kind of message chosen from a list, and the text.
class UIContactUsView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  void ShowCount(int length, int maximum) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  friend class UIContactUsPresenter;
  Ptr<UIContactUsPresenter> m_presenter;
};

class UIContactUsPresenter : public UIPresenter<UIContactUsView> {
 public:
  void Open();
  void OnInputValueChanged(const std::string& text);
  void OnSend();

  int maxCount = 0;
  std::vector<int> feedbacks;  // the kinds, in the list's order
};

// The survey's button on the homeland's and the new homeland's main screens, while there is a survey to answer.
class UIQuestionnaireBtnView : public UIBaseView {
 protected:
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  void Refresh();
};

// The survey: the first button opens it in the browser, the second then pays its diamonds, once.
class UIQuestionnaireView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnLoaded() override;

 private:
  void OnAnswer();
  void OnCollect();
};

}  // namespace fern
