/*
 * Drives the loading screen from messages on the bus. The presenter receives them and passes
 * progress and version on to its view, which guards against widgets that are not there yet.
 * Progress comes either as a finished fraction or as files announced and completed under a loading
 * id, from which the presenter works out the fraction.
 */
#include "assets/views/ui_init_loading_view.h"

#include "assets/messages.h"
#include "config/messages.h"
#include "platform/text/font.h"
#include "platform/widgets/text.h"
#include "ui/widgets/merge_slider.h"

namespace fern {

void UIInitLoadingView::OnCtor() { presenter = MakePresenter<UIInitLoadingPresenter>(); }

void UIInitLoadingView::OnLoaded() {
  mergeSlider = Get<MergeSlider>("Panel/slider_Bg");
  textVersion = Get<platform::Text>("Panel/text_Version");
}

void UIInitLoadingView::OnOpen(const Ptr<IUIModel>&) {
  mergeSlider->IsFloot = true;
  SetSliderValue(0);
  // A version that arrived while the screen was closed was only stored in the presenter, so it is
  // shown here.
  SetVersionNumberStr(presenter->VersionNumberStr);
}

void UIInitLoadingView::OnHide() { presenter->Release(); }

void UIInitLoadingView::SetSliderValue(float value) const {
  if (mergeSlider) mergeSlider->SetValue(value);
}

void UIInitLoadingView::SetVersionNumberStr(std::string_view text) const {
  if (!textVersion) return;
  textVersion->SetText(text);
  textVersion->GetNode().SetActive(!text.empty());
}

Ptr<platform::Font> UIInitLoadingView::GetEnFontAsset() const {
  return textVersion ? textVersion->Style().font : nullptr;
}

void UIInitLoadingPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  subscriptions.Add(MSG_UI_LOADING_PROGRESS_VALUE, {this, &UIInitLoadingPresenter::SetLoadingProgress});
  subscriptions.Add(MSG_UI_NOTIFY_VESION_NUMBER, {this, &UIInitLoadingPresenter::OnVersionNumber});
  subscriptions.Add(MSG_UI_LOADING_ASSETS_SUM, {this, &UIInitLoadingPresenter::NotifyAssetsSumCB});
  subscriptions.Add(MSG_UI_LOADING_LOAD_OVER_ONE_ASSET, {this, &UIInitLoadingPresenter::NotifyLoadOverOneAssetCB});
  subscriptions.Add(MSG_FontAsset_GetENFontAsset, {this, &UIInitLoadingPresenter::GetEnFontAssetCallback});
}

void UIInitLoadingPresenter::Release() {
  // The next opening then starts its sums afresh instead of adding to old ones.
  loadOverSum = 0;
  assetsSums.clear();
}

void UIInitLoadingPresenter::SetLoadingProgress(float progress) const { View().SetSliderValue(progress); }

void UIInitLoadingPresenter::OnVersionNumber(const std::string& version) {
  VersionNumberStr = version;
  if (View().IsOpen()) View().SetVersionNumberStr(version);
}

// Announcements for the same id add up: 3 files and then 5 make a total of 8.
void UIInitLoadingPresenter::NotifyAssetsSumCB(int id, int count, const std::string&) { assetsSums[id] += count; }

void UIInitLoadingPresenter::NotifyLoadOverOneAssetCB(int id) {
  loadOverSum = id == currentLoadingID ? loadOverSum + 1 : 0;
  currentLoadingID = id;
  // Looking up an id that was never announced inserts a total of 0, and the test keeps that out of
  // the division. The cast avoids integer division: 2 of 8 gives 0.25, not 0.
  if (const int total = assetsSums[id]; total > 0) View().SetSliderValue(static_cast<float>(loadOverSum) / total);
}

void UIInitLoadingPresenter::GetEnFontAssetCallback(const std::string& text,
                                                    const Action<std::string, Ptr<platform::Font>>& callback) const {
  // The text goes back unchanged beside the font, which is null until the version label has been
  // loaded.
  callback(text, View().GetEnFontAsset());
}

}  // namespace fern
