#pragma once

#include "ui/core/ui_base_presenter.h"

namespace fern {

class UITopMaskView;
class UIWaitingModel;

// Opens the waiting mask while the game waits for a sign-in, a payment or the network, and says what went wrong when
// the wait takes too long.
class UITopMaskPresenter : public UIPresenter<UITopMaskView> {
 public:
  void AttachView(UIBaseView& view) override;

  // The wait on the screen; the time-out answers for this one.
  void SetModel(const Ptr<UIWaitingModel>& model);
  void WaitingTimeOut() const;

 private:
  // A wait begins with its model, and ends without one.
  void OpenWaitingViewFunc(bool isOpen, const Ptr<UIWaitingModel>& model);

  Ptr<UIWaitingModel> m_model;
};

}  // namespace fern
