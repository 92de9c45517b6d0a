/*
 * Registers two windows with the gallery, each opened through the UI manager with a newly made
 * model when its sample runs.
 */
#include "ads_analytics/views/ui_authorization_tracking_view.h"
#include "ads_analytics/views/ui_pretend_advert_view.h"
#include "gallery/gallery.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void AddAdvertSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UIPretendAdvertView, [] {
    // The callback is default-constructed, so the sample supplies no handler for the advert's
    // result.
    UIManager::GetInstance().Open(UIDefine::UIPretendAdvertView,
                                  Make<UIPretendAdvertModel>("fh_reward_checkin", Action<bool>()));
  });
  gallery.Add(UIDefine::UIAuthorizationTrackingView, [] {
    UIManager::GetInstance().Open(UIDefine::UIAuthorizationTrackingView, Make<UIAuthorizationTrackingModel>());
  });
}

}  // namespace fern
