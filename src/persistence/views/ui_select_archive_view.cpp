/*
 * Fills the cloud's and the device's panel from two optional summaries and passes their clicks to
 * the presenter. OnOpen must make the score system before it hands the model over, because
 * SetModel comes straight back through SetKeyData to SetSide, which reads a level from it. OnHide
 * releases it, and the next opening makes a new one.
 */
#include "persistence/views/ui_select_archive_view.h"

#include "core/score/score_system_control.h"
#include "core/time/time_helper.h"
#include "persistence/views/ui_select_archive_model.h"
#include "persistence/views/ui_select_archive_presenter.h"

namespace fern {
namespace {

constexpr char kCloudSide[] = "Panel/CloudSavePart";
constexpr char kDeviceSide[] = "Panel/CurrentProgressPart";

}  // namespace

void UISelectArchiveView::OnCtor() { presenter = MakePresenter<UISelectArchivePresenter>(); }

void UISelectArchiveView::OnLoaded() {
  Part(kCloudSide).OnClick("btn_select", {presenter.Get(), &UISelectArchivePresenter::OnCloudArchiveClick});
  Part(kDeviceSide).OnClick("btn_select", {presenter.Get(), &UISelectArchivePresenter::OnNativeArchiveClick});
  OnClick("btn_Retry", {presenter.Get(), &UISelectArchivePresenter::OnRetryClick});
}

void UISelectArchiveView::OnOpen(const Ptr<IUIModel>& args) {
  if (!scoreSystem) scoreSystem = Make<ScoreSystemControl>();
  presenter->SetModel(args.As<UISelectArchiveModel>());
}

void UISelectArchiveView::OnHide() {
  if (scoreSystem) scoreSystem->Release();
  scoreSystem = nullptr;
}

void UISelectArchiveView::SetKeyData(const std::optional<ConflictData>& cloud,
                                     const std::optional<ConflictData>& device) const {
  SetSide(Part(kCloudSide), cloud);
  SetSide(Part(kDeviceSide), device);
  SetNativeState(device.has_value());
  // Shown only when both sides are empty, as neither select button is visible then.
  Show("btn_Retry", !cloud && !device);
}

void UISelectArchiveView::SetSide(const UIElement& side, const std::optional<ConflictData>& data) const {
  side.Show("DataPart", data.has_value());
  side.Show("btn_select", data.has_value());
  side.Show("text_Unknow", !data);
  if (!data) return;

  // Zero stands for never uploaded, so there is no time to show. Both texts are switched either
  // way, since the view may be filled again with other data.
  const bool uploaded = data->UpdateTime != 0;
  side.Show("DataPart/text_timeDesc", uploaded);
  side.Show("DataPart/text_time", uploaded);
  // Turns seconds into milliseconds: 1700000000 goes in as 1700000000000.
  if (uploaded)
    side.SetText("DataPart/text_time", TimeHelper::ConvertLongToDateTime(data->UpdateTime * 1000).ToString());

  // The heroic score is shown as a level, the other three values as they are. This needs
  // scoreSystem, so a side with data can only be filled between OnOpen and OnHide.
  const int level = scoreSystem->scoreSystem_HeroicInstance->GetHeroicInstanceLevelByScore(data->Score_Heroic);
  side.SetText("DataPart/Score/text", level);
  side.SetText("DataPart/Diamond/text", data->Diamond);
  side.SetText("DataPart/Magic/text", data->Magic_Heroic);
  side.SetText("DataPart/Gold/text", data->Gold_Heroic);
}

void UISelectArchiveView::SetNativeState(bool present) const {
  const UIElement side = Part(kDeviceSide);
  side.SetLocalized("text_stateTitle", present ? "云存储选择界面弹窗描述文字104" : "云存储选择界面弹窗描述文字108");
  side.SetLocalized("text_stateDesc", present ? "云存储选择界面按钮文字102" : "云存储选择界面弹窗描述文字107");
}

}  // namespace fern
