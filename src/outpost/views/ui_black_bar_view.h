#pragma once

#include <string>

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class FloatUpAndDown;
class UIBlackBarView;
enum class SignalType;

// Listens to the stories' signals for the whole run, whether or not its view is open: the black bars with their skip
// button, and the tap-to-continue layer.
class UIBlackBarPresenter : public UIPresenter<UIBlackBarView> {
 public:
  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;

  void OnClickJumpBtn();
  void OnClickFullScreenBtn();

 private:
  void OnReceiveSignalCB(const std::string& name, SignalType type, const std::string& param1, const std::string& param2,
                         const std::string& param3);
};

// The story's letterbox: bars at the top and the bottom with a skip button, and a full-screen tap layer with a
// floating hint. Each part is shown by its signal and hidden by its button; the view itself stays open.
class UIBlackBarView : public UIBaseView {
 public:
  void ShowPart(int signalType);
  void HideJumpPlotPart();
  void HideClickPart();

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;

 private:
  Ptr<UIBlackBarPresenter> presenter;
  Ref<FloatUpAndDown> m_floatUpAndDown_textClick;
};

}  // namespace fern
