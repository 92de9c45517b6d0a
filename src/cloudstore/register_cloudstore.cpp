/*
 * Ties UICloudSaveView to its UIDefine key in the given UI manager.
 */
#include "cloudstore/register_cloudstore.h"

#include "cloudstore/views/ui_cloud_save_view.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterCloudstoreViews(UIManager& views) { views.Register<UICloudSaveView>(UIDefine::UICloudSaveView); }

}  // namespace fern
