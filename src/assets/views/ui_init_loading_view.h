#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "ui/core/ui_base_view.h"

namespace fern {

class MergeSlider;
class UIInitLoadingPresenter;
namespace platform {
class Font;
class Text;
}  // namespace platform

// The game's first screen: its name, the progress of start-up and the version.
class UIInitLoadingView : public UIBaseView {
 public:
  // These may be called before the panel is loaded. An empty version hides its label.
  void SetSliderValue(float value) const;
  void SetVersionNumberStr(std::string_view text) const;
  Ptr<platform::Font> GetEnFontAsset() const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIInitLoadingPresenter> presenter;
  Ref<MergeSlider> mergeSlider;
  Ref<platform::Text> textVersion;
};

// Follows start-up on the bus, whether or not its screen is open.
class UIInitLoadingPresenter : public UIPresenter<UIInitLoadingView> {
 public:
  void AttachView(UIBaseView& view) override;
  // Forgets the files that were announced and counted.
  void Release();

  std::string VersionNumberStr;

 private:
  void SetLoadingProgress(float progress) const;
  void OnVersionNumber(const std::string& version);
  void NotifyAssetsSumCB(int id, int count, const std::string& label);
  void NotifyLoadOverOneAssetCB(int id);
  void GetEnFontAssetCallback(const std::string& text, const Action<std::string, Ptr<platform::Font>>& callback) const;

  std::unordered_map<int, int> assetsSums;  // the files announced, by loading id
  int currentLoadingID = -1;
  int loadOverSum = 0;
};

}  // namespace fern
