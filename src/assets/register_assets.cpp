/*
 * Registers the three start-up views with the given manager, each class under the UIDefine entry
 * of the same name.
 */
#include "assets/register_assets.h"

#include "assets/views/ui_init_loading_view.h"
#include "assets/views/ui_update_tips_view.h"
#include "assets/views/ui_update_view.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterAssetViews(UIManager& views) {
  views.Register<UIInitLoadingView>(UIDefine::UIInitLoadingView);
  views.Register<UIUpdateView>(UIDefine::UIUpdateView);
  views.Register<UIUpdateTipsView>(UIDefine::UIUpdateTipsView);
}

}  // namespace fern
