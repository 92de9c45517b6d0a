#pragma once

#include <string>

#include "base/delegate.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

class UIManager;

// What the pretend advert shows, and whom it tells how it ended.
class UIPretendAdvertModel : public UIModel {
 public:
  UIPretendAdvertModel(std::string space, const Action<bool>& watched) : adSpace(std::move(space)), answer(watched) {}

  std::string adSpace;
  Action<bool> answer;  // true: watched to the end
};

// The desktop's stand-in for an advert: a full screen that says it is pretend, with Finish and Skip.
class UIPretendAdvertView : public UIBaseView {
 protected:
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  void Answer(bool watched);

  Ptr<UIPretendAdvertModel> model;
};

// The views of adverts and analytics; also shows the pretend adverts on this screen.
void RegisterAdsAnalyticsViews(UIManager& views);

}  // namespace fern
