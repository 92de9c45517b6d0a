/*
 * Puts up a popup in place of an advert and reports true or false from its two buttons.
 * RegisterAdsAnalyticsViews gives PretendAdverts the function that opens it. That function wraps
 * the answer callback in a model, OnOpen keeps the model, and Answer uses it up.
 */
#include "ads_analytics/views/ui_pretend_advert_view.h"

#include "ads_analytics/views/ui_authorization_tracking_view.h"
#include "platform/plugins/pretend_adverts.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

void ShowPretendAdvert(std::string space, Action<bool> answer) {
  UIManager::GetInstance().Open(UIDefine::UIPretendAdvertView, Make<UIPretendAdvertModel>(std::move(space), answer));
}

}  // namespace

void UIPretendAdvertView::OnLoaded() {
  OnClick("Panel/Buttons/btn_Finish", {this, [this] { Answer(true); }});
  OnClick("Panel/Buttons/btn_Skip", {this, [this] { Answer(false); }});
}

void UIPretendAdvertView::OnOpen(const Ptr<IUIModel>& args) {
  // The advert's place is the advertising service's own id, which means nothing to the player.
  model = args.As<UIPretendAdvertModel>();
}

// Answers once, however often it is tapped.
void UIPretendAdvertView::Answer(bool watched) {
  // The member is emptied before anything else runs, so a second tap finds no model, and a
  // callback that opens another advert can store a new model without losing it.
  const Ptr<UIPretendAdvertModel> answered = std::exchange(model, nullptr);
  UIManager::GetInstance().Close(UIDefine::UIPretendAdvertView);
  if (answered && answered->answer) answered->answer(watched);
}

void RegisterAdsAnalyticsViews(UIManager& views) {
  views.Register<UIPretendAdvertView>(UIDefine::UIPretendAdvertView);
  views.Register<UIAuthorizationTrackingView>(UIDefine::UIAuthorizationTrackingView);
  platform::PretendAdverts::SetScreen(&ShowPretendAdvert);
}

}  // namespace fern
