#pragma once

#include <array>
#include <string_view>

#include "ui/core/ui_base_view.h"

namespace fern {

class UIDialogBoxPresenter;

// Plays a scripted conversation: portraits on a darkened screen and a line of text, one for each tap.
class UIDialogBoxView : public UIBaseView {
 public:
  static constexpr int kPortraitCount = 4;

  struct Portrait {
    std::string_view res;  // empty: nobody stands here
    std::string_view nameKey;
    bool flip = false;
  };

  // One line of a script.
  struct DialogParam {
    int portraitIndex = -1;  // who speaks
    std::string_view textKey;
    std::string_view textKey2;  // shown in the middle of the screen
    std::array<Portrait, kPortraitCount> portraits;
    float blackScreen = 0;
    int taskCard = -1;
  };

  void ShowContent(const DialogParam& line) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void ShowPortrait(int index, const Portrait& portrait, bool highlight) const;

  Ptr<UIDialogBoxPresenter> presenter;
  Ptr<UIModel> cachedRequest;  // the request that the popup cache is waiting on
};

}  // namespace fern
