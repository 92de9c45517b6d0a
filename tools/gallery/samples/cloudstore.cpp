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
}

}  // namespace fern
