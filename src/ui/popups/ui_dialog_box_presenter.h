#pragma once

#include "base/delegate.h"
#include "ui/core/ui_base_presenter.h"

namespace fern {

class UIDialogBoxView;

// Walks the lines of a conversation, and tells the story and the guide when it has ended.
class UIDialogBoxPresenter : public UIPresenter<UIDialogBoxView> {
 public:
  void AttachView(UIBaseView& view) override;

  void Begin(int firstLine, const Action<>& told = {});
  // A tap that comes too soon after the last line is ignored.
  void OnBtnClickNext();

 private:
  void ShowNextLine();
  void Finish();

  int index = -1;        // the next line's id; -1 between scripts
  double clickTime = 0;  // the real time at which the last line was shown
  Action<> told;         // the script's own listener, told when it has been read to its end
};

}  // namespace fern
