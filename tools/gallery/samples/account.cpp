#include "account/messages.h"
#include "assets/messages.h"
#include "gallery/gallery.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

void OpenLogin(bool withButtons, bool withPlatforms) {
  UIManager& views = UIManager::GetInstance();
  Notify(MSG_UI_NOTIFY_VESION_NUMBER, "1.5.0");
  Notify(MSG_LOGIN_SHOWBTNCONTENT, withButtons);
  views.Open(UIDefine::UILoginView);
  views.GetPanelView(UIDefine::UILoginView)->Show("PlatformPopUp", withPlatforms);
}

}  // namespace

void AddAccountSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UILoginView, [] { OpenLogin(true, false); });
  gallery.Add("UILoginView.platforms", [] { OpenLogin(true, true); });
  gallery.Add("UILoginView.returning", [] { OpenLogin(false, false); });
  gallery.Add(UIDefine::UISettingView);
  gallery.Add(UIDefine::UIReplaceHeadIconView);
  gallery.Add(UIDefine::UIPersonalInfoView);
}

}  // namespace fern
