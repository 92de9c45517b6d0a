/*
 * Shows and hides the two parts of a story's overlay, the black bars and the full-screen tap
 * layer, as signals come in. The presenter subscribes when it is attached, opens the view on a
 * signal and names the part to show; a tap on either button hides that button's part and then
 * sends the message that moves the story on.
 */
#include "outpost/views/ui_black_bar_view.h"

#include "homeland/messages.h"
#include "outpost/signal_type.h"
#include "platform/scene/node.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/motion/float_up_and_down.h"

namespace fern {
namespace {

constexpr char kFullScreen[] = "Panel/btn_FullScreen";
constexpr char kClickText[] = "Panel/text_Click";
constexpr char kBarUp[] = "Panel/img_up";
constexpr char kBarDown[] = "Panel/img_down";
constexpr char kJump[] = "Panel/img_up/text_btn_Jump";

}  // namespace

void UIBlackBarPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  subscriptions.Add(MSG_RENOVATION_CAST_SIGNAL, {this, &UIBlackBarPresenter::OnReceiveSignalCB});
}

void UIBlackBarPresenter::DetachView(UIBaseView& view) {
  subscriptions.Clear();
  UIBasePresenter::DetachView(view);
}

void UIBlackBarPresenter::OnReceiveSignalCB(const std::string&, SignalType type, const std::string& param1,
                                            const std::string&, const std::string&) {
  if (type == SignalType::MarkOfClick) {
    // Opening comes before ShowPart, which does nothing while the view has no root.
    UIManager::GetInstance().Open(UIDefine::UIBlackBarView);
    View().ShowPart(static_cast<int>(SignalType::MarkOfClick));
  } else if (type == SignalType::OpenBalckBarView && param1 == "1") {
    UIManager::GetInstance().Open(UIDefine::UIBlackBarView);
    View().ShowPart(static_cast<int>(SignalType::OpenBalckBarView));
  } else if (type == SignalType::OpenBalckBarView) {
    // The same signal with any parameter but "1" takes the bars away and leaves the tap layer
    // alone.
    View().HideJumpPlotPart();
  }
}

void UIBlackBarPresenter::OnClickJumpBtn() {
  View().HideJumpPlotPart();
  Notify(MSG_RENOVATION_PLOT_JUMP_EVENT);
}

void UIBlackBarPresenter::OnClickFullScreenBtn() {
  // Hidden before the message goes out: should the resumed story ask for another tap at once,
  // hiding afterwards would take the new layer away.
  View().HideClickPart();
  Notify(MSG_RENOVATION_RESUME_STORY);
}

void UIBlackBarView::OnCtor() { presenter = MakePresenter<UIBlackBarPresenter>(); }

void UIBlackBarView::OnLoaded() {
  m_floatUpAndDown_textClick = Child(kClickText)->GetComponent<FloatUpAndDown>();
  OnClick(kJump, {presenter.Get(), &UIBlackBarPresenter::OnClickJumpBtn});
  OnClick(kFullScreen, {presenter.Get(), &UIBlackBarPresenter::OnClickFullScreenBtn});
  // Both parts start hidden whatever state the layout has them in, so opening the view shows
  // neither by itself.
  HideJumpPlotPart();
  HideClickPart();
}

void UIBlackBarView::RefreshLocalization() {
  SetLocalized(kJump + std::string("/Text"), "剧情界面文字key01");
  SetLocalized(kClickText + std::string("/Text"), "剧情界面文字key02");
}

// Before the view has been loaded there is nothing to show or hide.
void UIBlackBarView::ShowPart(int signalType) {
  if (!Root()) return;
  if (signalType == static_cast<int>(SignalType::MarkOfClick)) {
    Show(kFullScreen);
    Show(kClickText);
    if (m_floatUpAndDown_textClick) m_floatUpAndDown_textClick->StartFloat();
  } else if (signalType == static_cast<int>(SignalType::OpenBalckBarView)) {
    Show(kBarUp);
    Show(kBarDown);
  }
}

void UIBlackBarView::HideJumpPlotPart() {
  if (!Root()) return;
  // The skip button is a child of the upper bar and disappears with it.
  Hide(kBarUp);
  Hide(kBarDown);
}

void UIBlackBarView::HideClickPart() {
  if (!Root()) return;
  if (m_floatUpAndDown_textClick) m_floatUpAndDown_textClick->StopFloat();
  Hide(kFullScreen);
  Hide(kClickText);
}

}  // namespace fern
