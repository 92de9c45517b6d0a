#pragma once

#include "base/object.h"
#include "core/bus/subscriptions.h"

namespace fern {

class UIBaseView;

// The half of a screen that gathers its data and answers its buttons. Its view makes it with MakePresenter.
class UIBasePresenter : public Object {
 public:
  // An override calls these first.
  virtual void AttachView(UIBaseView& uiPanelView);
  virtual void DetachView(UIBaseView& uiPanelView);
  virtual void RequestData() {}

 protected:
  // Closes the view through the view manager, even while its opening clip plays.
  void CloseView(bool jumpView = false) const;

  Ref<UIBaseView> m_uiPanelView;
  Subscriptions subscriptions;  // cleared on detaching
};

// A presenter that knows its view's class, which may be incomplete wherever View is not called.
template <class ViewType>
class UIPresenter : public UIBasePresenter {
 protected:
  ViewType& View() const { return static_cast<ViewType&>(*m_uiPanelView); }
};

}  // namespace fern
