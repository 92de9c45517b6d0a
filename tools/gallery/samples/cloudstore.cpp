#include "account/user.h"
#include "config/localization.h"
#include "gallery/gallery.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

void AddCloudstoreSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UICloudSaveView);
  // The window as an account is linked and its diamonds taken: the notices stand clear of its title.
  gallery.Add("UICloudSaveView.linked", [] {
    UIManager::GetInstance().Open(UIDefine::UICloudSaveView);
    UICommonTools::GetInstance().ShowCommonTips(Localize("云存储系统飘字103"));
    UICommonTools::GetInstance().ShowCommonTips(Localize("云存储系统飘字102", 20));
  });
  // Signed in with the provider: its label is no button, and greys out. The player's own state is put back once the
  // window has read it, so that the samples after it see a player who never signed in.
  gallery.Add("UICloudSaveView.signedin", [] {
    const User::ePlatformType before = User::GetPlatformType();
    User::SetPlatformType(User::ePlatformType::FACEBOOK);
    UIManager::GetInstance().Open(UIDefine::UICloudSaveView);
    User::SetPlatformType(before);
  });
}

}  // namespace fern
