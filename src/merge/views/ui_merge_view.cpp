/*
 * Shows a short notice after a merge message for a creature whose table row gives chain number 5.
 * That message only sets or clears a flag; the camera's return then opens the view if the flag is
 * set and the view is not open already. The view closes itself after kShowSeconds, and hiding it
 * clears the flag, so that the next camera return does not bring it back.
 */
#include "merge/views/ui_merge_view.h"

#include "base/parse.h"
#include "base/text.h"
#include "config/table_row.h"
#include "core/bus/game_notifycation.h"
#include "core/util/game_coroutine_util.h"
#include "map/messages.h"
#include "merge/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kAdvancedChainNumber = 5;
constexpr float kShowSeconds = 2.5f;

}  // namespace

void UIMergePresenter::AttachView(UIBaseView& uiPanelView) {
  UIBasePresenter::AttachView(uiPanelView);
  m_isMeetConditionOfChainNumber = false;
  subscriptions.Add(MSG_UI_PUPULATION_NOTIFY_MERGE_EVENT, {this, &UIMergePresenter::OnMergeEvent});
  subscriptions.Add(MSG_CAMERA_FROM_FOCUS_BACK_2_NORMAL, {this, &UIMergePresenter::OnCameraBack});
}

void UIMergePresenter::OnMergeEvent(int, int creatureId) {
  const std::optional<int> number = TryParseInt(OrEmpty(TableRow("table_merge", creatureId).Get("ChainNumber")));
  // Text that is no number gives an empty optional, which equals no int, so such a merge clears
  // the flag that an earlier one set.
  m_isMeetConditionOfChainNumber = number == kAdvancedChainNumber;
}

void UIMergePresenter::OnCameraBack() {
  if (!m_isMeetConditionOfChainNumber || UIManager::GetInstance().PanelIsOpen(UIDefine::UIMergeView)) return;
  UIManager::GetInstance().Open(UIDefine::UIMergeView);
}

void UIMergeView::OnCtor() { m_presenter = MakePresenter<UIMergePresenter>(); }

void UIMergeView::RefreshLocalization() { SetLocalized("Panel/Bg/text_Desc", "生物高级合成动画面板内容"); }

void UIMergeView::OnOpen(const Ptr<IUIModel>& args) {
  if (const auto model = args.As<UIMergeModel>()) SetText("Panel/Bg/text_Desc", model->desc);
  GameCoroutineUtil::Instance()->StartCoroutine(CloseSoon());
}

void UIMergeView::OnHide() { m_presenter->OnHide(); }

Routine UIMergeView::CloseSoon() {
  co_await Seconds(kShowSeconds);
  UIManager::GetInstance().Close(UIDefine::UIMergeView);
}

}  // namespace fern
